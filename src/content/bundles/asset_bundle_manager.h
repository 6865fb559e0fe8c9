#pragma once

#include <memory>
#include <string>

#include "foundation/singletons/persistent_singleton.h"
#include "platform/bundle/bundle_file.h"

namespace lookwell {

// One open bundle and the number of its users.
struct AssetBundleCache {
  std::unique_ptr<BundleFile> Bundle;
  std::string Path;
  int RefsToBundle = 0;

  // The last release closes the bundle.
  void Unload(bool unloadAllObjects);
};

// Opens each bundle file once and shares it until its last user lets go. What was taken out of a
// bundle belongs to whoever holds it, whatever unloadAllObjects says. Main thread only.
class AssetBundleManager : public PersistentSingleton<AssetBundleManager> {
 public:
  // Null when there is no such file or it is no bundle. Paths are compared as texts.
  static std::shared_ptr<AssetBundleCache> LoadAssetBundle(const std::string& path);

  static void Unload(const std::string& path, bool unloadAllObjects);
  // A bundle that was opened elsewhere is closed at once.
  static void Unload(BundleFile& bundle, bool unloadAllObjects);
  static void Unload(const std::shared_ptr<AssetBundleCache>& entry, bool unloadAllObjects);

 protected:
  void OnCreate() override { SetInstance(*this); }
};

}  // namespace lookwell
