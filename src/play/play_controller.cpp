/*
 * Runs a level from building to victory. Init creates the items and connects the views, RunGame
 * starts the clock, and taps then arrive as finds in ItemClick or as misses in OnLevelClick. A
 * hint scrolls, and by the rules zooms, to an unfound item before it is spotlit. The last find
 * leads to Win, which plays its effect and an ad before AllFound is raised. isGameOver keeps the
 * clock from restarting after the end, and isHintUnderWay keeps hints from overlapping.
 */
#include "play/play_controller.h"

#include <algorithm>
#include <glm/common.hpp>
#include <utility>

#include "ads/ads_controller.h"
#include "ads/ads_manager.h"
#include "ads/um_ads_controller.h"
#include "analytics/analytics_events.h"
#include "content/level/hidden_item.h"
#include "content/level/level_data.h"
#include "data/config/config_manager.h"
#include "data/save/data_controller.h"
#include "data/save/game_save_data.h"
#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/widgets/image.h"
#include "foundation/delay_call.h"
#include "foundation/extensions/ui_extensitons.h"
#include "play/cross_promo/cross_promo_page.h"
#include "play/feedback/vibration.h"
#include "play/gestures/rect_scaler.h"
#include "play/gestures/scalable_scroll.h"
#include "play/hints/hint_bonus_controller.h"
#include "play/hints/hint_panel.h"
#include "play/items/hidden_item_controller.h"
#include "play/items/hidden_item_view.h"
#include "play/items/hidden_list_controller.h"
#include "play/views/level_view.h"
#include "play/views/progress_bar_view.h"
#include "play/views/timer_view.h"
#include "ui/audio/audio_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/transition_screen.h"

