/*
 * Follows the player's progress through saving, restarting, damage, merging and resetting. Changes
 * are made in memory, SaveData writes them out, and Restart makes the next access read the files
 * again, so a check after a restart shows what really reached the disk. The tests also cover the
 * legacy file, which serves only until the first save, and a game process that is killed while
 * saving.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "data/daily/daily_challenge_data.h"
#include "data/save/data_controller.h"
#include "data/save/game_save.h"
#include "engine/objects/scenes.h"
#include "platform/preferences.h"
#include "support/full_disk.h"
#include "support/save_samples.h"
#include "support/test_device.h"

namespace lookwell {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

GameSaveData& Progress() { return DataController::Data(); }
DailyChallengeData& Daily() { return DailyChallengeData::Current(); }

// Changes the level and saves at once; SetLevelNumber alone leaves the file as it was.
void ReachLevel(int level) {
  Progress().SetLevelNumber(level);
  DataController::SaveData(true);
}

TEST(PlayerSave, TheFirstRunWritesTheDefaultsAndLaterRunsFindTheProgress) {
  TestDevice device;
  EXPECT_EQ(Progress().LevelNumber(), 1);
  EXPECT_EQ(device.Read("GameSave.json"),
            R"({"LevelNumber":1,"IsSounds":true,"IsMusic":true,"BonusFreezeCount":0,)"
            R"("BonusHintCount":0,"IsVibro":true,"FoundedHiddenItems":0,)"
            R"("zoomItLevelsProgress":null,"remoteDailyChallengeData":null})");
  ReachLevel(7);
  // Level 8 is never saved, so the restart has to bring back 7.
  Progress().SetLevelNumber(8);
  device.Restart();
  EXPECT_EQ(Progress().LevelNumber(), 7);
}

TEST(PlayerSave, ALegacyFileIsUsedUntilTheFirstSave) {
  for (const std::string age : {"current", "older"}) {
    TestDevice device;
    device.Write("game.dat", SaveSample(age + "/game.dat"));
    EXPECT_EQ(Progress().LevelNumber(), 45);
    EXPECT_EQ(Progress().SavedZoomItLevels().value().size(), 2);
    // Reading the legacy file writes nothing; GameSave.json appears only with the first save.
    EXPECT_THAT(device.Folder().FileNames(), ElementsAre("game.dat"));

    ReachLevel(46);
    device.Restart();
    EXPECT_EQ(Progress().LevelNumber(), 46);
    EXPECT_EQ(Progress().FoundedHiddenItems(), 502);
    // The save went to the new file, so the legacy one still holds 45.
    EXPECT_EQ(Storage::Load("game.dat", GameSaveModel()).LevelNumber, 45);
  }
}

TEST(PlayerSave, ADamagedLegacyFileIsLeftAloneAndTriedOnce) {
  TestDevice device;
  const std::string damaged = SaveSample("current/game.dat").substr(0, 700);
  device.Write("game.dat", damaged);
  EXPECT_EQ(Progress().LevelNumber(), 1);
  device.Restart();
  EXPECT_EQ(Progress().LevelNumber(), 1);

  // Both runs fall back on the defaults, yet the error is logged once: the second run does not try
  // the file again.
  EXPECT_EQ(device.LogCount("[Storage] Load error from old binary format"), 1);
  EXPECT_EQ(device.Read("game.dat"), damaged);
}

TEST(PlayerSave, UnreadableFilesAreKeptBeforeASaveReplacesThem) {
  TestDevice device;
  // One text breaks off in the middle of a key, the other is nested deeply enough to exhaust the
  // stack of a parser that recurses without a limit.
  const std::string damage[] = {R"({"LevelNumber":31,"IsSou)", std::string(100'000, '[')};
  for (const std::string& text : damage) {
    device.Write("GameSave.json", text);
    device.Write("DailyChallenge/Save.json", text);
    device.Restart();
    EXPECT_EQ(Progress().LevelNumber(), 1);
    // A daily change writes both files, so this is the save that would destroy the unreadable
    // texts if they were not set aside first.
    Daily().SetNeedShowAdPopup(false);
  }
  for (const std::string file : {"GameSave.json", "DailyChallenge/Save.json"}) {
    // The copies are numbered, so the second damaged file does not overwrite the copy of the
    // first.
    EXPECT_EQ(device.Read(file + ".unreadable-1"), damage[0]);
    EXPECT_EQ(device.Read(file + ".unreadable-2"), damage[1]);
    const std::string path = (device.Folder() / file).string();
    EXPECT_EQ(device.LogCount(path + ": malformed JSON in line 1"), 1) << file;
    EXPECT_EQ(device.LogCount(path + ": JSON nested too deeply"), 1) << file;
  }
}

TEST(PlayerSave, AnEmptyFileMeansTheDefaultsAndIsNotTouched) {
  TestDevice device;
  device.Write("GameSave.json", "");
  EXPECT_EQ(Progress().LevelNumber(), 1);
  // An empty file is not treated as damage: no copy is set aside and no defaults are written over
  // it.
  EXPECT_THAT(device.Folder().FileNames(), ElementsAre("GameSave.json"));
  EXPECT_EQ(device.Read("GameSave.json"), "");
}

TEST(PlayerSave, AFailedWriteKeepsTheOldFileAndIsNotCalledASave) {
  TestDevice device;
  ReachLevel(4);
  {
    // Writes fail only while this object lives, hence the block around it.
    const FullDisk full;
    ReachLevel(5);
  }
  EXPECT_EQ(device.LogCount("[Storage] Save data error: "), 1);
  // This message belongs to the save of level 4; the failed one must not report success.
  EXPECT_EQ(device.LogCount("Данные сохранены."), 1);
  // A partly written helper file must not stay behind either.
  EXPECT_THAT(device.Folder().FileNames(), ElementsAre("GameSave.json"));
  EXPECT_THAT(device.Read("GameSave.json"), StartsWith(R"({"LevelNumber":4,)"));
}

TEST(PlayerSave, AKillAtAnyMomentLeavesTheOldOrTheNewProgress) {
  TestDevice device;
  // A large file, so that much of each save is spent with it half written.
  Progress().SetSavedZoomItLevels(std::vector(20, ZoomItLevelData{Month(), std::vector(75, true)}));
  ReachLevel(1);
  for (int round = 0; round < 40; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    // The child saves one level after another and reports each through the pipe once its save has
    // returned. The parent kills it and compares the file with the last report.
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      Log::SetEnabled(false);
      close(reports[0]);
      for (int level = Progress().LevelNumber() + 1;; ++level) {
        ReachLevel(level);
        if (write(reports[1], &level, sizeof level) < 0) _exit(1);
      }
    }
    // The parent must give up its own writing end, or the reading loop below would never see the
    // end of the pipe.
    close(reports[1]);
    int saved = 0;
    // Waiting for the first report makes sure that the child has saved at least once before the
    // kill.
    ASSERT_GT(read(reports[0], &saved, sizeof saved), 0);
    // The delay grows from 0 to 3900 microseconds over the rounds, so the kill falls at different
    // points of a save.
    usleep(round * 100);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    // Reports written before the kill are still in the pipe; reading to its end leaves the last
    // one in saved.
    while (read(reports[0], &saved, sizeof saved) > 0) {
    }
    close(reports[0]);

    device.Restart();
    // If the last report was 12, the child may have died before level 13 was in place, or after
    // that but before reporting it. Both 12 and 13 are therefore right, and a damaged file would
    // show up as level 1.
    ASSERT_THAT(Progress().LevelNumber(), testing::AnyOf(saved, saved + 1));
  }
}

TEST(PlayerSave, AMergeTakesTheProgressButNotTheSwitchesAndLastsFromTheNextSave) {
  TestDevice device;
  Daily().SetDailyLevelProgress(2024, 6, 1, 2);
  const std::string before = device.Read("GameSave.json");
  GameSave::FetchFrom(GameSave::FromByteArray(SaveSample("current/cloud.dat")));
  // The merge changes only the data in memory; the file stays the same until SaveData.
  EXPECT_EQ(device.Read("GameSave.json"), before);

  DataController::SaveData(false);
  device.Restart();
  EXPECT_EQ(Progress().LevelNumber(), 42);
  EXPECT_EQ(Progress().BonusHintCount(), 9);
  EXPECT_EQ(Progress().FoundedHiddenItems(), 434);
  EXPECT_TRUE(Progress().IsSounds());
  EXPECT_EQ(Daily().GetDailyLevel(2023, 1, 30).CompletedStages, 3);
  // The fetched daily progress replaces the local one instead of being added to it, so the stages
  // of 1 June are gone.
  EXPECT_EQ(Daily().GetDailyLevel(2024, 6, 1).CompletedStages, 0);
}

TEST(PlayerSave, AMergeWithoutDailyProgressFallsBackOnTheDailyFile) {
  TestDevice device;
  Daily().SetDailyLevelProgress(2024, 6, 1, 2);
  Progress().SetSavedZoomItLevels(std::vector<ZoomItLevelData>(1));
  GameSave::FetchFrom(GameSave());
  // An empty save still overwrites this field, whereas the daily progress it lacks is taken from
  // the daily file.
  EXPECT_FALSE(Progress().SavedZoomItLevels());
  EXPECT_EQ(Daily().GetDailyLevel(2024, 6, 1).CompletedStages, 2);
}

TEST(DataController, ResetForgetsProgressAndPreferences) {
  TestDevice device;
  Preferences::SetInt("isSaved", 1);
  Daily().SetDailyLevelProgress(2024, 6, 1, 2);
  ReachLevel(9);
  DataController::ResetData(false);
  // The restart proves that the reset reached the files and not just the data in memory.
  device.Restart();

  EXPECT_FALSE(Preferences::HasKey("isSaved"));
  EXPECT_EQ(Progress().LevelNumber(), 1);
  EXPECT_EQ(Daily().GetDailyLevel(2024, 6, 1).CompletedStages, 0);
}

TEST(DataController, TheFirstOneOutlivesScenesAndLaterOnesChangeNothing) {
  TestDevice device;
  Scenes::Register("Menu", [](GameObject& root) { root.AddChild("Data").Add<DataController>(); });
  // The flag serves as a marker: the first controller clears it when it starts, and a later one
  // must leave it set.
  Progress().isShowPanelPause = true;
  Scenes::LoadNow("Menu");
  EXPECT_FALSE(Progress().isShowPanelPause);

  DataController::Instance()->DailyStageNumber = 2;
  Progress().isShowPanelPause = true;
  Scenes::Load("Menu");
  // Load takes effect during the following frames, unlike LoadNow, so the second controller does
  // not exist before they have run.
  device.RunFrames(3);
  EXPECT_EQ(DataController::Instance()->DailyStageNumber, 2);
  EXPECT_TRUE(Progress().isShowPanelPause);
}

}  // namespace
}  // namespace lookwell
