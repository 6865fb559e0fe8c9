/*
 * Keeps a process-wide table of open bundles by path and counts their users. Loading raises the
 * count of an open entry or opens the file with a count of one. Unloading lowers it, and the last
 * release closes the bundle and removes the entry, so each successful load needs exactly one
 * unload.
 */
#include "content/bundles/asset_bundle_manager.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "platform/files.h"

namespace lookwell {
namespace {

struct OpenBundles {
  std::map<std::string, std::shared_ptr<AssetBundleCache>> byPath;
};

auto& AssetCounter() { return ProcessState<OpenBundles>().byPath; }

}  // namespace

void AssetBundleCache::Unload(bool /*unloadAllObjects*/) {
  if (--RefsToBundle == 0 && Bundle) Bundle->Close();
}

std::shared_ptr<AssetBundleCache> AssetBundleManager::LoadAssetBundle(const std::string& path) {
  if (const auto open = AssetCounter().find(path); open != AssetCounter().end()) {
    ++open->second->RefsToBundle;
    return open->second;
  }
  if (!Files::Exists(path)) return nullptr;

  auto bundle = BundleFile::Open(path);
  if (!bundle) {
    Log::Info("Failed to load AssetBundle!");
    return nullptr;
  }
  // Only an opened bundle is entered, so a path that failed is tried again on the next call.
  return AssetCounter()[path] =
             std::make_shared<AssetBundleCache>(AssetBundleCache{std::move(bundle), path, 1});
}

void AssetBundleManager::Unload(const std::string& path, bool unloadAllObjects) {
  const auto open = AssetCounter().find(path);
  if (open == AssetCounter().end()) return;
  open->second->Unload(unloadAllObjects);
  if (open->second->RefsToBundle <= 0) AssetCounter().erase(open);
}

void AssetBundleManager::Unload(BundleFile& bundle, bool unloadAllObjects) {
  for (const auto& [path, entry] : AssetCounter()) {
    // The loop must end here, because Unload may erase the very entry it stands on.
    if (entry->Bundle.get() == &bundle) return Unload(path, unloadAllObjects);
  }
  bundle.Close();
}

void AssetBundleManager::Unload(const std::shared_ptr<AssetBundleCache>& entry,
                                bool unloadAllObjects) {
  if (entry) Unload(entry->Path, unloadAllObjects);
}

}  // namespace lookwell
