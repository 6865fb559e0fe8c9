/*
 * Runs the save and cloud code on pretend phones whose cloud is a temporary folder, then looks at
 * the files left there. Signing in logs in and starts a read, running frames delivers the answers,
 * and FetchSavings merges what was read into the local progress. A later save is committed only if
 * the read has succeeded and been merged, and most tests break that order at one point. Progress
 * lives in the process-wide DataController, so tests with two phones let the first one go before
 * they create the second.
 */
#include <gmock/gmock.h>

#include "data/cloud/ios/gk_native_extensions.h"
#include "data/cloud/play_service_manager.h"
#include "data/cloud/save_progress.h"
#include "data/daily/daily_challenge_data.h"
#include "data/save/data_controller.h"
#include "data/save/game_save.h"
#include "desktop/stand_ins/cloud/folder_cloud_games.h"
#include "desktop/stand_ins/cloud/folder_native_saved_games.h"
#include "foundation/main_thread.h"
#include "platform/platform.h"
#include "support/test_device.h"

namespace lookwell {
namespace {

using testing::ElementsAre;

// Gives the exact bytes of a save, so that a test can both plant a copy and compare against one.
std::string Payload(int level, int hints = 0) {
  GameSave payload;
  payload.GameData->LevelNumber = level;
  payload.GameData->BonusHintCount = hints;
  return SaveFormat::ToBinary(payload);
}

GameSaveData& Progress() { return DataController::Data(); }

// A phone whose cloud is the given folder.
class Phone : public TestDevice {
 public:
  Phone(DeviceKind kind, const TemporaryFolder& cloud) {
    const CloudFolder folder(cloud.Path(), Folder().Path());
    Device::Current().kind = kind;
    Platform::Provide<CloudGames>(games = std::make_shared<FolderCloudGames>(folder));
    Platform::Provide<NativeSavedGames>(native = std::make_shared<FolderNativeSavedGames>(folder));
    MainThread::Instance().Init();
    PlayServiceManager::Init();
  }

  // The callback ignores whether the login worked, so a read is asked for after a failed sign-in
  // too. The frames let the answers arrive.
  void SignIn() {
    PlayServiceManager::Login([](bool) { PlayServiceManager::LoadSavings(); });
    RunFrames(5);
  }
  void ReachLevel(int level) {
    Progress().SetLevelNumber(level);
    DataController::SaveData(true);
    RunFrames(5);
  }
  // Coming back from a pause makes the manager read the cloud anew, which the tests use to recover
  // from a failed or outdated read.
  void LeaveAndReturn() {
    (*this)->SetPaused(true);
    (*this)->SetPaused(false);
    RunFrames(5);
  }
  // Sets the fault on both services, so a test need not know which one its device uses.
  void FailReads(bool fail) { games->faults.read = native->faults.load = fail; }

  std::shared_ptr<FolderCloudGames> games;
  std::shared_ptr<FolderNativeSavedGames> native;
};

class CloudSave : public testing::TestWithParam<DeviceKind> {
 protected:
  void Put(const std::string& file, const std::string& bytes) { Files::Write(cloud / file, bytes); }
  std::string Held() const { return Files::Read(cloud / "game.dat"); }
  // Bytes that are no payload count as level 1 here, so a damaged file never passes for a high
  // level.
  int HeldLevel() const { return GameSave::FromByteArray(Held()).LevelNumber(); }

