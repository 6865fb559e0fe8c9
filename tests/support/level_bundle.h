#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/bundle/bundle_file.h"
#include "support/zip_bytes.h"

namespace lookwell {

// A bundle of one item, whose pictures only the blank decoder of the test host accepts.
inline std::string LevelBundle(const std::string& name) {
  return ZipBytes(
      {{"picture", "pixels"}, {"Bundle.asset", R"({"type": "LevelData", "name": ")" + name + R"(",
                      "background": "picture",
                      "items": [{"id": "key", "spriteLevel": "picture", "spriteUi": "picture"}]})"}});
}

// Writes the bundle at `path` again with its asset edited, and the pictures that it still names.
inline void EditBundle(const std::filesystem::path& path,
                       const std::function<void(nlohmann::json& asset)>& edit) {
  const auto bundle = BundleFile::Open(path);
  auto asset = nlohmann::json::parse(bundle->Read("Bundle.asset").value());
  edit(asset);
  std::vector<std::string> pictures;
  if (asset.contains("background")) pictures.push_back(asset["background"]);
  for (const auto& item : asset["items"]) {
    pictures.insert(pictures.end(), {item["spriteLevel"], item["spriteUi"]});
  }
  std::map<std::string, std::string> entries{{"Bundle.asset", asset.dump()}};
  for (const std::string& picture : pictures) entries[picture] = bundle->Read(picture).value();
  Files::Write(path, ZipBytes(entries));
}

}  // namespace lookwell
