#include "platform/settings/app_settings.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/temporary_folder.h"

namespace lookwell {
namespace {

TEST(AppSettings, TheOverlayWinsValueByValue) {
  const TemporaryFolder folder;
  Files::Write(folder / "defaults", R"({"analytics": {"url": "https://a.example", "token": "old"},
                                        "cloud_save_dir": "/cloud"})");
  Files::Write(folder / "overlay", R"({"analytics": {"token": "new"}, "unknown": 1,
      "object_store": {"endpoint": "http://s", "bucket": "b", "access_key": "a", "secret_key": "s"},
      "probe_urls": ["https://one.example", "https://two.example"]})");

  const auto settings = AppSettings::Load(folder / "defaults", folder / "overlay");
  EXPECT_EQ(settings.analytics.url, "https://a.example");
  EXPECT_EQ(settings.analytics.token, "new");
  EXPECT_EQ(settings.cloudSaveDir, "/cloud");
  EXPECT_EQ(settings.objectStore.secretKey, "s");
  EXPECT_EQ(settings.objectStore.region, "us-east-1");
  EXPECT_EQ(settings.probeUrls.at(1), "https://two.example");
  EXPECT_EQ(settings.remoteConfigUrl, "");
}

TEST(AppSettings, AProblemIsNamedInOneLineThatQuotesNoValue) {
  std::string crowded = "{";
  for (int i = 0; i < 20'000; ++i) crowded += "\"" + std::to_string(i) + "\":0,";
  const std::pair<std::string, std::string> cases[] = {
      {"{\n\"token\": \"hush", "malformed JSON in line 2"},
      {"[]", "the file must hold one JSON object"},
      {std::string(100'000, '['), "JSON nested too deeply"},
      {crowded, "JSON with too many members"},
      {R"({"analytics": "hush"})", R"("analytics" must be an object)"},
      {R"({"analytics": {"url": "http://a", "token": 5}})", R"("analytics.token" must be a text)"},
      {R"({"object_store": {"endpoint": "http://s"}})", R"("object_store.bucket" is missing)"},
      {R"({"remote_config_url": "file:///x"})",
       R"("remote_config_url" must be an http or https address)"},
      {R"({"probe_urls": [1]})", R"("probe_urls" must be a list of http or https addresses)"},
  };
  const TemporaryFolder folder;
  const auto file = folder / "settings.json";
  EXPECT_THROW(AppSettings::Load(file), SettingsError);
  for (const auto& [text, problem] : cases) {
    Files::Write(file, text);
    try {
      AppSettings::Load(file);
      ADD_FAILURE() << problem;
    } catch (const SettingsError& error) {
      EXPECT_EQ(error.what(), file.string() + ": " + problem);
    }
  }
}

}  // namespace
}  // namespace lookwell