  TemporaryFolder cloud;
};

// The index follows the order of the values, so 0 is Android.
INSTANTIATE_TEST_SUITE_P(On, CloudSave, testing::Values(DeviceKind::Android, DeviceKind::Ios),
                         [](const auto& run) { return run.index == 0 ? "Android" : "Ios"; });

TEST_P(CloudSave, CarriesProgressFromOneDataFolderToAnother) {
  {
    // The inner scope ends the first phone before the second takes over the shared state.
    Phone first(GetParam(), cloud);
    first.SignIn();
    DailyChallengeData::Current().SetDailyLevelProgress(2026, 3, 14, 2);
    first.ReachLevel(12);
  }
  // The second phone is Android in both runs, so the iOS run also shows that one system reads what
  // the other wrote.
  Phone second(DeviceKind::Android, cloud);
  second.SignIn();
  PlayServiceManager::FetchSavings();
  second.ReachLevel(Progress().LevelNumber() + 1);
  EXPECT_EQ(HeldLevel(), 13);
  EXPECT_THAT(second.games->Description(), testing::StartsWith("Saved game at "));

  // After a restart the merged progress must come from the phone's own storage, the daily stages
  // included.
  second.Restart();
  EXPECT_EQ(Progress().LevelNumber(), 13);
  EXPECT_EQ(DailyChallengeData::Current().GetDailyLevel(2026, 3, 14).CompletedStages, 2);
}

TEST_P(CloudSave, ACopyThatIsAheadIsSafeUntilItIsMerged) {
  Put("game.dat", Payload(12));
  Phone phone(GetParam(), cloud);
  phone.SignIn();
  // The read has finished but is not merged yet, so saving level 5 over level 12 is declined.
  phone.ReachLevel(5);
  EXPECT_EQ(phone.LogCount("Savings are not fetched yet. Decline"), 1);
  EXPECT_EQ(HeldLevel(), 12);

  PlayServiceManager::FetchSavings();
  EXPECT_EQ(Progress().LevelNumber(), 12);
}

TEST_P(CloudSave, ACopyThatIsBehindOrDamagedIsReplaced) {
  for (const std::string& copy : {Payload(5), std::string("damaged")}) {
    Put("game.dat", copy);
    Phone phone(GetParam(), cloud);
    Progress().SetLevelNumber(12);
    phone.SignIn();
    PlayServiceManager::FetchSavings();
    // Saves the level that the merge left. Had the copy won, this would write 5, or 1 for the
    // damaged one, and not 12.
    phone.ReachLevel(Progress().LevelNumber());
    EXPECT_EQ(HeldLevel(), 12);
  }
}

TEST_P(CloudSave, ALinkInTheSharedFolderIsNeverFollowed) {
  const TemporaryFolder outside;
  Files::Write(outside / "game.dat", Payload(30));
  std::filesystem::create_symlink(outside / "game.dat", cloud / "game.dat");
  Phone phone(GetParam(), cloud);
  phone.SignIn();
  PlayServiceManager::FetchSavings();
  phone.ReachLevel(Progress().LevelNumber() + 1);
  // Level 30 exists only behind the link, so a lower level shows that it was not read, and the
  // equal bytes below show that it was not written through.
  EXPECT_LT(Progress().LevelNumber(), 30);
  EXPECT_EQ(Files::Read(outside / "game.dat"), Payload(30));
}

TEST_P(CloudSave, NothingIsCommittedUntilAReadHasSucceeded) {
  Put("game.dat", Payload(12));
  Phone phone(GetParam(), cloud);
  phone.FailReads(true);
  phone.SignIn();
  PlayServiceManager::FetchSavings();
  phone.ReachLevel(20);
  // The declined save must not leave a second file beside the untouched one either.
  EXPECT_THAT(cloud.FileNames(), ElementsAre("game.dat"));
  EXPECT_EQ(HeldLevel(), 12);

  phone.FailReads(false);
  // Returning starts a new read, which now succeeds, and once it is merged the save of level 21
  // goes through.
  phone.LeaveAndReturn();
  PlayServiceManager::FetchSavings();
  phone.ReachLevel(21);
  EXPECT_EQ(HeldLevel(), 21);
}

TEST_P(CloudSave, NothingIsCommittedWhileAReadIsUnderWay) {
  Phone phone(GetParam(), cloud);
  phone.SignIn();
  // Planted after sign-in, so the phone has only seen an empty cloud and a wrongly allowed save
  // would wipe out level 12.
  Put("game.dat", Payload(12));
  // Asks for a save between every two answers of the service.
  int attempts = 0;
  // The function hands itself to the main thread until it has run ten times. It holds attempts and
  // itself by reference, so both must outlive the frames run below.
  std::function<void()> save = [&] {
    DataController::SaveData(true);
    if (++attempts < 10) MainThread::Run(save);
  };
  // The first attempt comes right after the read is asked for, before any frame has run.
  PlayServiceManager::LoadSavings();
  save();
  phone.RunFrames(5);

  // Every attempt must have been declined, none dropped in silence.
  EXPECT_EQ(phone.LogCount(". Decline"), attempts);
  // Only the two reads opened the saved game.
  EXPECT_LE(phone.LogCount("Complete callback status"), 2);
  EXPECT_THAT(cloud.FileNames(), ElementsAre("game.dat"));
  EXPECT_EQ(HeldLevel(), 12);
}

TEST_P(CloudSave, APhoneThatFallsBehindWhileItRunsDestroysNothing) {
  Phone phone(GetParam(), cloud);
  phone.SignIn();
  phone.ReachLevel(5);
  // Another device moves ahead while this phone still relies on its earlier read.
  Put("game.dat", Payload(12));
  phone.ReachLevel(6);
  phone.ReachLevel(7);
  EXPECT_EQ(HeldLevel(), 12);

  phone.LeaveAndReturn();
  PlayServiceManager::FetchSavings();
  // The new read brings 12, which beats the local level 7.
  EXPECT_EQ(Progress().LevelNumber(), 12);
  EXPECT_THAT(cloud.FileNames(), ElementsAre("game.dat"));
}

TEST_P(CloudSave, TheHighestLevelWinsAConflict) {
  Put("game.dat", Payload(7));
  // The two copies at level 9 differ only in hints, which tells which of them was taken. The
  // unrelated file has the highest level of all, so picking it up by mistake would show.
  Put("game.dat.conflict-a", Payload(9, 1));
  Put("game.dat.conflict-b", Payload(9, 2));
  Put("game.dat.conflict-c", Payload(8));
  Put("other.dat", Payload(50));
  Phone phone(GetParam(), cloud);
  phone.SignIn();
  PlayServiceManager::FetchSavings();

  // Of equals, Android takes the unmerged version and iOS the first.
  const int hints = GetParam() == DeviceKind::Android ? 2 : 1;
  // The winner is written back as the saved game and the conflict copies are gone.
  EXPECT_EQ(Held(), Payload(9, hints));
  EXPECT_EQ(Progress().BonusHintCount(), hints);
  EXPECT_THAT(cloud.FileNames(), ElementsAre("game.dat", "other.dat"));
}

TEST_P(CloudSave, AFailedSignInLeavesTheCloudAlone) {
  Phone phone(GetParam(), cloud);
  phone.games->faults.signIn = true;
  phone.SignIn();
  phone.ReachLevel(3);
  EXPECT_EQ(phone.LogCount("Не удалось подключиться к Play Service: "), 1);
  EXPECT_EQ(phone.LogCount("Игрок не подключен."), 1);
  // Not even an empty saved game may be created.
  EXPECT_THAT(cloud.FileNames(), ElementsAre());
}

TEST_P(CloudSave, TheSignInButtonShowsOnIosUntilItHasWorked) {
  Put("game.dat", Payload(12));
  Phone phone(GetParam(), cloud);
  auto& button = GameObject::Create("saveProgress").Add<SaveProgress>();
  button.Init();
  EXPECT_EQ(button.Object().IsActive(), GetParam() == DeviceKind::Ios);

  // The failure comes first, so the second round also proves that the button can be tried again.
  for (const bool fails : {true, false}) {
    phone.games->faults.signIn = fails;
    button.Save();
    phone.RunFrames(5);
    EXPECT_EQ(SaveProgress::isSaved(), fails ? 0 : 1);
  }
  EXPECT_FALSE(button.Object().IsActive());
  PlayServiceManager::FetchSavings();
  EXPECT_EQ(Progress().LevelNumber(), 12);
}

using OtherCloudSave = CloudSave;

TEST_F(OtherCloudSave, IosResolvesNothingWhenAVersionCannotBeRead) {
  // Covers a version that arrives damaged and versions that cannot be loaded at all. In both
  // rounds each file must stay, because resolving would drop a version nobody has compared.
  for (const bool isDamaged : {true, false}) {
    Put("game.dat", Payload(7));
    Put("game.dat.conflict-a", isDamaged ? "damaged" : Payload(9));
    Phone phone(DeviceKind::Ios, cloud);
    phone.FailReads(!isDamaged);
    phone.SignIn();
    PlayServiceManager::FetchSavings();
    phone.ReachLevel(2);

    EXPECT_THAT(cloud.FileNames(), ElementsAre("game.dat", "game.dat.conflict-a"));
    EXPECT_EQ(HeldLevel(), 7);
  }
}

TEST_F(OtherCloudSave, IosDeletesEveryVersionOfAGame) {
  for (const char* file : {"game.dat", "game.dat.conflict-a", "other.dat"}) Put(file, Payload(7));
  Phone phone(DeviceKind::Ios, cloud);
  bool deleted = false;
  GKNativeExtensions::GKDeleteGame("game.dat", [&](bool success) { deleted = success; });
  // The answer comes by callback, so frames run until it does, within the given limit.
  EXPECT_TRUE(phone.RunUntil([&] { return deleted; }, 1));
  EXPECT_THAT(cloud.FileNames(), ElementsAre("other.dat"));
}

TEST_F(OtherCloudSave, TheEditorOnlyLogs) {
  Put("game.dat", Payload(12));
  Phone phone(DeviceKind::Editor, cloud);
  phone.SignIn();
  PlayServiceManager::FetchSavings();
  // The level goes from 1 to 2, not from 12 to 13, so fetching brought nothing in from the folder.
  phone.ReachLevel(Progress().LevelNumber() + 1);
  EXPECT_EQ(phone.LogCount(R"([PlayService] Save game {"GameData":{"LevelNumber":2,)"), 1);
  EXPECT_EQ(HeldLevel(), 12);
}

}  // namespace
}  // namespace lookwell
