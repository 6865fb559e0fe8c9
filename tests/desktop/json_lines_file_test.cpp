/*
 * Fills a small capped file far past its limit and checks that the newest record still reads back.
 */
#include "desktop/stand_ins/json_lines_file.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/temporary_folder.h"

namespace lookwell {
namespace {

TEST(JsonLinesFile, KeepsTheLatestRecordsWithinItsCap) {
  const TemporaryFolder folder;
  JsonLinesFile file(folder / "sdk/events", 100);
  // The text has a line break and a byte that is not UTF-8, which nlohmann's dump rejects by
  // default.
  for (int i = 0; i < 100; ++i) file.Append({{"n", i}, {"text", "a\n\xFF"}});

  EXPECT_EQ(file.Records().back()["n"], 99);
  ASSERT_EQ(folder.FileNames(), (std::vector<std::string>{"sdk/events", "sdk/events.old"}));
  for (const auto& name : folder.FileNames()) EXPECT_LE(file_size(folder / name), 100u);
}

}  // namespace
}  // namespace lookwell
