/*
 * Drives the UI layer end to end: popups, the back key, the transition curtain, audio, red dots,
 * the pager and the rate prompt. Tests build small scenes out of GameObjects, advance them by
 * frames or simulated seconds, and judge the outcome from recorded callbacks, object state or
 * fakes. The controllers are largely reached through static calls or Instance(), so every test
 * constructs its own TestApplication before touching them. Several tests are one long sequence in
 * which a step relies on the state left by the step before.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/objects/template.h"
#include "engine/resources.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "engine/widgets/animator.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/linear_layout.h"
#include "engine/widgets/scroll_view.h"
#include "platform/device.h"
#include "platform/native_ui/review_service.h"
#include "platform/platform.h"
#include "support/temporary_folder.h"
#include "support/test_application.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/audio_fon_controller.h"
#include "ui/native/android_native_ui.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/native_back_button_manager.h"
#include "ui/red_dots/red_dot_notification_manager.h"
#include "ui/transition_screen.h"
#include "ui/widgets/page_horizontal_scroll.h"

namespace lookwell {
namespace {

using testing::ElementsAre;
using Popup = PopupManager::ActualPopup;

TEST(Popups, TheCurrentIdIsForgottenWhenAnyPopupHides) {
  TestApplication app;
  auto& manager = GameObject::Create("popups").Add<PopupManager>();
  for (Popup id : {Popup::SettingsPopup, Popup::ExitPopup}) {
    auto& popup = GameObject::Create("popup").Add<BasePopup>();
    popup.popupId = id;
    // Starting inactive makes the later IsActive check prove that ShowById switched the popup on.
    popup.Object().SetActive(false);
    manager.basePopups.push_back(popup);
  }
  // The calls below have to get through a list that also holds a default-constructed entry.
  manager.basePopups.emplace_back();
  manager.ShowById(Popup::SettingsPopup);
  manager.ShowExitGamePopup();
  EXPECT_EQ(manager.actualPopup, Popup::ExitPopup);
  manager.HideById(Popup::ExitPopup);
  // Hiding resets the id to None instead of going back to SettingsPopup, which is still on screen.
  // None therefore doesn't mean that nothing is open, and CloseAll can't rely on the id alone.
  EXPECT_EQ(manager.actualPopup, Popup::None);
  EXPECT_TRUE(manager.basePopups[0]->IsActive());
  manager.CloseAll();
  EXPECT_FALSE(manager.basePopups[0]->IsActive());
}

TEST(BackKey, ReachesThePopupManagerBeforeTheWatcher) {
  TestApplication app;
  std::vector<std::string> calls;
  auto& watcher = NativeBackButtonManager::Instance();
  // The watcher subscribes before the popup manager even exists, so the expected order can't come
  // from the order of subscription.
  watcher.OnBackButtonClicked.Subscribe(watcher, [&] { calls.push_back("watcher"); });
  auto& manager = GameObject::Create("popups").Add<PopupManager>();
  manager.OnBackClick.Subscribe(manager, [&] { calls.push_back("popups"); });
  Input::KeyDown(Key::P);
  app.Press(Key::Escape);
  app.RunFrames();
  EXPECT_THAT(calls, ElementsAre("popups", "watcher"));
  EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
}

TransitionScreen& BuildPlainCurtain(GameObject& parent) {
  GameObject& canvas = parent.AddChild("curtain");
  auto& curtain = canvas.Add<TransitionScreen>();
  curtain.canvas = canvas;
  curtain.background = curtain.watch = canvas.Add<Image>();
  curtain.watchAnimator = canvas.Add<Animator>([](GameObject&, float) {});
  curtain.loading = canvas.AddChild("loading").Add<CanvasGroup>();
  return curtain;
}

TEST(Curtain, JoinsAFadeInTheSameDirectionAndCutsOffTheOpposite) {
  TestApplication app;
  Resources::Register(TransitionScreen::kResourceName,
                      Template<TransitionScreen>(BuildPlainCurtain));
  TransitionScreen::Init();
  std::vector<std::string> calls;
  // The name is captured by value because the parameter is gone by the time the callback runs;
  // calls outlives the callbacks and is captured by reference.
  const auto note = [&](std::string name) -> Action {
    return [&, name] { calls.push_back(name); };
  };

  // Both requests share one fade. The joined one has no extra frames to wait, so it reports first
  // although it was made second.
  TransitionScreen::DoShow(note("two frames later"), 2);
  TransitionScreen::DoShow(note("joined"));
  app.RunSeconds(0.5);
  // The curtain is already up, so this callback comes before "hidden" despite its delay of 2, and
  // the Transition after it is refused: neither callback runs and one message is logged.
  TransitionScreen::DoShow(note("at once"), 2);
  TransitionScreen::Transition(note("refused"), note("refused"));
  // Each reversal drops the callback of the fade it interrupts, so of these three calls just the
  // last reports.
  TransitionScreen::DoHide(note("cut off"));
  TransitionScreen::DoShow(note("cut off"));
  TransitionScreen::DoHide(note("hidden"));
  app.RunSeconds(0.5);
  EXPECT_FALSE(TransitionScreen::IsVisible());
  TransitionScreen::Transition(note("middle"), note("complete"));
  app.RunSeconds(0.5);
  EXPECT_THAT(calls,
              ElementsAre("joined", "two frames later", "at once", "hidden", "middle", "complete"));
  EXPECT_EQ(app.LogCount("Transition already in progress"), 1);
}

TEST(Audio, AsksTheSwitchesEachTimeAndKeepsOneMusicPlayer) {
  TestApplication app;
  bool isOn = false;
  // Clicking before Init and before any controller exists must do nothing.
  AudioController::ButtonClick();
  // The switch is captured by reference, so flipping isOn later takes effect without another Init.
  // Of the three clicks, only the last one sounds.
  AudioController::Init([&] { return isOn; });
  GameObject::Create("effects").Add<AudioController>().audioSound.buttonClick = {"click.wav"};
  AudioController::ButtonClick();
  isOn = true;
  AudioController::ButtonClick();
  EXPECT_THAT(app.audio->effects, ElementsAre("click"));

  // Each pass brings its own player, as loading a scene twice would. The count of one music start
  // at the end shows that the second player didn't start the track again.
  for (int scene = 0; scene < 2; ++scene) {
    GameObject& player = GameObject::Create("music");
    player.Add<AudioSource>();
    player.Add<AudioFonController>();
    app.RunFrames();
  }
  AudioFonController::instance()->PauseMusic();
  // Resuming the application must not undo an explicit PauseMusic.
  app->SetPaused(true);
  app->SetPaused(false);
  EXPECT_FALSE(app.audio->isMusicAudible);
  AudioFonController::instance()->PlayMusic();
  EXPECT_TRUE(app.audio->isMusicAudible);
  EXPECT_EQ(app.audio->musicStarts, 1);
}

TEST(RedDots, ComeBackAfterADayUnlessRemovedForGood) {
  // Declared before the application so that it is destroyed after it, and the data folder exists
  // for as long as the application does.
  const TemporaryFolder folder;
  TestApplication app;
  Device::Current().dataFolder = folder.Path();
  auto& dot = GameObject::Create("dot").Add<RedDot>();
  auto& manager = GameObject::Create("dots").Add<RedDotNotificationManager>();
  manager.dots = {dot};
  const DateTime start(2026, 3, 14);
  // Hours count from the fixed start, not from the previous call, so the clock can also jump
  // backwards.
  const auto isShownAfterHours = [&](int hours) {
    Clock::SetVirtual(start.AddSeconds(hours * 3600));
    manager.SetDotsUI();
    return dot.IsActive();
  };

  // A timer value that can't be read as a time leaves the dot visible.
  dot.SetLastTimerValue("12 o'clock");
  EXPECT_TRUE(isShownAfterHours(0));
  manager.ClickDot(dot.id);
  EXPECT_FALSE(isShownAfterHours(23));
  // With the click at hour 0, hour -48 gives a negative elapsed time, which counts as less than a
  // day. Comparing absolute distance would wrongly show the dot here.
  EXPECT_FALSE(isShownAfterHours(-48));
  EXPECT_TRUE(isShownAfterHours(25));
  manager.HideForever(dot.id);
  // This click at hour 25 must not replace the permanent removal with an ordinary timer: hour 100
  // is 75 hours later, yet the dot stays hidden.
  manager.ClickDot(dot.id);
  EXPECT_FALSE(isShownAfterHours(100));
}

TEST(Pager, GlidesOntoAPageAndStopsAtTheLast) {
  TestApplication app;
  GameObject& view = GameObject::Create("view");
  view.Rect().Place(Anchor::kCenter, {0, 0}, {600, 600});
  GameObject& content = view.AddChild("content");
  content.Add<LinearLayout>().fitsContent = true;
  // Pages are as wide as the view, so an offset of 0 means that the page lies exactly over it.
  for (int i = 0; i < 3; ++i) content.AddChild("page").Rect().SetSizeDelta({600, 600});
  view.Add<ScrollView>().content = content;
  auto& pager = view.Add<PageHorizontalScroll>();
  const auto offsetOf = [&](int page) { return content.Child(page).Rect().WorldPosition().x; };
  EXPECT_EQ(offsetOf(0), 0);

  pager.MoveToRight();
  // After 22 frames the page is still more than 10 units away, and the next frame puts it exactly
  // at 0, so the glide ends in a snap.
  app.RunFrames(22);
  EXPECT_GT(offsetOf(1), 10);
  app.RunFrames();
  EXPECT_EQ(offsetOf(1), 0);
  // Three pages have indices 0 to 2, so a request for 7 is clamped to 2.
  pager.MoveToPage(7, true);
  EXPECT_EQ(pager.CurrentPage(), 2);
}

TEST(RatePrompt, IsOfferedOnceARunAtItsLevelEvenWhenTheRequestFails) {
  struct FailingReviews : ReviewService {
    Task<std::optional<ReviewTicket>> RequestReview() override {
      ++requests;
      co_return std::nullopt;
    }
    // Throws so that launching without a ticket can't go unnoticed.
    Task<> LaunchReview(ReviewTicket) override { throw std::logic_error("There is no ticket"); }
    int requests = 0;
  };
  TestApplication app;
  const auto reviews = std::make_shared<FailingReviews>();
  Platform::Provide<ReviewService>(reviews);
  bool offered = false;
  // The getter and the setter share one local flag, which is how an offer is remembered between
  // calls.
  NativeUIManager::ConnectRatePrompt(
      {[] { return 5; }, [] { return 5; }, [&] { return offered; }, [&] { offered = true; }});
  auto& native = AndroidNativeUI::Instance();
  native.ShowRateUsDialog(4);
  EXPECT_EQ(reviews->requests, 0);
  // Level 4 asked for nothing. Of the next two calls just one may reach the service, even though
  // its request yields no ticket, and the plain dialog adds none.
  native.ShowRateUsDialog();
  native.ShowRateUsDialog(5);
  native.ShowNativeDialog("Dropped", "This device has no dialogs");
  EXPECT_EQ(reviews->requests, 1);
}

}  // namespace
}  // namespace lookwell
