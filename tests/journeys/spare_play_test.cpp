/*
 * Attaches play components to a running game, fills in the references that they need, and checks
 * what they show or set off. The hint button and the complete panel are driven through tables of
 * cases, while the win effect is followed along the clock.
 */
#include "bonus/spare/bonus_level_promo_popup.h"
#include "bonus/spare/panel_level_complete.h"
#include "engine/objects/world.h"
#include "engine/widgets/text.h"
#include "play/hints/hint_bonus_controller.h"
#include "play/spare/button_hint.h"
#include "play/spare/sfx_controller.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/motions.h"
#include "scenes/level/level_scene.h"
#include "support/daily_journey.h"

namespace lookwell {
namespace {

// The play components that no scene holds, each put on top of the running game.
class SparePlay : public DailyJourney {
 protected:
  static GameObject& Root() { return World::Current().SceneRoot(); }
  static Text& AddLabel(const std::string& text) {
    return kit::Label(Root(), "label", text, 40, {});
  }
};

// Counts the call instead of completing the level, so the game goes on and the moment can be
// checked.
struct WatchedEffects : SFXController {
  void CompleteLevel() override { ++completions; }

  int completions = 0;
};

TEST_F(SparePlay, TheHintButtonCountsUpTo99FromTheSecondLevelOn) {
  StartAtLevel(2);
  auto& button = AddScreen<ButtonHint>(Root(), "button");
  button._noBonusesObject = AddLabel("none").Object();
  button._countLabel = AddLabel("");
  button._hasBonusesObject = button._countLabel->Object();
  button.Object().SetActive(true);

  // Level 1 shows none even with 4 in stock, and so does an empty stock on level 2; 150 is cut to
  // 99.
  const std::tuple<int, int, std::string> cases[] = {
      {1, 4, "none"}, {2, 5, "5"}, {2, 150, "99"}, {2, 0, "none"}};
  for (const auto& [level, stock, shown] : cases) {
    DataController::Data().SetLevelNumber(level);
    HintBonusController::SetHintAmount(stock);
    // Exactly one of the two objects may be active.
    EXPECT_NE(button._hasBonusesObject->IsActive(), button._noBonusesObject->IsActive());
    EXPECT_EQ(button._hasBonusesObject->IsActive() ? button._countLabel->GetText() : "none", shown);
  }
}

TEST_F(SparePlay, TheWinEffectPlaysItsPairsInTurnAndThenCompletesTheLevel) {
  StartAtLevel(2);
  auto& effects = Root().Add<WatchedEffects>();
  for (int pair = 0; pair < 3; ++pair) {
    for (auto* marks : {&effects.okUp, &effects.okDown})
      marks->emplace_back(kit::PopIn(Root().AddChild("mark")))->SetEnabled(false);
  }
  Game().RunFrames(1);

  effects.ShowWinEffect();
  Wait(0.6);
  EXPECT_TRUE(effects.okUp[1]->IsEnabled() && effects.okDown[1]->IsEnabled());
  EXPECT_FALSE(effects.okUp[2]->IsEnabled() || effects.okDown[2]->IsEnabled());
  // Leads to 1.9 seconds, still too early; 0.2 later, at 2.1, the level must have been completed
  // once. A change to the effect's pace has to keep within that window or move these waits.
  Wait(1.3);
  EXPECT_EQ(effects.completions, 0);
  Wait(0.2);
  EXPECT_EQ(effects.completions, 1);
}

TEST_F(SparePlay, TheCompletePanelPromotesOnlyAfterTheFourthNormalLevel) {
  StartInCalendar();
  auto& panel = AddScreen<PanelLevelComplete>(Root(), "panel");
  auto& promotion = AddScreen<BonusLevelPromoPopup>(Root(), "promotion");
  promotion.buttonTryNow = promotion.buttonTryLater =
      kit::MakeButton(promotion.Object(), "try", {}, kit::Sized(Vec2(120)));
  panel.bonusLevelPromoPopup = promotion;

  using enum DataController::GameModeType;
  // Level and mode must both fit: 3 normal and 4 daily each miss one. The case that promotes comes
  // last, so its popup cannot linger into another.
  const std::pair<PanelLevelCompleteOpenIntent, bool> cases[] = {
      {{3, Normal}, false}, {{4, Daily}, false}, {{4, Normal}, true}};
  for (const auto& [intent, promotes] : cases) {
    panel.Open(intent);
    Game().RunFrames(1);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(CanTap("try"), promotes);
    panel.Close();
  }
}

}  // namespace
}  // namespace lookwell
