/*
 * Moves a strip of items leftwards across the screen and ends the level when it reaches its end
 * position. Movement needs three things at once: the game has started, NeedMove is set and the
 * pause panel is closed. The play controller switches NeedMove through its StateChanged event.
 * Reaching the end stops play and raises EndReached, after which extra time can pull the strip
 * back. The button handlers below change settings, save and lead on to the main scene or the next
 * level.
 */
#include "bonus/classic/bonus_level_game_controller.h"

#include "ads/ads_manager.h"
#include "ads/um_ads_controller.h"
#include "analytics/analytics_events.h"
#include "bonus/classic/bonus_game_controller.h"
#include "bonus/classic/bonus_level_game_screen.h"
#include "data/backend/internet_connection_controller.h"
#include "data/save/data_controller.h"
#include "engine/time/time.h"
#include "engine/widgets/image.h"
#include "play/flow/level_controller.h"
#include "play/flow/level_flow.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/audio_fon_controller.h"
#include "ui/native/android_native_ui.h"

namespace lookwell {
namespace {

// Kept for the process rather than in the component, so that others can reach the strip and
// subscribe to its event without holding a handle to it.
struct StripState {
  Handle<BonusLevelGameController> instance;
  Event<> loadMainScene;
};

}  // namespace

Handle<BonusLevelGameController> BonusLevelGameController::instance() {
  return ProcessState<StripState>().instance;
}

Event<>& BonusLevelGameController::LoadMainSceneEvent() {
  return ProcessState<StripState>().loadMainScene;
}

// The strip

void BonusLevelGameController::OnCreate() {
  if (!instance()) ProcessState<StripState>().instance = *this;
  BonusGameController::StateChanged().Subscribe(*this, [this](bool state) { NeedMove = state; });
  DataController::Data().countStar = 0;
  // The authored numbers assume a start at startValue, so end and speed are scaled to where the
  // strip really stands. With startValue 1000, endValueI 200, speed 10 and a real start at 1500,
  // the scale is 1.5: the end becomes 300 and the speed 15, and the trip still takes 80 seconds.
  // This must be worked out before the strip moves.
  const float scale = Position() / startValue;
  endValue = endValueI * scale;
  speed *= scale;
}

void BonusLevelGameController::StartGame() {
  isStartedGame = true;
  // With the pause panel open the strip is left waiting, and a later StateChanged sets it going.
  if (!DataController::Data().isShowPanelPause) NeedMove = true;
}

void BonusLevelGameController::OnStep() {
  if (!isStartedGame || !NeedMove || DataController::Data().isShowPanelPause) return;
  MoveBy(-speed * Time::Delta());
  // The position falls as the strip moves left, hence the test for at or below the end. The flag
  // keeps the loss from being announced again on the next step.
  if (Position() <= endValue && !finishBonusLevel) ShowBonusLoosePopup();
}

void BonusLevelGameController::ShowBonusLoosePopup() {
  auto& play = static_cast<BonusGameController&>(*screenManager->GameScreen->controller);
  // A level already ended, by a skip for instance, is not lost a second time.
  if (play.IsGameOver()) return;
  finishBonusLevel = true;
  play.EndGame();
  if (const auto music = AudioFonController::instance()) music->PauseMusic();
  DataController::Data().isShowPanelLevelCompleate = true;
  // Raised last, when play has stopped and the flags are set, so that listeners see the finished
  // state.
  EndReached.Raise();
}

// Pulls the strip back by the distance it covers in the extra seconds, but only if it would
// otherwise reach the end within them. Say speed is 10, the extra time 30 seconds and the end 300:
// a strip at 300 goes back to 600, while one at 700 has 40 seconds left and stays.
void BonusLevelGameController::MoveContainerAfterRW() {
  finishBonusLevel = false;
  DataController::Data().isShowPanelLevelCompleate = false;
  const float step = speed * LevelFlow::kExtraSeconds;
  if (Position() - step <= endValue) MoveBy(step);
}

void BonusLevelGameController::OnDestroy() {
  // The flag lives in the shared data and outlasts this scene, so it is cleared here in case the
  // level was left with it set.
  DataController::Data().isShowPanelLevelCompleate = false;
  // Nothing in the next scene would start the music again.
  if (const auto music = AudioFonController::instance(); music && finishBonusLevel)
    music->PlayMusic();
}

float BonusLevelGameController::Position() const { return Container->Rect().AnchoredPosition().x; }

void BonusLevelGameController::MoveBy(float distance) {
  Container->Rect().SetAnchoredPosition(Container->Rect().AnchoredPosition() + Vec2(distance, 0));
}

// Buttons

void BonusLevelGameController::SoundsOnOff() {
  // The click comes before the switch, and so still falls under the old setting.
  AudioController::ButtonClick();
  GameSaveData& data = DataController::Data();
  data.SetIsSounds(!data.IsSounds());
  buttonsSounds->SetSprite(data.IsSounds() ? buttonsSoundsOn : buttonsSoundsOff);
}

void BonusLevelGameController::MusicOnOff() {
  AudioController::ButtonClick();
  GameSaveData& data = DataController::Data();
  data.SetIsMusic(!data.IsMusic());
  buttonMusic->SetSprite(data.IsMusic() ? buttonsMusicOn : buttonsMusicOff);
  // The setting changes even when no music controller exists; there is then nothing to play or
  // stop.
  if (const auto music = AudioFonController::instance())
    data.IsMusic() ? music->PlayMusic() : music->StopMusic();
}

// The bonus flag is cleared before saving, so that the save already says the bonus level is over.
void BonusLevelGameController::SaveSettings() {
  AudioController::ButtonClick();
  DataController::Data().isStartBonusLevel = false;
  DataController::SaveData(true);
}

void BonusLevelGameController::LoadMainScene() {
  SaveSettings();
  LoadMainSceneEvent().Raise();
}

void BonusLevelGameController::TryAgain() {
  UMAdsController::instance()->ShowRewartedVideoBonusLevel();
}

// Saves first, so that progress is kept even when the player goes no further. Without a connection
// a dialog appears and the level stays; after the last level nothing more happens. Otherwise the
// next level is opened from the callback given to the interstitial, not directly.
void BonusLevelGameController::LoadNextLevel() {
  SaveSettings();
  if (!InternetConnectionController::Instance().internetConnected) {
    const UMAdsController& ads = *UMAdsController::instance();
    NativeUIManager::Instance().ShowNativeDialog(ads.titleNoInternet, ads.messageNoInternet);
    return AnalyticsEvents::EventNoInternet();
  }
  if (LevelController::Instance().isLastLevel()) return;
  AudioController::ButtonClick();
  AdsManager::ShowInter(InterstitialReason::StartBonus,
                        [] { LevelController::Instance().ShowNextLevel(); });
}

}  // namespace lookwell
