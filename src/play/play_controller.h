#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "analytics/event_parameters.h"
#include "analytics/interstitial_reason.h"
#include "engine/core/event.h"
#include "engine/core/process_state.h"
#include "engine/objects/template.h"
#include "engine/tween/tween.h"
#include "play/level_info.h"

namespace lookwell {

struct HiddenItem;
class HiddenItemController;
class HiddenItemView;
class HintPanel;
class Image;
class ItemList;
struct LevelData;
class LevelView;
class PlayController;
class PopupManager;
class ProgressBarView;
class RectScaler;
class ScalableScroll;
class TimerView;

// What a mode's play controller announces.
struct PlayEvents {
  Event<PlayController&> Inited;
  Event<> GameStarted;
  // It is marked as found; its animations have not begun.
  Event<HiddenItemController&> ItemFound;
  Event<> ItemMissclick;
  Event<> HintUsed;
  Event<> TimeOver;
  // At most once a level.
  Event<> AllFound;
  Event<> ShowRateUs;
  // The back key was pressed over the more-games page.
  Event<> CloseCrossPromo;
  Event<> OnSkip;
  // Whether play runs.
  Event<bool> StateChanged;
};

// Where a mode plays differently from a normal level.
struct PlayRules {
  // Taps on items add to the saved count of finds, which is written when the scene ends.
  bool countsFinds = true;
  int missPenaltySeconds = 10;
  bool offersHintAfterMisses = true;
  // A hint's steps, in their order.
  bool hintZoomsOutFirst = true;
  bool hintZoomsIn = true;
  bool hintLocksScroll = true;
  float spotlightSize = 3;
  InterstitialReason winInterstitial = InterstitialReason::AllFoundItems;
};

// Plays one picture in any mode: finds, misses, hints, the countdown and pauses. It only announces
// how the level ends; what follows is up to the mode's flow.
class PlayController : public Component {
 public:
  ~PlayController() override;

  // Builds the level, with the countdown stopped. Only the first call counts.
  void Init(LevelInfo level);

  void RunGame();
  virtual void PauseGame(bool isShowPopup);
  // A level that is over stays stopped.
  void ContinueGame();
  // Extra time: the level is no longer over.
  void ResetTime(int time);

  virtual void UseHint();
  void ShowDialogLastLevel();
  // For the debug button: wins at once.
  virtual void Skip();

  int FoundAmount() const;
  int StarsAmount() const;
  float TimeLeft() const;
  // The number of finds that wins: by default, every item of the picture.
  virtual int ItemsToFind() const { return static_cast<int>(itemControllers.size()); }
  bool IsGameOver() const { return isGameOver; }
  PlayEvents& Announcements() const { return events; }

  // In the level's order.
  const std::vector<std::unique_ptr<HiddenItemController>>& ItemControllers() const {
    return itemControllers;
  }
  Tween MoveToShowedItem(const HiddenItemController& item);
  // Marks an item as found on the picture, in the list and on the bar, and announces nothing.
  void ShowAsFound(HiddenItemController& item);

  Handle<ScalableScroll> _scalableScroll;
  Handle<LevelView> levelView;
  Handle<RectScaler> rectScaler;
  Handle<ItemList> listView;
  Template<HiddenItemView> itemPrefab;
  // None in a mode without a countdown, where nothing needs pausing either.
  Handle<TimerView> timer;
  Handle<ProgressBarView> progressBar;
  Template<GameObject> errorClickPrefab;
  Handle<HintPanel> hintPanel;
  Handle<PopupManager> popupManager;
  Handle<GameObject> uiBlocker;
  Handle<GameObject> _topConfetti;
  Handle<GameObject> _bottomConfetti;
  Handle<Image> blackBg;

 protected:
  PlayController(PlayEvents& events, PlayRules rules);

  // What a mode may change, in the order of a level's life.
  virtual void BeforeBuilding() {}
  // Calls CreateItem for each item, and fills the list.
  virtual void BuildItems(const LevelData& level);
  // None for a countdown that never ends.
  virtual std::optional<int> TimeLimitSeconds() const { return std::nullopt; }
  virtual void AfterBuilding() {}
  // While true the countdown stays stopped and misses are free.
  virtual bool IsGuided() const { return false; }
  // Does nothing for an item that is found already, or during a gesture.
  virtual void ItemClick(HiddenItemController& item);
  // Between marking an item as found and announcing it.
  virtual void OnItemMarked() {}
  // Calls PayForHint.
  virtual void RequestHint() = 0;
  virtual void ShowHint();
  virtual void Spotlight(HiddenItemController& item);
  virtual void OnInterstitialShown() { PauseGame(false); }
  // By default: the win effect, an interstitial, ShowRateUs and AllFound.
  virtual void Win();

  // What those have to work with.
  HiddenItemController& CreateItem(const HiddenItem& item);
  void PayForHint(std::optional<EventParameters> parameters, Action noVideo = {});
  // Closes the spotlight and collects its item.
  void HintItemClick(HiddenItemController& item);
  void MarkAllFound();
  // Ends the level behind the input blocker, the dimmer and confetti.
  Sequence PlayWinEffect();
  void RaiseAllFound();

  void OnDestroy() override;

  LevelInfo levelInfo;
  int missClickCount = 0;
  bool isGameOver = false;

 private:
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override { OnPause(!focused); }

  void ListenForInterruptions();
  void PopupManager_OnBackClick();
  void OnTimerComplete();
  bool IsGestureUnderWay() const;
  void CountClickedItems();
  void PlayFoundAnimations(HiddenItemController& item);
  void OnLevelClick(Vec2 position);
  void OfferHintAfterMiss();
  void GoToHintedItem();
  Vec2 ScrollPositionShowing(const HiddenItemController& item) const;

  PlayEvents& events;
  const PlayRules rules;
  std::vector<std::unique_ptr<HiddenItemController>> itemControllers;
  // From its granting until its spotlight opens.
  bool isHintUnderWay = false;
  bool isAllFound = false;
};

// Gives the controller of one mode its own static events.
template <class Mode>
class PlayControllerOf : public PlayController {
 public:
  static PlayEvents& Events() { return ProcessState<ModeEvents>(); }
  static auto& Inited() { return Events().Inited; }
  static auto& GameStarted() { return Events().GameStarted; }
  static auto& ItemFound() { return Events().ItemFound; }
  static auto& ItemMissclick() { return Events().ItemMissclick; }
  static auto& HintUsed() { return Events().HintUsed; }
  static auto& TimeOver() { return Events().TimeOver; }
  static auto& AllFound() { return Events().AllFound; }
  static auto& ShowRateUs() { return Events().ShowRateUs; }
  static auto& CloseCrossPromo() { return Events().CloseCrossPromo; }
  static auto& OnSkip() { return Events().OnSkip; }
  static auto& StateChanged() { return Events().StateChanged; }

 protected:
  explicit PlayControllerOf(PlayRules rules = {}) : PlayController(Events(), rules) {}

 private:
  struct ModeEvents : PlayEvents {};
};

}  // namespace lookwell
