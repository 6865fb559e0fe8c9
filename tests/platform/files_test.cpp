#include "platform/files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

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

TEST(Files, GoThroughALinkOnlyToAFileOrAFreeNameInAFolderThatIsThere) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  Files::Write(folder / "kept/file", "progress");
  ASSERT_EQ(mkfifo((folder / "kept/pipe").c_str(), 0600), 0);
  const struct {
    const char* name;
    fs::path target;  // Empty for a plain file.
    fs::path through;
  } cases[] = {
      {"file", "", folder / "file"},
      {"to a file", folder / "kept/file", folder / "kept/file"},
      {"relative", "kept/file", folder / "kept/file"},
      {"to a link", folder / "relative", folder / "kept/file"},
      {"to a free name", folder / "kept/new", folder / "kept/new"},
      {"to a missing folder", folder / "missing/new", folder / "to a missing folder"},
      {"to a folder", folder / "kept", folder / "to a folder"},
      {"to a pipe", folder / "kept/pipe", folder / "to a pipe"},
      {"to a device", "/dev/null", folder / "to a device"},
      {"round", folder / "round", folder / "round"},
  };
  Files::Write(folder / "file", "progress");
  for (const auto& link : cases) {
    if (!link.target.empty()) fs::create_symlink(link.target, folder / link.name);
  }
  for (const auto& link : cases) {
    EXPECT_EQ(Files::Through(folder / link.name), link.through) << link.name;
  }

  Files::Write(Files::Through(folder / "to a link"), "more progress");
  EXPECT_TRUE(fs::is_symlink(folder / "to a link"));
  EXPECT_EQ(Files::Read(folder / "kept/file"), "more progress");
}

TEST(Files, GoThroughAChainOfLinksAsFarAsTheSystemFollowsItAndNoFurther) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  Files::Write(folder / "kept/file", "progress");
  fs::create_directory_symlink(folder / "kept", folder / "linked");
  const struct {
    const char* name;
    int links;
    fs::path end;
    bool isFollowed;
  } cases[] = {
      {"forty", 40, folder / "kept/file", true},
      {"forty-one", 41, folder / "kept/file", false},
      // The system counts the linked folder on the way as one more.
      {"thirty-nine and a folder", 39, folder / "linked/file", true},
      {"forty and a folder", 40, folder / "linked/file", false},
  };
  for (const auto& chain : cases) {
    fs::path start = chain.end;
    for (int link = chain.links; link > 0; --link) {
      const fs::path next = folder / fmt::format("{} {}", chain.name, link);
      fs::create_symlink(start, next);
      start = next;
    }
    EXPECT_EQ(Files::Through(start), chain.isFollowed ? chain.end : start) << chain.name;
    // As the system itself sees it.
    std::error_code error;
    EXPECT_EQ(fs::is_regular_file(start, error), chain.isFollowed) << chain.name;
  }
}

TEST(Files, AReadRefusesALinkAndSaysWhereItLeads) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  Files::Write(folder / "kept/file", "progress");
  ASSERT_EQ(mkfifo((folder / "kept/pipe").c_str(), 0600), 0);
  const auto missing = folder / "missing/deeper";
  const struct {
    const char* name;
    fs::path target;
    std::string why;
  } cases[] = {
      {"into a missing folder", missing / "file",
       fmt::format("its link leads into {}, a folder that does not exist", missing.string())},
      {"through a link into a missing folder", "into a missing folder",
       fmt::format("its link leads into {}, a folder that does not exist", missing.string())},
      {"to a missing file", folder / "kept/gone",
       fmt::format("its link leads to {}, which does not exist", (folder / "kept/gone").string())},
      {"to a folder", folder / "kept", "it is a link to a folder"},
      {"to a pipe", folder / "kept/pipe", "it is a link to no regular file"},
      {"to a file", folder / "kept/file", "it is a link"},
      {"round", folder / "round", "Too many levels of symbolic links"},
  };
  for (const auto& link : cases) fs::create_symlink(link.target, folder / link.name);
  for (const auto& link : cases) {
    try {
      Files::Read(folder / link.name);
      ADD_FAILURE() << link.name << " was read";
    } catch (const FileError& error) {
      EXPECT_EQ(error.what(),
                fmt::format("Cannot read {}: {}", (folder / link.name).string(), link.why));
    }
  }
  EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST(Files, AFolderIsMadeWhereAnythingElseStoodAndTheRestIsLeft) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  Files::Write(folder / "a", "a file");
  fs::create_directories(folder / "elsewhere");
  fs::create_directory_symlink(folder / "elsewhere", folder / "linked");
  Files::MakeFolder(folder / "a/b", folder.Path());
  Files::MakeFolder(folder / "linked/c", folder.Path());
  Files::Write(folder / "d/e", "a file where a folder goes");
  Files::MakeFolder(folder / "d", folder.Path());

  EXPECT_TRUE(fs::is_directory(folder / "a/b"));
  EXPECT_EQ(Files::Read(folder / "a.unreadable-1"), "a file");
  EXPECT_TRUE(fs::is_directory(folder / "elsewhere/c"));
  EXPECT_TRUE(fs::is_symlink(folder / "linked"));
  EXPECT_TRUE(Files::Exists(folder / "d/e"));

  Files::Write(folder / "a/b", "a file where a folder was");
  EXPECT_EQ(Files::Read(folder / "a/b"), "a file where a folder was");
  EXPECT_TRUE(fs::is_directory(folder / "a/b.unreadable-1"));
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