namespace lookwell {
namespace {

constexpr float kHintMoveSeconds = 0.25f;
// From the middle of a hinted item to the edge of the view, in sizes of the item.
constexpr float kHintMarginItems = 1.2f;
constexpr float kWinDimSeconds = 0.3f;
constexpr float kWinDimAlpha = 0.6f;
// Counts from the start of the dimming, so the confetti gets about 1.9 of these 2.2 seconds.
constexpr float kWinEffectSeconds = 2.2f;
constexpr int kFindsPerStar = 5;

}  // namespace

using Popup = PopupManager::ActualPopup;

PlayController::PlayController(PlayEvents& events, PlayRules rules)
    : events(events), rules(rules) {}

// Defined here, where HiddenItemController is complete, as deleting the items through their
// unique_ptrs requires.
PlayController::~PlayController() = default;

// Building

void PlayController::Init(LevelInfo level) {
  UMAdsController::instance()->CountRewarderPerGame = 0;
  // A level that is already set marks the controller as built. A second call would subscribe the
  // handlers again and double the items.
  if (levelInfo.BundleData) return;
  levelInfo = std::move(level);
  BeforeBuilding();

  levelView->Init(levelInfo.BundleData->Background());
  levelView->Click.Subscribe(*this, [this](Vec2 position) { OnLevelClick(position); });
  BuildItems(*levelInfo.BundleData);
  if (const auto limit = TimeLimitSeconds()) timer->SetTime(*limit);
  if (timer) timer->TimerComplete.Subscribe(*this, [this] { OnTimerComplete(); });
  progressBar->Init();
  if (FoundAmount() > 0) progressBar->UpdateCounter(FoundAmount());
  hintPanel->Init();
  hintPanel->ClickHint.Subscribe(*this,
                                 [this](HiddenItemController& item) { HintItemClick(item); });
  events.Inited.Raise(*this);

  // Input is let through once the items and their handlers exist. AfterBuilding stays last, since
  // it may start a tutorial that uses them.
  uiBlocker->SetActive(false);
  ListenForInterruptions();
  AfterBuilding();
}

void PlayController::BuildItems(const LevelData& level) {
  for (const HiddenItem& item : level.Items()) {
    CreateItem(item);
    listView->AddItem(item);
  }
}

HiddenItemController& PlayController::CreateItem(const HiddenItem& item) {
  // The items are held by pointer, so references to them, such as those kept by hint callbacks,
  // stay valid while the list grows.
  HiddenItemController& created = *itemControllers.emplace_back(
      std::make_unique<HiddenItemController>(item, itemPrefab, levelView->ItemsContainer()));
  created.Click.Subscribe(*this, [this](HiddenItemController& tapped) {
    CountClickedItems();
    ItemClick(tapped);
  });
  return created;
}

void PlayController::OnDestroy() {
  if (rules.countsFinds) DataController::SaveData(true);
}

// Running and pausing

void PlayController::RunGame() {
  // In a guided level neither the clock nor GameStarted is set off here; the tutorial runs the
  // timer when it ends.
  if (IsGuided() || isGameOver) return;
  if (timer) timer->RunTimer();
  events.StateChanged.Raise(true);
  events.GameStarted.Raise();
}

void PlayController::PauseGame(bool isShowPopup) {
  if (isShowPopup) popupManager->ShowById(Popup::PausePopup);
  if (!timer) return;
  timer->PauseTimer();
  events.StateChanged.Raise(false);
}

void PlayController::ContinueGame() {
  popupManager->HideById(Popup::PausePopup);
  // The ad after a win also ends in this method, and the clock must stay stopped then.
  if (isGameOver) return;
  if (timer && !IsGuided()) timer->RunTimer();
  events.StateChanged.Raise(true);
}

void PlayController::ResetTime(int time) {
  // Needs a timer. It lifts the game over but leaves the clock standing, so RunGame or
  // ContinueGame has to follow.
  isGameOver = false;
  timer->SetTime(time);
}

float PlayController::TimeLeft() const { return timer ? timer->TimeLeft() : 0; }

void PlayController::ShowDialogLastLevel() { popupManager->ShowById(Popup::LastLevelPopup); }

void PlayController::ListenForInterruptions() {
  AdsController::InterstitialShown().Subscribe(*this, [this] { OnInterstitialShown(); });
  AdsController::InterstitialHidden().Subscribe(*this, [this] { ContinueGame(); });
  AdsController::RewardedShown().Subscribe(*this, [this] { PauseGame(false); });
  AdsController::RewardedHidden().Subscribe(*this, [this] { ContinueGame(); });
  popupManager->OnBackClick.Subscribe(*this, [this] { PopupManager_OnBackClick(); });
}

void PlayController::OnPause(bool paused) {
  // Acts when the app is left, not on return, so the player resumes from the pause popup. An open
  // miss popup or a rewarded ad being started is not covered by it.
  if (!paused || !timer || isGameOver || TransitionScreen::IsVisible()) return;
  if (popupManager->actualPopup == Popup::MissClickPopup || AdsController::attemptToShowRewarder())
    return;
  PauseGame(true);
}

// Back closes the topmost thing first: the cross-promo page, then any popup, which also resumes
// play. With nothing open it pauses, and after the end it just closes popups.
void PlayController::PopupManager_OnBackClick() {
  if (CrossPromoPage::enable()) return events.CloseCrossPromo.Raise();
  if (!isGameOver) {
    if (popupManager->actualPopup == Popup::None) return PauseGame(true);
    ContinueGame();
  }
  popupManager->CloseAll();
}

void PlayController::OnTimerComplete() {
  // Set before the event, so that whatever its handlers open cannot restart the clock.
  isGameOver = true;
  events.TimeOver.Raise();
}

// Finds and misses

int PlayController::FoundAmount() const {
  return static_cast<int>(std::ranges::count_if(itemControllers, &HiddenItemController::IsFound));
}

int PlayController::StarsAmount() const {
  const int found = FoundAmount();
  // Nine finds give 9 / 5 = 1 star and fourteen give 2. The third star takes exactly the normal
  // item count, and any other number is capped at 2.
  return found == LevelData::kNormalItemCount ? 3 : std::min(2, found / kFindsPerStar);
}

bool PlayController::IsGestureUnderWay() const {
  return rectScaler->IsDrag() || rectScaler->IsPinch();
}

void PlayController::CountClickedItems() {
  if (!rules.countsFinds) return;
  GameSaveData& data = DataController::Data();
  data.SetFoundedHiddenItems(SaturatingAdd(data.FoundedHiddenItems(), 1));
  AnalyticsEvents::AppsflyerLookwellFounded(data.FoundedHiddenItems());
}

// Ignores repeated taps and touches that belong to a drag or pinch. The item is marked before
// ItemFound is raised, so listeners see a count that includes it. Comparing for equality starts
// the win at the find that reaches the target.
void PlayController::ItemClick(HiddenItemController& item) {
  if (item.IsFound() || IsGestureUnderWay()) return;
  AudioController::instance()->PlayAudioStarShow();
  Vibration::ItemFound();
  item.SetFound();
  OnItemMarked();
  events.ItemFound.Raise(item);
  PlayFoundAnimations(item);
  if (FoundAmount() == ItemsToFind()) Win();
  missClickCount = 0;
}

// Changes the views like a find, but without sound, event, total or win check, for an item that
// was found earlier.
void PlayController::ShowAsFound(HiddenItemController& item) {
  if (item.IsFound()) return;
  item.SetFound();
  PlayFoundAnimations(item);
}

void PlayController::PlayFoundAnimations(HiddenItemController& item) {
  item.PlayFoundAnimation();
  listView->PlayFoundAnimation(item.ItemData());
  progressBar->UpdateCounter(FoundAmount());
}

void PlayController::OnLevelClick(Vec2 position) {
  if (IsGestureUnderWay() || IsGuided()) return;
  AudioController::instance()->PlayAudioDisable();
  Vibration::MissClick();
  // The penalty comes before the offer below, which checks whether this miss has used up the time.
  // A rule with a penalty needs a timer.
  if (rules.missPenaltySeconds > 0) timer->DecreaseTime(rules.missPenaltySeconds);
  GameObject& marker = errorClickPrefab.Instantiate(levelView->Object());
  // The marker is a child of the zoomed picture, so the inverse scale keeps its size on screen: at
  // a zoom of 2 it gets 0.5.
  marker.Rect().SetWorldPosition(position).SetScale(1 / rectScaler->Scale());
  if (rules.offersHintAfterMisses) OfferHintAfterMiss();
  events.ItemMissclick.Raise();
}

void PlayController::OfferHintAfterMiss() {
  // The miss that uses up the time leads to the result, with no offer left lying over it.
  if (++missClickCount < ConfigManager::MissClickCount() || (timer && timer->IsEnding())) return;
  if (AdsController::IsRewardedVideoAvailable() || HintBonusController::isFreeHintExist()) {
    popupManager->ShowById(Popup::MissClickPopup);
  }
}

// Hints

void PlayController::UseHint() {
  if (!isHintUnderWay && !hintPanel->IsShowed()) RequestHint();
}

void PlayController::PayForHint(std::optional<EventParameters> parameters, Action noVideo) {
  HintBonusController::UseBonus(Guard([this] { ShowHint(); }), std::move(parameters),
                                std::move(noVideo));
}

void PlayController::ShowHint() {
  // Stays set until the spotlight appears or no item is left, so UseHint turns down a second
  // request during the movement.
  isHintUnderWay = true;
  events.HintUsed.Raise();
  if (!rules.hintZoomsOutFirst || rectScaler->Scale() <= 1) return GoToHintedItem();
  // Touches are blocked during the zoom out, so that the player cannot work against it.
  uiBlocker->SetActive(true);
  rectScaler->DoReset(kHintMoveSeconds, Guard([this] {
                        uiBlocker->SetActive(false);
                        GoToHintedItem();
                      }));
}

void PlayController::GoToHintedItem() {
  // Takes the first unfound item in the level's order. With none left, the flag and the scroll are
  // released, or later hints would be refused.
  const auto next = std::ranges::find_if_not(itemControllers, &HiddenItemController::IsFound);
  if (next == itemControllers.end()) {
    isHintUnderWay = false;
    _scalableScroll->SetEnabled(true);
    return Log::Error("Nothing to hint!");
  }
  HiddenItemController& item = **next;
  // Even unzoomed, the picture is larger than the view on most screens.
  const Tween scroll = MoveToShowedItem(item);
  // Without a zoom the spotlight appears at once, while the scroll is still running.
  if (!rules.hintZoomsIn) return Spotlight(item);

  rectScaler->SetToMinScale();
  // Where the rules lock the scroll, HintItemClick turns it on again.
  _scalableScroll->SetEnabled(!rules.hintLocksScroll);
  Sequence(*this)
      .Append(rectScaler->ScaleTo(item.ItemView().Rect().WorldPosition(), kHintMoveSeconds))
      .Join(scroll)
      // A player who was quicker than the picture gets the hint for the next item.
      .OnComplete([this, &item] { item.IsFound() ? GoToHintedItem() : Spotlight(item); });
}

Tween PlayController::MoveToShowedItem(const HiddenItemController& item) {
  // The end is worked out at every step, since the picture may be zooming meanwhile.
  const auto step = [this, &item, start = std::optional<Vec2>()](float t) mutable {
    // The start is read at the first step, not when the tween is made, so the movement begins from
    // where the picture is by then.
    if (!start) start = _scalableScroll->NormalizedPosition();
    _scalableScroll->SetNormalizedPosition(Lerp(*start, ScrollPositionShowing(item), t));
  };
  return Tween::Progress(*this, kHintMoveSeconds, step);
}

// Along one axis, an item at 300 in a container of 1000 has a share of 300 / 1000 + 0.5 = 0.8.
// With a picture of 2000, a view of 1000 and an item of 100, the margin is 120, inView is 800 and
// the result (1600 - 800) / 1000 = 0.8. At a share of 0.95, inView is cut from 950 to 880, and
// 1.02 is clamped to 1.
Vec2 PlayController::ScrollPositionShowing(const HiddenItemController& item) const {
  const RectTransform& place = item.ItemView().Rect();
  const Vec2 share = place.AnchoredPosition() / levelView->ItemsContainer().Rect().Size() + 0.5f;
  const Vec2 picture = levelView->Rect().WorldBox().Size();
  const Vec2 view = _scalableScroll->Rect().WorldBox().Size();
  // The item lies in the view as it does in the picture, but clear of the edges that would cut it.
  const Vec2 margin = glm::min(place.WorldBox().Size() * kHintMarginItems, view / 2.f);
  const Vec2 inView = glm::clamp(share * view, margin, view - margin);
  // The floor of 1 avoids dividing by zero when the picture is no larger than the view.
  return glm::clamp((share * picture - inView) / glm::max(picture - view, 1.f), 0.f, 1.f);
}

void PlayController::Spotlight(HiddenItemController& item) {
  // From here on, the shown panel is what makes UseHint refuse another hint.
  isHintUnderWay = false;
  hintPanel->Show(item, rules.spotlightSize);
}

void PlayController::HintItemClick(HiddenItemController& item) {
  hintPanel->Hide();
  _scalableScroll->SetEnabled(true);
  ItemClick(item);
}

// Winning

void PlayController::Skip() {
  MarkAllFound();
  Win();
}

// Adds each remaining item to the player's total, but raises no ItemFound and plays no animation.
// Items already found are skipped, so none is counted twice.
void PlayController::MarkAllFound() {
  for (const auto& item : itemControllers) {
    if (item->IsFound()) continue;
    item->SetFound();
    CountClickedItems();
  }
}

// Stops the clock, lets the effect run for its full time, then removes the blocker and asks for
// the ad. The result follows from the ad's callback.
void PlayController::Win() {
  PauseGame(false);
  const Sequence effect = PlayWinEffect();
  DelayCall::Run(*this, kWinEffectSeconds, [this, effect] {
    effect.Kill();
    uiBlocker->SetActive(false);
    AdsManager::ShowInterTimeInterval(rules.winInterstitial, Guard([this] {
                                        events.ShowRateUs.Raise();
                                        RaiseAllFound();
                                      }));
  });
}

Sequence PlayController::PlayWinEffect() {
  // Set at the start of the effect, so that an ad or popup closing meanwhile does not resume play.
  isGameOver = true;
  uiBlocker->SetActive(true);
  const auto showConfetti = [this](bool shown) {
    _topConfetti->SetActive(shown);
    _bottomConfetti->SetActive(shown);
  };
  // Switched off first, so that the confetti starts anew once the screen has dimmed.
  showConfetti(false);
  blackBg->SetAlpha(0);
  blackBg->Object().SetActive(true);
  return Sequence(*this)
      .Append(UIExtensitons::DOFade(*blackBg, kWinDimAlpha, kWinDimSeconds))
      .AppendCallback([=] { showConfetti(true); });
}

void PlayController::RaiseAllFound() {
  // The exchange sets the flag before raising and returns its old value, so a second call, from
  // the ad or from its callback, does nothing.
  if (!std::exchange(isAllFound, true)) events.AllFound.Raise();
}

}  // namespace lookwell
