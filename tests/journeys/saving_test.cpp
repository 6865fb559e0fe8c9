#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "data/cloud/play_service_manager.h"
#include "data/save/data_controller.h"
#include "desktop/stand_ins/disk_free_space.h"
#include "localization/texts.h"
#include "platform/files.h"
#include "support/full_disk.h"
#include "support/level_journey.h"
#include "support/stand_in.h"

namespace lookwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Saving : public LevelJourney {
 protected:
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
    WaitUntil("the win", [] { return DataController::Data().LevelNumber() == 3; });
    WaitForText(Texts::Error_OutOfMemory());
    Tap("dialogOk");
    DataController::SaveData(true);
    Wait(1);
    EXPECT_FALSE(Shows(Texts::Error_OutOfMemory()));
    EXPECT_EQ(SavedLevel(), 2);

    setFull(false);
    Game().Pause();
    EXPECT_EQ(SavedLevel(), 3);
    Game().Resume();

    setFull(true);
    DataController::Data().SetLevelNumber(4);
    DataController::SaveData(true);
    WaitForText(Texts::Error_OutOfMemory());
    setFull(false);
    Quit();
    EXPECT_EQ(SavedLevel(), 4);
  }
};

void ReachLevel(int level) {
  DataController::Data().SetLevelNumber(level);
  DataController::SaveData(true);
}

TEST_F(Saving, AWinThatCannotBeWrittenIsToldOnceAndWrittenWhenTheDiskTakesItAgain) {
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
  Quit();
  full.reset();
  EXPECT_EQ(SavedLevel(), 4);
}

TEST_F(Saving, AWinThatARealFileSystemHasNoRoomForIsWrittenWhenItHasRoomAgain) {
  SmallFileSystem disk;
  if (!disk.IsMounted()) GTEST_SKIP() << "Mounting a file system takes root";
  options.dataFolder = disk / "data";
  WinOnAFullDisk([&](bool isFull) { disk.SetFull(isFull); });
}

TEST_F(Saving, AFolderInThePlaceOfTheSaveIsSetAsideAndTheProgressKept) {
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
  for (const char* pipe : {"sdk/backend_events.jsonl", "Preferences.json.tmp"})
    ASSERT_EQ(mkfifo((dataFolder / pipe).c_str(), 0600), 0);
  for (const char* link : {"sdk/attribution.jsonl", "GameSave.json.tmp"})
    ASSERT_EQ(symlink((outside / link).c_str(), (dataFolder / link).c_str()), 0) << link;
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
    EXPECT_TRUE(std::filesystem::exists(
        std::filesystem::symlink_status(dataFolder / (planted + std::string(".unreadable-1")))))
        << planted;
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(dataFolder / "sdk/backend_events.jsonl"));
}

TEST_F(Saving, NeedsThirtyMegabytesAndSaysSo) {
  for (const int megabytes : {29, 30}) {
    const bool isFull = megabytes == 29;
    options.freeMegabytes = megabytes;
    Start();
    WaitForScene("Main");
    int reports = 0;
    DataController::StorageIsFull().Subscribe(Lifetime::Process(), [&] { ++reports; });
    ReachLevel(5);
    Wait(1);
    EXPECT_EQ(Shows(Texts::Error_OutOfMemory()), isFull);
    EXPECT_EQ(reports, isFull ? 1 : 0);

    Restart();
    EXPECT_EQ(DataController::Data().LevelNumber(), isFull ? 1 : 5);
    Quit();
  }
}

TEST_F(Saving, TheOutOfStorageDialogPausesTheLevelBehindIt) {
  PlayLevel(2);
  StandIn<DiskFreeSpace, FreeSpace>().overrideMegabytes = 29;
  DataController::SaveData(true);
  WaitForTarget("dialogOk");
  const int secondsLeft = SecondsLeft();
  Wait(20);
  EXPECT_GE(SecondsLeft(), secondsLeft - 1);
  Tap("dialogOk");
  // As after any loss of focus, play goes on from the pause popup.
  WaitForText("Paused");
  EXPECT_FALSE(CountdownRuns());
  Tap("buttonContinue");
  EXPECT_TRUE(CountdownRuns());
}

TEST_F(Saving, TwoDataFoldersShareTheCloudFolderOfTheSettings) {
  options.settingsFile = dataFolder / "settings.json";
  Files::Write(*options.settingsFile,
               fmt::format(R"({{"cloud_save_dir": "{}"}})", (dataFolder / "shared").string()));
  const auto playOn = [&](DeviceKind device, const char* folder) {
    options.device = device;
    options.dataFolder = dataFolder / folder;
    Restart();
    WaitForScene("Main");
    PlayServiceManager::Login([](bool) { PlayServiceManager::LoadSavings(); });
    Wait(1);
    PlayServiceManager::FetchSavings();
  };

  playOn(DeviceKind::Android, "first");
  ReachLevel(12);
  Wait(1);
  playOn(DeviceKind::Ios, "second");
  EXPECT_EQ(DataController::Data().LevelNumber(), 12);
}

}  // namespace
}  // namespace lookwell
