#include <gmock/gmock.h>

#include "data/cloud/play_service_manager.h"
#include "data/save/data_controller.h"
#include "localization/texts.h"
#include "platform/files.h"
#include "support/journey.h"

namespace lookwell {
namespace {

using Saving = Journey;

void ReachLevel(int level) {
  DataController::Data().SetLevelNumber(level);
  DataController::SaveData(true);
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
