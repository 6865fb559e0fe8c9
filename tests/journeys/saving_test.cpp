/*
 * Puts the game's saves through full disks, odd files and links in their places, and cut or huge
 * data, then checks both what the player is told and what lies on the disk. Most tests prepare the
 * data folder, start the game, change progress through DataController or DailyChallengeData, and
 * quit or restart so that the result has to come from storage. What cannot be used as a save is
 * expected to be moved aside under a name ending in ".unreadable-1", with its content kept.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <nlohmann/json.hpp>

#include "data/cloud/play_service_manager.h"
#include "data/daily/daily_challenge_data.h"
#include "data/save/data_controller.h"
#include "desktop/stand_ins/disk_free_space.h"
#include "localization/texts.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "support/full_disk.h"
#include "support/level_journey.h"
#include "support/save_samples.h"
#include "support/stand_in.h"

namespace lookwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Saving : public LevelJourney {
 protected:
  // Reads the file and not the game's memory, so it tells what a new start would find. It follows
  // options.dataFolder, which some tests move.
  int SavedLevel() {
    return nlohmann::json::parse(Files::Read(options.dataFolder / "GameSave.json"))["LevelNumber"];
  }

  // Wins level 2 with no room on the disk, and makes room when it is too late.
  void WinOnAFullDisk(const std::function<void(bool)>& setFull) {
    // Free space is not what fails here.
    options.freeMegabytes = 1000;
    PlayLevel(2);
    setFull(true);
    FindItems(15);
    // The win counts in memory although it cannot be written; the file still says 2.
    WaitUntil("the win", [] { return DataController::Data().LevelNumber() == 3; });
    WaitForText(Texts::Error_OutOfMemory());
    Tap("dialogOk");
    // A second failed save must not open the dialog again while the trouble is the same.
    DataController::SaveData(true);
    Wait(1);
    EXPECT_FALSE(Shows(Texts::Error_OutOfMemory()));
    EXPECT_EQ(SavedLevel(), 2);

    setFull(false);
    // Nothing asks for a save here: the pause alone has to write the level 3 that was held back.
    Game().Pause();
    EXPECT_EQ(SavedLevel(), 3);
    Game().Resume();

    // A write has succeeded in between, so a new failure is told again.
    setFull(true);
    DataController::Data().SetLevelNumber(4);
    DataController::SaveData(true);
    WaitForText(Texts::Error_OutOfMemory());
    setFull(false);
    // Quitting writes what is still waiting, here level 4.
    Quit();
    EXPECT_EQ(SavedLevel(), 4);
  }
};

void ReachLevel(int level) {
  DataController::Data().SetLevelNumber(level);
  DataController::SaveData(true);
}

TEST_F(Saving, AWinThatCannotBeWrittenIsToldOnceAndWrittenWhenTheDiskTakesItAgain) {
  // The disk counts as full for as long as this object exists, so emplace fills it and reset frees
  // it.
  std::optional<FullDisk> full;
  WinOnAFullDisk([&](bool isFull) {
    if (isFull) {
      full.emplace();
    } else {
      full.reset();
    }
  });

  Start();
  WaitForScene("Main");
  full.emplace();
  ReachLevel(5);
  // Quits while the disk is still full: level 5 is lost, but the failed write must leave the
  // earlier save of level 4 whole.
  Quit();
  full.reset();
  EXPECT_EQ(SavedLevel(), 4);
}

TEST_F(Saving, AWinThatARealFileSystemHasNoRoomForIsWrittenWhenItHasRoomAgain) {
  SmallFileSystem disk;
  if (!disk.IsMounted()) GTEST_SKIP() << "Mounting a file system takes root";
  options.dataFolder = disk / "data";
  // This ends with Quit, so the game is closed before the small file system goes out of scope.
  WinOnAFullDisk([&](bool isFull) { disk.SetFull(isFull); });
}

TEST_F(Saving, AFolderInThePlaceOfTheSaveIsSetAsideAndTheProgressKept) {
  // A folder with something in it cannot be replaced by renaming a file over it, so it has to be
  // moved away, content included.
  std::filesystem::create_directories(dataFolder / "GameSave.json/kept");
  Start();
  WaitForScene("Main");
  ReachLevel(5);
  Restart();
  WaitForScene("Main");
  EXPECT_EQ(DataController::Data().LevelNumber(), 5);
  EXPECT_TRUE(std::filesystem::is_directory(dataFolder / "GameSave.json.unreadable-1/kept"));
}

TEST_F(Saving, PipesAndLinksInTheDataFolderNeitherHoldTheGameNorLeadItOut) {
  const TemporaryFolder outside;
  std::filesystem::create_directories(dataFolder / "sdk");
  // Opening a pipe to write waits until someone reads from it, which would hold the game up.
  for (const char* pipe : {"sdk/backend_events.jsonl", "Preferences.json.tmp"})
    ASSERT_EQ(mkfifo((dataFolder / pipe).c_str(), 0600), 0);
  for (const char* link : {"sdk/attribution.jsonl", "GameSave.json.tmp"})
    ASSERT_EQ(symlink((outside / link).c_str(), (dataFolder / link).c_str()), 0) << link;
  // With this folder there, a write through the planted link would succeed and leave a file
  // outside, which the check below would see.
  std::filesystem::create_directories(outside / "sdk");

  StartAtLevel(2);
  Tap("ButtonPlay");
  WaitForPlay();
  Game().Pause();
  Quit();
  EXPECT_THAT(outside.FileNames(), IsEmpty());
  EXPECT_EQ(SavedLevel(), 2);
  for (const char* planted :
       {"sdk/backend_events.jsonl", "Preferences.json.tmp", "sdk/attribution.jsonl"}) {
    // Looks at the link itself: its target does not exist, so a check that followed it would say
    // there is nothing.
    EXPECT_TRUE(std::filesystem::exists(
        std::filesystem::symlink_status(dataFolder / (planted + std::string(".unreadable-1")))))
        << planted;
  }
  // A proper file has taken the pipe's place.
  EXPECT_TRUE(std::filesystem::is_regular_file(dataFolder / "sdk/backend_events.jsonl"));
}

TEST_F(Saving, SavesKeptElsewhereThroughLinksAreReadAndWrittenThere) {
  namespace fs = std::filesystem;
  struct Layout {
    const char* name;
    // Relative to the data folder; each is moved to the other folder and a link takes its place.
    std::vector<std::string> linked;
  };
  for (const Layout& layout :
       {Layout{"files", {"GameSave.json", "Preferences.json", "DailyChallenge/Save.json"}},
        Layout{"the daily folder", {"DailyChallenge"}}}) {
    SCOPED_TRACE(layout.name);
    const TemporaryFolder synced;
    options.dataFolder = synced / "data";
    StartAtLevel(7);
    DailyChallengeData::Current().SetDailyLevelProgress(2026, 3, 14, 2);
    Quit();
    // For DailyChallenge/Save.json the file ends up in kept, a link in chain points to it, and a
    // link in the data folder points to the one in chain.
    for (const std::string& name : layout.linked) {
      fs::create_directories((synced / "kept" / name).parent_path());
      fs::rename(options.dataFolder / name, synced / "kept" / name);
      // Through a second link, one of them relative.
      fs::create_directories((synced / "chain" / name).parent_path());
      // A relative target is resolved from the folder of the link, so from chain it goes up one
      // and into kept.
      fs::create_symlink(name == "GameSave.json" ? "../kept/GameSave.json" : synced / "kept" / name,
                         synced / "chain" / name);
      fs::create_symlink(synced / "chain" / name, options.dataFolder / name);
    }

    Start();
    WaitForTarget("ButtonPlay");
    EXPECT_EQ(DataController::Data().LevelNumber(), 7);
    EXPECT_EQ(DailyChallengeData::Current().GetDailyLevel(2026, 3, 14).CompletedStages, 2);
    ReachLevel(8);
    DailyChallengeData::Current().SetDailyLevelProgress(2026, 3, 14, 3);
    Preferences::SetString("linked", "yes");
    Quit();

    // Writing a new file and renaming it over the link would replace the link and leave the kept
    // file old.
    for (const std::string& name : layout.linked)
      EXPECT_TRUE(fs::is_symlink(options.dataFolder / name)) << name;
    // Neither a file set aside nor a temporary one may be left, in the data folder or in the
    // folder the links lead to.
    for (const auto& entry : fs::recursive_directory_iterator(synced.Path())) {
      const std::string file = entry.path().filename();
      EXPECT_TRUE(file.find(".unreadable") == file.npos && !file.ends_with(".tmp")) << file;
    }
    Restart();
    WaitForTarget("ButtonPlay");
    EXPECT_EQ(DataController::Data().LevelNumber(), 8);
    EXPECT_EQ(DailyChallengeData::Current().GetDailyLevel(2026, 3, 14).CompletedStages, 3);
    EXPECT_EQ(Preferences::GetString("linked"), "yes");
    Quit();
  }
}

TEST_F(Saving, ASaveAsManyLinksAwayAsTheSystemFollowsIsReadThereAndOneFurtherIsSetAside) {
  namespace fs = std::filesystem;
  // Linux follows at most 40 links while resolving a path and fails with ELOOP at the next.
  for (const int links : {40, 41}) {
    SCOPED_TRACE(links);
    const TemporaryFolder synced;
    options.dataFolder = synced / "data";
    StartAtLevel(7);
    Quit();
    const fs::path save = options.dataFolder / "GameSave.json";
    fs::rename(save, synced / "kept.json");
    const std::string kept = Files::Read(synced / "kept.json");
    // The save itself is the first link of the chain.
    fs::path next = synced / "kept.json";
    // For 40 this makes 39 links, "link 40" down to "link 2", each pointing to the one made before
    // it; the save makes the fortieth.
    for (int link = links; link > 1; --link) {
      const fs::path here = synced / fmt::format("link {}", link);
      fs::create_symlink(next, here);
      next = here;
    }
    fs::create_symlink(next, save);

    Start();
    WaitForTarget("ButtonPlay");
    const bool isFollowed = links == 40;
    // With one link too many the save cannot be reached, and the game starts over at level 1.
    EXPECT_EQ(DataController::Data().LevelNumber(), isFollowed ? 7 : 1);
    ReachLevel(8);
    Quit();
    EXPECT_EQ(fs::is_symlink(save), isFollowed);
    EXPECT_EQ(fs::is_symlink(options.dataFolder / "GameSave.json.unreadable-1"), !isFollowed);
    if (isFollowed) {
      EXPECT_EQ(nlohmann::json::parse(Files::Read(synced / "kept.json"))["LevelNumber"], 8);
    } else {
      // The file at the far end of the chain is left byte for byte as it was.
      EXPECT_EQ(Files::Read(synced / "kept.json"), kept);
    }
  }
}

// Each link would do harm in its own way if simply opened: the pipe waits for a writer, /dev/zero
// has no end, and the last leads into a folder that is not there.
TEST_F(Saving, ALinkToAPipeADeviceOrAMissingFolderNeitherHoldsNorFeedsTheGame) {
  namespace fs = std::filesystem;
  const TemporaryFolder elsewhere;
  ASSERT_EQ(mkfifo((elsewhere / "pipe").c_str(), 0600), 0);
  fs::create_directories(dataFolder / "DailyChallenge");
  const std::vector<std::pair<std::string, fs::path>> links = {
      {"GameSave.json", elsewhere / "pipe"},
      {"Preferences.json", "/dev/zero"},
      {"DailyChallenge/Save.json", elsewhere / "missing/Save.json"}};
  for (const auto& [name, target] : links) fs::create_symlink(target, dataFolder / name);

  Start();
  WaitForScene("Main");
  ReachLevel(5);
  Restart();
  WaitForScene("Main");
  // Comes from a save written after the links were set aside, as the restart has to read it back.
  EXPECT_EQ(DataController::Data().LevelNumber(), 5);
  EXPECT_FALSE(Shows(Texts::Error_OutOfMemory()));
  for (const auto& [name, target] : links) {
    EXPECT_TRUE(Files::Exists(dataFolder / name)) << name;
    // The link is moved as a link, so it still names its old target.
    EXPECT_EQ(fs::read_symlink(dataFolder / (name + ".unreadable-1")), target) << name;
  }
  EXPECT_TRUE(fs::is_fifo(elsewhere / "pipe"));
  // The missing folder must not be created to make the link work.
  EXPECT_FALSE(fs::exists(elsewhere / "missing"));
  // Told once over two starts, since by the second a real file stands in its place.
  EXPECT_EQ(LogCount(fmt::format("Cannot read {}: its link leads into {}, a folder that "
                                 "does not exist",
                                 (dataFolder / "DailyChallenge/Save.json").string(),
                                 (elsewhere / "missing").string())),
            1);
  EXPECT_EQ(LogCount("Too many levels of symbolic links"), 0);
}

// The size of a save that is read at all is capped far below this.
constexpr std::uintmax_t kHugeFileBytes = std::uintmax_t{1} << 30;

TEST_F(Saving, AHugeFileInASavesPlaceIsSetAsideWithoutACopy) {
  const std::vector<std::string> names = {"GameSave.json", "Preferences.json",
                                          "DailyChallenge/Save.json"};
  // A rename within one file system keeps the inode, while a copy would get a new one, so equal
  // numbers show that the file was moved.
  std::map<std::string, ino_t> inodes;
  for (const std::string& name : names) {
    Files::Write(dataFolder / name, "");
    // Growing an empty file this way leaves a hole on file systems that allow it, so the gigabyte
    // takes hardly any room.
    std::filesystem::resize_file(dataFolder / name, kHugeFileBytes);
    struct stat status;
    ASSERT_EQ(stat((dataFolder / name).c_str(), &status), 0);
    inodes[name] = status.st_ino;
  }
  StartAtLevel(3);
  Quit();
  for (const std::string& name : names) {
    struct stat status;
    ASSERT_EQ(stat((dataFolder / (name + ".unreadable-1")).c_str(), &status), 0) << name;
    EXPECT_EQ(status.st_ino, inodes[name]) << name << " is moved, not copied";
  }
}

TEST_F(Saving, AnOldBinarySaveCutShortIsNamedAndKept) {
  std::map<std::string, std::string> cut;
  for (const std::string name : {"game.dat", "DailyChallenge/Save.dat"}) {
    // Takes the part after the last slash: for "DailyChallenge/Save.dat" the slash is at 14 and
    // the name starts at 15. Without a slash rfind gives npos, and adding one wraps to 0, which
    // keeps all of "game.dat".
    const std::string whole = SaveSample("current/" + name.substr(name.rfind('/') + 1));
    cut[name] = whole.substr(0, whole.size() / 2);
    Files::MakeFolder((dataFolder / name).parent_path(), dataFolder.Path());
    Files::Write(dataFolder / name, cut[name]);
  }
  StartAtLevel(3);
  Quit();
  for (const auto& [name, bytes] : cut) {
    EXPECT_EQ(LogCount(fmt::format("[Storage] Load error from old binary format, save default "
                                   "json  : {}: The binary data ends too early",
                                   (dataFolder / name).string())),
              1)
        << name;
    // The half file stays where it was, unchanged, even after a new game has been saved.
    EXPECT_EQ(Files::Read(dataFolder / name), bytes) << name;
  }
}

TEST_F(Saving, AnythingButAFolderInTheDailyFoldersPlaceIsSetAsideAndTheFolderMade) {
  namespace fs = std::filesystem;
  const TemporaryFolder elsewhere;
  Files::Write(elsewhere / "letter", "keep");
  // Each entry plants something other than a folder where the daily folder belongs; the two links
  // differ in whether their target exists.
  const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> intruders = {
      {"a file", [](const fs::path& place) { Files::Write(place, "not a folder"); }},
      {"a pipe", [](const fs::path& place) { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); }},
      {"a link to a file",
       [&](const fs::path& place) { fs::create_symlink(elsewhere / "letter", place); }},
      {"a link to nothing",
       [&](const fs::path& place) { fs::create_symlink(elsewhere / "missing", place); }}};
  for (const auto& [intruder, plant] : intruders) {
    SCOPED_TRACE(intruder);
    const TemporaryFolder data;
    options.dataFolder = data.Path();
    plant(data / "DailyChallenge");
    StartAtLevel(2);
    // A save that fails because of the intruder must not be blamed on a lack of space.
    EXPECT_FALSE(Shows(Texts::Error_OutOfMemory()));
    DailyChallengeData::Current().SetDailyLevelProgress(2026, 3, 14, 3);
    Wait(1);
    EXPECT_FALSE(Shows(Texts::Error_OutOfMemory()));
    Restart();
    WaitForTarget("ButtonPlay");
    // The three stages survive a restart, so the folder was made anew and written to.
    EXPECT_TRUE(DailyChallengeData::Current().GetDailyLevel(2026, 3, 14).Completed());
    Quit();
    // Asks about the name itself, as the link to nothing would otherwise count as absent.
    EXPECT_TRUE(fs::exists(fs::symlink_status(data / "DailyChallenge.unreadable-1")));
    EXPECT_FALSE(fs::is_symlink(data / "DailyChallenge"));
  }
  // Neither link was written through: the letter keeps its text, and the missing target was not
  // created.
  EXPECT_EQ(Files::Read(elsewhere / "letter"), "keep");
  EXPECT_FALSE(fs::exists(elsewhere / "missing"));
}

TEST_F(Saving, NeedsThirtyMegabytesAndSaysSo) {
  // 29 has to come first. Both rounds use the same data folder, and a level 5 saved by the round
  // with 30 would be read back in the round with 29, which expects level 1.
  for (const int megabytes : {29, 30}) {
    const bool isFull = megabytes == 29;
    options.freeMegabytes = megabytes;
    Start();
    WaitForScene("Main");
    int reports = 0;
    DataController::StorageIsFull().Subscribe(Lifetime::Process(), [&] { ++reports; });
    const std::string notSaved = fmt::format(
        "[Storage] The progress is not saved: {} MB are free, and saving keeps 30 MB free",
        megabytes);
    // Counted from here, so that lines from the start do not matter.
    const int notSavedBefore = LogCount(notSaved);
    ReachLevel(5);
    Wait(1);
    EXPECT_EQ(Shows(Texts::Error_OutOfMemory()), isFull);
    EXPECT_EQ(reports, isFull ? 1 : 0);
    EXPECT_EQ(LogCount(notSaved) - notSavedBefore, isFull ? 1 : 0);

    Restart();
    // The restart reads from the disk: nothing was written at 29 MB, while 30 MB is just enough.
    EXPECT_EQ(DataController::Data().LevelNumber(), isFull ? 1 : 5);
    Quit();
  }
}

TEST_F(Saving, TheOutOfStorageDialogPausesTheLevelBehindIt) {
  PlayLevel(2);
  // Space runs out after the level has begun, so that the dialog opens over a running countdown.
  StandIn<DiskFreeSpace, FreeSpace>().overrideMegabytes = 29;
  DataController::SaveData(true);
  WaitForTarget("dialogOk");
  const int secondsLeft = SecondsLeft();
  Wait(20);
  // Twenty seconds pass behind the dialog, and the countdown may lose one at most.
  EXPECT_GE(SecondsLeft(), secondsLeft - 1);
  Tap("dialogOk");
  // As after any loss of focus, play goes on from the pause popup.
  WaitForText("Paused");
  EXPECT_FALSE(CountdownRuns());
  Tap("buttonContinue");
  EXPECT_TRUE(CountdownRuns());
}

TEST_F(Saving, TwoDataFoldersShareTheCloudFolderOfTheSettings) {
  // The doubled braces come out of fmt::format as single ones, which leaves a JSON object with the
  // path in it.
  UseSettings(fmt::format(R"({{"cloud_save_dir": "{}"}})", (dataFolder / "shared").string()));
  const auto playOn = [&](DeviceKind device, const char* folder) {
    options.device = device;
    options.dataFolder = dataFolder / folder;
    Restart();
    WaitForScene("Main");
    // Savings are loaded from the login's callback, so not before the login has answered.
    PlayServiceManager::Login([](bool) { PlayServiceManager::LoadSavings(); });
    Wait(1);
    PlayServiceManager::FetchSavings();
  };

  playOn(DeviceKind::Android, "first");
  ReachLevel(12);
  Wait(1);
  // The second device starts with a data folder of its own, so level 12 can reach it through the
  // shared folder alone.
  playOn(DeviceKind::Ios, "second");
  EXPECT_EQ(DataController::Data().LevelNumber(), 12);
}

}  // namespace
}  // namespace lookwell
