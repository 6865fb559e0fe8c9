#include "platform/files.h"

#include <gmock/gmock.h>

#include <climits>
#include <thread>

#include "support/full_disk.h"
#include "support/temporary_folder.h"

namespace lookwell {
namespace {

using testing::ElementsAre;

TEST(Files, ReadsWhatWasWrittenUpToTheLimit) {
  const TemporaryFolder folder;
  const std::string bytes("a\0b\xff", 4);
  Files::Write(folder / "new/folder/file", bytes);

  EXPECT_EQ(Files::Read(folder / "new/folder/file", 4), bytes);
  EXPECT_THROW(Files::Read(folder / "new/folder/file", 3), FileError);
  EXPECT_THROW(Files::Read(folder / "new"), FileError);
  EXPECT_THROW(Files::Read(folder / "missing"), FileError);
}

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElse) {
  const TemporaryFolder folder;
  Files::Write(folder / "save", "old progress");
  {
    const FullDisk full;
    EXPECT_THROW(Files::Write(folder / "save", "new progress"), FileError);
  }
  EXPECT_EQ(Files::Read(folder / "save"), "old progress");
  EXPECT_THAT(folder.FileNames(), ElementsAre("save"));
}

TEST(Files, AWriteUsesUpTheLeftoverOfAKilledOne) {
  const TemporaryFolder folder;
  Files::Write(folder / "save.tmp", "the first half of something long");
  Files::Write(folder / "save", "short");

  EXPECT_EQ(Files::Read(folder / "save"), "short");
  EXPECT_THAT(folder.FileNames(), ElementsAre("save"));
}

TEST(Files, ACopyAsideNeverReplacesAnEarlierOneAndSurvivesAFullDisk) {
  const TemporaryFolder folder;
  Files::Write(folder / "save", "first");
  const auto first = Files::CopyAside(folder / "save");
  Files::Write(folder / "save", "second");
  const FullDisk full;
  const auto second = Files::CopyAside(folder / "save");

  EXPECT_EQ(Files::Read(first), "first");
  EXPECT_EQ(Files::Read(second), "second");
}

TEST(Files, OneThatCouldNotBeSetAsideIsNotReplaced) {
  const TemporaryFolder folder;
  // Leaves room in a file name for ".tmp", but not for ".unreadable-1".
  const auto save = folder / std::string(NAME_MAX - 5, 's');
  Files::Write(save, "damaged progress");
  EXPECT_THROW(Files::CopyAside(save), FileError);

  EXPECT_THROW(Files::Write(save, "defaults"), FileError);
  EXPECT_EQ(Files::Read(save), "damaged progress");

  std::filesystem::rename(save, folder / "rescued by hand");
  Files::Write(save, "defaults");
  Files::Write(save, "new progress");
  EXPECT_EQ(Files::Read(save), "new progress");
}

TEST(FilesThreads, WritersOfOneFileNeverMixTheirBytes) {
  const TemporaryFolder folder;
  const std::string longer(50'000, 'a'), shorter(20'000, 'b');
  const auto keepWriting = [&](const std::string& bytes) {
    for (int round = 0; round < 20; ++round) {
      Files::Write(folder / "save", bytes);
      const std::string found = Files::Read(folder / "save");
      EXPECT_TRUE(found == longer || found == shorter);
    }
  };
  const std::jthread other(keepWriting, longer);
  keepWriting(shorter);
}

}  // namespace
}  // namespace lookwell
