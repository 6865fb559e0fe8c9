/*
 * Puts a web view, mail links, back listeners, a pager and small components on top of the running
 * menu and checks them by what the screen shows, what the game opens and what state is left. The
 * fixture starts the game in its constructor, so every test begins with a loaded scene. Some
 * checks keep a Handle and test it later: it turns false once its object is gone.
 */
#include <gmock/gmock.h>

#include "data/save/data_controller.h"
#include "desktop/stand_ins/drawn_web_views.h"
#include "engine/objects/template.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/settings/app_settings.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/spare/web_view_panel.h"
#include "shell/debug/spare/debug_level_panel.h"
#include "shell/debug/spare/debug_reset_button.h"
#include "shell/debug/spare/demo.h"
#include "shell/debug/spare/test_button.h"
#include "shell/links/mail_sender.h"
#include "shell/menu/native_back_button_listener.h"
#include "shell/spare/button_controller.h"
#include "shell/spare/destroy_obj_delay.h"
#include "shell/spare/good_job_lang.h"
#include "shell/spare/local_text.h"
#include "shell/spare/update_text.h"
#include "shell/start_up/loading_game_controller.h"
#include "support/journey.h"

namespace lookwell {
namespace {

// The shell's components that no scene holds, each put on top of the running menu.
class SpareShell : public Journey {
 protected:
  SpareShell() { StartAtLevel(2); }
};

TEST_F(SpareShell, TheWebViewKeepsOnePageBelowItsBandUntilClosed) {
  WebView& view = Template<WebView>(BuildWebView).Instantiate();
  const std::string page = Platform::Get<AppSettings>().probeUrls.front();
  view.Show(page, kWebViewBandHeight);
  EXPECT_EQ(WebView::Progress(), 0);
  // Shown again while open: the second address loads in the same view, and one step back must undo
  // it and leave nothing further to go back to.
  view.Show(page + "?second", kWebViewBandHeight);
  WaitUntil("the page", [] { return WebView::Progress() == 100; });
  EXPECT_TRUE(Shows("?second"));
  WebView::Back();
  EXPECT_FALSE(Shows("?second") || WebView::CanGoBack());

  Tap("CloseBtn");
  EXPECT_FALSE(WebView::isEnabled() || Shows(page));
  EXPECT_TRUE(CanTap("ButtonPlay"));

  // The service is told to fail before the view is shown. The error is logged once, and the close
  // button still has to be there so that the player can leave.
  dynamic_cast<DrawnWebViews&>(Platform::Get<WebViewService>()).failsToCreate = true;
  view.Show(page, 0);
  EXPECT_EQ(LogCount("Show WebView error"), 1);
  EXPECT_TRUE(CanTap("CloseBtn"));
}

TEST_F(SpareShell, MailLinksEscapeTheirTexts) {
  GameObject& form = GameObject::Create("form");
  const auto field = [&](const char* text) {
    auto& input = form.Add<InputField>();
    input.SetText(text);
    return &input;
  };
  auto& demo = form.Add<Demo>();
  demo.Email = field("a@example.com");
  // Left as it is, the & would end the subject and add a cc field to the link; escaped, the text
  // reads x%26cc%3Db. The ü of the body becomes %C3%BC, its two bytes in UTF-8.
  demo.Subject = field("x&cc=b");
  demo.Body = field("1 + ü");
  demo.SendMail();
  // Without an address nothing opens, so the list below holds two links for three calls.
  MailSender::OpenMailApp("", "no", "address");
  MailSender::OpenMailApp("a@example.com", "", "a b");
  EXPECT_THAT(Game().OpenedLinks(),
              testing::ElementsAre("mailto: a@example.com?subject=x%26cc%3Db&body=1%20%2B%20%C3%BC",
                                   "mailto:a@example.com?subject=&body=a%20b"));
}

TEST_F(SpareShell, ABackListenerActsOnceForEachEnabling) {
  std::string heard;
  const auto listen = [&](char name) -> NativeBackButtonListener& {
    auto& listener = GameObject::Create("screen").Add<NativeBackButtonListener>();
    listener.SimulatedAction.Subscribe(listener, [&heard, name] { heard += name; });
    return listener;
  };
  auto& a = listen('a');
  auto& b = listen('b');
  Back();
  Back();
  EXPECT_EQ(heard, "ab");

  // Off and on again arms both; then b silences the others, so the next press adds just one letter
  // and "ab" becomes "abb".
  for (auto* listener : {&a, &b}) {
    listener->Object().SetActive(false);
    listener->Object().SetActive(true);
  }
  b.DeactivateOtherListeners();
  Back();
  EXPECT_EQ(heard, "abb");

  const Handle<Component> inOldScene = a;
  DataController::Data().isStartBonusLevel = true;
  NativeBackButtonListener::LoadMainSceneFromDailyChallenge();
  Game().RunFrames(1);
  EXPECT_FALSE(inOldScene || DataController::Data().isStartBonusLevel);
}

TEST_F(SpareShell, ThePagerTurnsOnLongSwipesAndStopsAtItsEnds) {
  GameObject& area = kit::Blocker(World::Current().SceneRoot(), "pager").Object();
  const auto page = [&](float left) {
    // Left and right shift by the same amount, so each page keeps the area's width and merely lies
    // further to the right.
    return &kit::Group(area, "page", kit::Fill({.left = left, .right = -left}));
  };
  auto& pager = area.Add<TestButton>();
  pager.scrolpanel1 = page(0);
  pager.scrolpanel2 = page(1080);
  pager.scrolpanel3 = page(2160);
  // Each swipe starts from the page the last one left. Moves of 60 and 100 are too short to turn;
  // 300 to the right on the first page and to the left on the last change nothing.
  const std::pair<float, int> swipes[] = {{300, 0},  {-60, 0},  {-100, 0}, {-300, 1},
                                          {-300, 2}, {-300, 2}, {300, 1}};
  for (const auto& [distance, shown] : swipes) {
    Drag({540, 900}, {540 + distance, 900});
    Wait(0.6);
    EXPECT_EQ(TestButton::numberScreen(), shown) << distance;
    EXPECT_EQ(pager.scrolpanel1->Rect().AnchoredPosition().x, -1080 * shown) << distance;
  }
}

TEST_F(SpareShell, SmallComponentsRunTheirHooks) {
  Text& text = kit::Label(World::Current().SceneRoot(), "text", "kept", 40, Color::White());
  EXPECT_EQ(text.Object().Add<LocalizationText>().text->GetText(), "kept");
  text.Object().Add<UpdateText>();
  EXPECT_EQ(text.GetText(), " ");
  for (int i = 0; i < 9; ++i) text.Object().Add<UpdateText>();
  EXPECT_EQ(UpdateText::levelStartGame(), 7);
  auto& levelPanel = text.Object().Add<DebugLevelPanel>();
  levelPanel.labelDebug = text;
  levelPanel.SetLevelInfo({.Number = 7});
  EXPECT_THAT(text.GetText(), testing::StartsWith("7. content/"));
  text.Object().Add<GoodJobLang>().LoadScene();
  auto& first = text.Object().Add<ButtonController>();
  text.Object().Add<ButtonController>();
  EXPECT_EQ(ButtonController::instance().Get(), &first);

  const Handle<Component> second = GameObject::Create("second").Add<LoadingGameController>();
  const Handle<DebugResetButton> reset = GameObject::Create("reset").Add<DebugResetButton>();
  reset->ResetData();
  EXPECT_EQ(DataController::Data().LevelNumber(), 1);
  const Handle<DestroyObjDelay> delayed = GameObject::Create("delayed").Add<DestroyObjDelay>();
  // Set before a frame runs. The object must still live at 0.9 seconds and be gone at 1.1.
  delayed->delay = 1;
  Wait(0.9);
  EXPECT_FALSE(second || reset);
  EXPECT_TRUE(delayed && LoadingGameController::Instance());
  Wait(0.2);
  EXPECT_FALSE(delayed);
}

}  // namespace
}  // namespace lookwell
