/*
 * Builds bonus popups, screens, a pause panel and an effects component by hand, wires their fields
 * to plain buttons and labels, and checks them inside running scenes. Each test first brings the
 * game to a scene, then adds its component under that scene's root or calls the handlers of the
 * strip already there. The root is looked up at each call, so after a change of scene a new
 * component lands in the new scene.
 */
#include "bonus/classic/bonus_level_manager.h"
#include "bonus/results/bonus_result_popups.h"
#include "bonus/spare/bonus_level_complete_screen.h"
#include "bonus/spare/bonus_level_panel_pause.h"
#include "bonus/spare/bonus_level_promo_popup.h"
#include "bonus/spare/bonus_sfx_controller.h"
#include "bonus/zoom_it/zoom_it_level_manager.h"
#include "daily/popups/confirm_ad_popup.h"
#include "daily/screen_manager.h"
#include "data/backend/internet_connection_controller.h"
#include "engine/objects/world.h"
#include "platform/files.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/level/level_scene.h"
#include "support/bonus_journey.h"

namespace lookwell {
namespace {

// Puts what no scene of the game has into the scenes where it would belong.
class SpareBonus : public BonusJourney {
 protected:
  static GameObject& Root() { return World::Current().SceneRoot(); }

  // Stacks the buttons downwards in one column, 130 apart at a size of 120: the first at -100, the
  // second at -230. The count is shared by all parents, so that buttons of different views do not
  // land on each other and a tap reaches the one it names.
  PushButton& AddButton(GameObject& parent, std::string name) {
    const kit::Spot next = kit::At(Anchor::kTop, {0, -100 - 130 * buttonCount++}, Vec2(120));
    return kit::MakeButton(parent, std::move(name), {}, next).button;
  }

  BonusLevelCompleteView& AddView(GameObject& screen, const std::string& name) {
    auto& view = AddScreen<BonusLevelCompleteView>(screen, name);
    view.buttonContinue = AddButton(view.Object(), name + "Continue");
    view.buttonShare = AddButton(view.Object(), name + "Share");
    view.buttonTryAgain = AddButton(view.Object(), name + "TryAgain");
    view.textProgression = kit::Label(view.Object(), "text", "?", 40, {});
    return view;
  }

  BonusLevelCompleteScreen& AddCompleteScreen() {
    auto& screen = AddScreen<BonusLevelCompleteScreen>(Root(), "complete");
    screen.fullCompleteView = AddView(screen.Object(), "full");
    screen.partCompleteView = AddView(screen.Object(), "part");
    screen.buttonHome = AddButton(screen.Object(), "home");
    auto& confirm = AddScreen<ConfirmAdPopup>(screen.Object(), "confirm");
    confirm._buttonAccept = AddButton(confirm.Object(), "accept");
    confirm._buttonHome = AddButton(confirm.Object(), "decline");
    screen._confirmPopup = confirm;
    return screen;
  }

