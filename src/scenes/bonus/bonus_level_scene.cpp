/*
 * Assembles the classic bonus level: a launch screen with a countdown, the play screen with its
 * parade, and the result popups. The screen manager is made first, because the play screen hangs
 * from its object and the later screens are stored in it. The play screen yields the game
 * controller, which the launch screen and the level popups are then tied to. What depends on the
 * level's items or on whether play is running is filled in later, through the game controller's
 * static events.
 */
#include "scenes/bonus/bonus_level_scene.h"

#include "bonus/classic/bonus_ab_blink_indicator.h"
#include "bonus/classic/bonus_game_controller.h"
#include "bonus/classic/bonus_hidden_list_controller.h"
#include "bonus/classic/bonus_level_game_controller.h"
#include "bonus/classic/bonus_level_game_screen.h"
#include "bonus/classic/bonus_level_launch_screen.h"
#include "bonus/classic/bonus_level_loading_screen.h"
#include "bonus/results/bonus_result_popups.h"
#include "engine/widgets/push_button.h"
#include "localization/texts.h"
#include "play/items/hidden_item_controller.h"
#include "play/items/hidden_list_item_view.h"
#include "scenes/bonus/bonus_results.h"
#include "scenes/bonus/parade.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/level/item_list.h"
#include "scenes/level/level_scene.h"
#include "scenes/level/play_screen.h"

namespace lookwell {
namespace {

// The card and its count.
constexpr float kEntryWidth = 350;

BonusHiddenListItemController& BuildCountingEntry(GameObject& container) {
  GameObject& slot = kit::Group(container, "entry");
  auto& entry = slot.Add<BonusHiddenListItemController>();
  // The place has no size of its own and only sets the card's centre, 104 from the left. The count
  // starts at 196, to the right of it.
  entry.view = BuildItemCard(kit::Group(slot, "place", kit::At(Anchor::kLeft, {104, 0}, {0, 0})));
  entry.CountText = kit::Label(slot, "CountText", "", theme::kTitleSize, theme::kPurple.lip,
                               kit::Fill({.left = 196}));
  entry.CountText->SetWraps(false);
  return entry;
}

ItemList& BuildCountingList(GameObject& area) {
  kit::KeyLabel(area, "task", Keys::texts_canyoufindalldifferences, theme::kBodySize,
                theme::kSoftInk, kit::Fill({kEntryWidth + theme::kGap, 24, theme::kGap, 24}));
  auto& list = area.Add<BonusHiddenListController>();
  list.listView = area.Add<HiddenListView>();
  // Room for a single entry: 350 wide and centred at 175, so it spans 0 to 350 and the task text
  // can start one gap further on.
  list.listView->itemContainer = kit::Group(
      area, "itemContainer", kit::At(Anchor::kLeft, {kEntryWidth / 2, 0}, {kEntryWidth, 160}));
  // The builder function itself serves as the prefab, so an entry is made by running it on a
  // container.
  list.itemPrefab = BuildCountingEntry;
  return list;
}

// Twinkles on the hint button when the player has found nothing for a while.
void BuildHintTwinkle(GameObject& button) {
  auto& twinkle = button.Add<BonusAbBlinkIndicator>();
  twinkle.objectIndicator =
      kit::Icon(button, "twinkle", "sparkle", kit::At(Anchor::kTopLeft, {10, -14}, Vec2(80)))
          .Object();
  // Starts out still. Blinking begins when the controller reports that play runs, and ends when it
  // reports a stop.
  twinkle.StopBlinking();
  BonusGameController::StateChanged().Subscribe(
      twinkle, [&twinkle](bool runs) { runs ? twinkle.ResetBlinking() : twinkle.StopBlinking(); });
}

BonusGameController& BuildGameScreen(BonusLevelScreenManager& manager) {
  auto& screen = AddScreen<BonusLevelGameScreen>(manager.Object(), "GameScreen");
  auto& controller = screen.Object().Add<BonusGameController>();
  const PlayLook look{.caption = kit::Make<BonusTextLevelNumber>,
                      .itemList = BuildCountingList,
                      .hasPremiumHint = false,
                      .spotlightScale = 2,
                      .stripHeight = kParadeHeight};
  const PlayScreenParts parts = BuildPlayScreen(screen.Object(), screen, controller, look);
  parts.caption.SetText(Texts::Texts_bonuslevel());
  BuildHintTwinkle(screen.buttonHint->Object());
  // The parade needs the strip that the play screen hands back, whose height the look set to
  // kParadeHeight, so it can only come after BuildPlayScreen. The next line gives it the way back
  // to the manager.
  manager.levelGameController = BuildParade(parts.strip);
  manager.levelGameController->screenManager = manager;
  manager.GameScreen = screen;
  return controller;
}

BonusLevelLaunchScreen& BuildLaunchScreen(GameObject& root) {
  auto& screen = AddScreen<BonusLevelLaunchScreen>(root, "LaunchScreen");
  const auto frame =
      kit::PopupFrame(screen.Object(), "frame", {Keys::texts_bonuslevel, theme::kPurple.lip});
  // The frame itself stays on, so it shows whenever its screen does.
  frame.root.SetActive(true);
  screen.bonusLabel = frame.title;

  GameObject& card =
      kit::Panel(frame.content, "card", theme::kWhite, theme::kSand, 56, kit::Sized(Vec2(280)));
  Image& object = kit::Shape(card, "object", Color::White(), 0, kit::Fill(Insets::All(28)));
  object.SetPreserveAspect(true);
  // The items are not known while the scene is built, so the picture waits for the controller's
  // event. It shows the first item, and front() needs the level to have at least one.
  BonusGameController::Inited().Subscribe(object, [&object](PlayController& play) {
    object.SetSprite(play.ItemControllers().front()->ItemData().UiSprite());
  });
  kit::Paragraph(frame, "task", Keys::texts_bonusHint, 3);

  GameObject& disc =
      kit::Shape(frame.content, "disc", theme::kPurple.face, kit::kRound, kit::Sized(Vec2(260)))
          .Object();
  screen.counterLabel = kit::Label(disc, "counterLabel", "", 170, theme::kWhite);
  disc.Add<Animator>(
      [&screen, shown = 0.0, since = 0.f](GameObject& target, float seconds) mutable {
        // Restarts the pop when the counter changes. The mutable capture keeps the last value and
        // the moment of its change between frames: at the change the scale is 0.7, and 0.3 s later
        // it is 1, with OutBack overshooting a little on the way.
        if (std::exchange(shown, screen.time) != screen.time) since = seconds;
        target.Rect().SetScale(Lerp(0.7f, 1.f, Eased(Ease::OutBack, (seconds - since) / 0.3f)));
      });
  return screen;
}

}  // namespace

void BuildBonusLevelScene(GameObject& root) {
  auto& manager = BeginLevelScene<BonusLevelScreenManager, BonusLevelLoadingScreen>(root);
  BonusGameController& controller = BuildGameScreen(manager);
  // Manager and controller share the one launch screen, so neither may be given another without
  // the other.
  controller.bonusLevelLaunchScreen = manager.LaunchScreen = BuildLaunchScreen(root);
  manager.BonusLoosePopupScreen = BuildBonusLooseScreen(root);
  manager.BonusWinPopupScreen = BuildBonusWinScreen(root);
  BuildLevelPopups(root, controller);
}

}  // namespace lookwell
