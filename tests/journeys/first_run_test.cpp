#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/cloud/play_service_manager.h"
#include "data/cloud/save_progress.h"
#include "data/save/data_controller.h"
#include "desktop/stand_ins/ads/house_mediation.h"
#include "platform/preferences.h"
#include "support/journey.h"
#include "support/reported_events.h"

namespace lookwell {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class FirstRun : public Journey {
 protected:
  void StartIn(const std::string& locale) {
    options.locale = locale;
    Start();
  }
  // Tells three states apart: no value while no answer has been passed on, otherwise the answer
  // itself. The cast throws if another SDK is registered.
  static std::optional<bool> ConsentGivenToAds() {
    return dynamic_cast<HouseMediation&>(Platform::Get<MediationSdk>()).hasUserConsent;
  }
  // The extra second gives an unwanted change of scene time to happen before the menu is checked.
  void ExpectBareMenu() {
    WaitForTarget("ButtonPlay");
    Wait(1);
    EXPECT_EQ(Look().scene, "Main");
    EXPECT_TRUE(CanTap("ButtonPlay"));
  }
};

TEST_F(FirstRun, OutsideTheEuTheTermsLeadStraightToTheFirstLevel) {
  StartIn("en_US");
  Wait(0.9);
  EXPECT_TRUE(Shows("build number: 6103"));
  EXPECT_TRUE(Look().targets.empty());

  Tap("TermsBtn");
  Tap("PrivacyBtn");
  // Matches the whole list in order, so a tap that opened its page twice would fail.
  EXPECT_THAT(Game().OpenedLinks(), ElementsAre("https://example.com/placeholder/terms",
                                                "https://example.com/placeholder/privacy"));
  EXPECT_FALSE(CanTap("ButtonPlay"));

  // Quitting is no answer.
  Restart();
  Tap("AcceptBtn");
  WaitForScene("NormalLevel");
  EXPECT_THAT(ReportedEvents(),
              IsSupersetOf({"Firebase_RemoteConfig_Loaded_OnStart", "LaunchScreenDisappear",
                            "WelcomeScreenOpen", "WelcomeScreenAccept"}));
  EXPECT_EQ(ConsentGivenToAds(), std::nullopt);

  Restart();
  ExpectBareMenu();
  EXPECT_FALSE(CanTap("DailyLevelBtn"));
  EXPECT_EQ(DataController::Data().BonusHintCount(), 3) << "three starts, one gift";
}

TEST_F(FirstRun, InTheEuPersonalisedAdsCanBeRefused) {
  StartIn("de_DE");
  Tap("AcceptBtn");
  Tap("optionBtn");
  Tap("switcherBtnOn");
  Tap("switcherBtnOff");
  // Tapping the On button turns the switch off, and the Off button turns it on again. After three
  // taps it is off, and that last state is what gets saved.
  Tap("switcherBtnOn");
  Tap("saveBtn");
  WaitForScene("NormalLevel");
  EXPECT_THAT(ReportedEvents(), Contains("PersonalizedAdsOff"));
  EXPECT_EQ(ConsentGivenToAds(), false);

  Restart();
  ExpectBareMenu();
}

TEST_F(FirstRun, GoingBackForgetsTheSwitchAndTheRemoteValuesCanKeepTheMenu) {
  SetRemoteValues(R"({"skip_main_screen_on_start": false})");
  StartIn("en_GB");
  Tap("AcceptBtn");
  // The second visit finds the On button only if leaving by the back button dropped the first
  // visit's change.
  for (int visit = 0; visit < 2; ++visit) {
    Tap("optionBtn");
    Tap("switcherBtnOn");
    Tap("backBtn");
  }
  Tap("AcceptBtn");
  ExpectBareMenu();
  EXPECT_THAT(ReportedEvents(), Contains("PersonalizedAdsON").Times(1));
  EXPECT_EQ(ConsentGivenToAds(), true);
  EXPECT_EQ(Preferences::GetInt("GDPR_first"), 1);
}

TEST_F(FirstRun, ProgressFromTheCloudArrivesBeforeTheTermsAreAskedFor) {
  StartAtLevel(5);
  PlayServiceManager::Login([](bool) { PlayServiceManager::LoadSavings(); });
  Wait(1);
  // Level 5 is saved before the local data is reset. In the reverse order, level 1 would be all
  // there is to bring back.
  DataController::SaveData(true);
  Wait(1);
  DataController::ResetData(false);
  SaveProgress::SetIsSaved(1);

  Restart();
  // The local data still says level 1 here, so the level 5 seen below can't come from it. The menu
  // is then reached without a tap on the terms.
  EXPECT_EQ(DataController::Data().LevelNumber(), 1);
  ExpectBareMenu();
  EXPECT_TRUE(Shows("Level 5"));
}

}  // namespace
}  // namespace lookwell