  int buttonCount = 0;
};

TEST_F(SpareBonus, TheCompleteScreenShowsOneFaceAndLeadsOnOrToAReplay) {
  PlayFebruary();
  const BonusLevelData january{2026, 1};
  int sharedMonth = 0;
  BonusLevelCompleteScreen::ShareClicked().Subscribe(Lifetime::Process(),
                                                     [&](int month) { sharedMonth = month; });
  BonusLevelCompleteScreen& screen = AddCompleteScreen();
  // As many found as there are, 75 of 75, opens the full view; 40 of 75 below opens the part view
  // and must hide the full one.
  screen.Open({75, 75, january});
  Tap("fullShare");
  EXPECT_EQ(sharedMonth, 1);
  screen.Open({40, 75, january});
  WaitForTarget("partTryAgain");
  EXPECT_FALSE(CanTap("fullTryAgain"));

  int replayRequests = 0;
  // One counter listens to both managers, so a tap that asked both for a replay would count 2.
  const auto countRequest = [&](const BonusLevelChossedEventArgs&) { ++replayRequests; };
  BonusLevelManager::BonusLevelReplyClicked().Subscribe(Lifetime::Process(), countRequest);
  ZoomItLevelManager::BonusLevelReplyClicked().Subscribe(Lifetime::Process(), countRequest);
  screen._confirmPopup->Show();
  Tap("accept");
  EXPECT_FALSE(Progress().NeedShowAdPopup());
  EXPECT_EQ(replayRequests, 1) << "one tap, one video";
  WaitUntil("January's level", [&] {
    if (CanTap("dialogOk")) Tap("dialogOk");
    if (CanTap("adClose")) WatchVideo();
    return Shows(Texts::Texts_bonusHint());
  });
  EXPECT_TRUE(std::filesystem::exists(dataFolder / "BonusBundles/Android/bonus/2026_1"));

  // Starts the column at the top again; after the nine buttons of the first screen the next would
  // otherwise lie at -1270.
  buttonCount = 0;
  AddCompleteScreen().Open({1, 15, january});
  Tap("partContinue");
  WaitForTarget("_buttonPlay");
}

TEST_F(SpareBonus, ThePromotionClosesOrLeadsToTheDailyChallenge) {
  StartAsRegular();
  auto& popup = AddScreen<BonusLevelPromoPopup>(Root(), "promotion");
  popup.buttonTryNow = AddButton(popup.Object(), "now");
  popup.buttonTryLater = AddButton(popup.Object(), "later");
  popup.Open();
  Tap("later");
  EXPECT_FALSE(CanTap("now"));
  popup.Open();
  Tap("now");
  WaitForScene("Day");
}

TEST_F(SpareBonus, ThePausePanelHoldsTheStripAndTheTimer) {
  PlayFebruary();
  auto& panel = AddScreen<BonusLevelPanelPause>(Root(), "panel");
  panel.Open();
  // Both must stand still here, and after Close both must run; one of the two alone fails either
  // check.
  EXPECT_FALSE(StripMoves() || CountdownRuns());
  panel.Close();
  EXPECT_TRUE(StripMoves() && CountdownRuns());
}

TEST_F(SpareBonus, ItsEffectsShowNoLostTime) {
  Start();
  SFXController& effects = Root().Add<BonusSFXController>();
  // Both effects get the same template, so the child count tells how many were spawned but not
  // which. One child after two calls means that one of them added nothing.
  effects.sFX_Group.upTime = effects.sFX_Group.moveStar = [](GameObject & parent) -> auto& {
    return parent.AddChild("effect");
  };
  GameObject& layer = Root().AddChild("layer");
  effects.ShowUpTime({0, 0}, layer);
  effects.ShowMoveStar({0, 0}, layer);
  EXPECT_EQ(layer.ChildCount(), 1);
}

TEST_F(SpareBonus, TheStripsHandlersSwitchSoundRestartAndLeave) {
  PlayFebruary();
  Strip().buttonsSounds = Strip().buttonMusic = Root().AddChild("switch").Add<Image>();
  Strip().buttonsMusicOff = kit::IconSprite("glyph_music_off");
  Strip().SoundsOnOff();
  Strip().MusicOnOff();
  EXPECT_EQ(Strip().buttonMusic->GetSprite(), Strip().buttonsMusicOff);

  InternetConnectionController::Instance().internetConnected = false;
  // Offline, this ends in a dialog instead of a level; TryAgain then still gets to the level after
  // a video.
  Strip().LoadNextLevel();
  Tap("dialogOk");
  Strip().TryAgain();
  WatchVideo();
  WaitForText(Texts::Texts_bonusHint());
  WaitForPlay();
  InternetConnectionController::Instance().internetConnected = true;
  Strip().LoadNextLevel();
  WaitUntil("the level anew", [&] { return CanTap("adClose") || Shows(Texts::Texts_bonusHint()); });
  WaitForPlay();
  Strip().LoadMainScene();
  WaitForScene("Main");

  // Reads the two switches back from storage, so they must have been saved when they were turned
  // off.
  Restart();
  EXPECT_FALSE(DataController::Data().IsSounds() || DataController::Data().IsMusic());
}

TEST_F(SpareBonus, TheWinPopupCanTurnTheCalendarToItsDay) {
  StartInCalendar();
  auto& popup = AddScreen<BonusWinPopup>(Root(), "popup");
  popup.LevelData = DailyLevel(2026, 1, 20, 3);
  // Called by hand, as the popup was added when the calendar's screen manager was already there.
  popup.OnScreenManagerLoaded(*World::Current().Find<ScreenManager>());
  WaitForText("January");
}

}  // namespace
}  // namespace lookwell
