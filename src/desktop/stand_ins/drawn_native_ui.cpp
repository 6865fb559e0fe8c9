/*
 * Builds the phone's alerts, toasts and review prompt out of the game's own interface kit, under
 * the persistent root. The alert and the prompt share ModalSheet, which supplies the blocker, the
 * card and the ways to close, and each fills the body it returns. Closing means destroying the
 * overlay, and the review task takes that as its sign to finish.
 */
#include "desktop/stand_ins/drawn_native_ui.h"

#include "engine/application.h"
#include "engine/input/input.h"
#include "foundation/delay_call.h"
#include "localization/texts.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/pictures.h"

namespace lookwell {
namespace {

constexpr float kToastSeconds = 2;
constexpr int kReviewStars = 5;
constexpr Color kSystemInk = Color::Rgb(40, 44, 52);

GameObject& Overlay(std::string name) {
  GameObject& overlay = kit::Group(World::Current().PersistentRoot(), std::move(name));
  overlay.SetSortingOrder(theme::kNativeUiOrder);
  return overlay;
}

// Both references are good only until the overlay is destroyed, so code that runs later must not
// use them without knowing that it still exists.
struct Sheet {
  GameObject& overlay;
  // Between the title and the button.
  GameObject& body;
};

// Plain white, unlike the game's own popups, since it stands for the operating system.
Sheet ModalSheet(const std::string& title, const std::string& button) {
  GameObject& overlay = Overlay("NativeDialog");
  kit::Blocker(overlay, "dim", theme::kDim);
  GameObject& card =
      kit::Shape(overlay, "card", theme::kWhite, 48, kit::Sized({860, 620})).Object();
  kit::PopIn(card);
  kit::Label(card, "title", title, theme::kHeadingSize, kSystemInk, kit::Top(120, 36, 48));
  GameObject& body = kit::Group(card, "body", kit::Fill({56, 164, 56, 200}));

  const Action close = [&overlay] { overlay.Destroy(); };
  kit::MakeButton(card, "dialogOk", {.tone = theme::kBlue, .text = button},
                  kit::At(Anchor::kBottom, {0, 112}, {420, 132}))
      .button.Clicked.Subscribe(overlay, close);
  // Escape and Enter do the same as the button; other keys have no effect here.
  Input::CaptureKeys(overlay, [close](Key key) {
    if (key == Key::Escape || key == Key::Enter) close();
  });
  return {overlay, body};
}

}  // namespace

void DrawnNativeUi::ShowDialog(const std::string& title, const std::string& message,
                               const std::string& button) {
  const Sheet sheet = ModalSheet(title, button);
  kit::Label(sheet.body, "message", message, theme::kBodySize, kSystemInk);
  // As the phone's alert does, so that a level pauses behind it.
  Application::TakeFocus(sheet.overlay);
}

void DrawnNativeUi::ShowToast(const std::string& text) {
  // Only one toast shows at a time: a new one replaces the old at once instead of waiting out its
  // time.
  if (toast) toast->Destroy();
  GameObject& overlay = Overlay("Toast");
  GameObject& pill = kit::Shape(overlay, "pill", kSystemInk, kit::kRound,
                                kit::At(Anchor::kBottom, {0, 320}, {860, 130}))
                         .Object();
  kit::Label(pill, "text", text, theme::kSmallSize, theme::kWhite, kit::Fill({56, 8, 56, 8}));
  // The delay is tied to the overlay because the lambda holds a plain reference, which must not be
  // used after a newer toast has destroyed its object.
  DelayCall::Run(overlay, kToastSeconds, [&overlay] { overlay.Destroy(); });
  toast = overlay;
}

Task<std::optional<ReviewTicket>> DrawnNativeUi::RequestReview() {
  TaskSource<std::optional<ReviewTicket>> answer;
  // The result is set before the task is handed out, so the caller never waits. An empty optional
  // stands for a failed request.
  answer.TrySetResult(failsReviewRequests ? std::nullopt : std::optional(ReviewTicket{"local"}));
  return answer.GetTask();
}

Task<> DrawnNativeUi::LaunchReview(ReviewTicket) {
  const Sheet sheet = ModalSheet(Texts::Rateus_enjoying(), Texts::Button_ok());
  GameObject& stars = kit::Row(sheet.body, "stars", 16);
  // As on the phone, tapping a star answers the prompt and ends it.
  for (int i = 0; i < kReviewStars; ++i) {
    Image& star = kit::Icon(stars, "reviewStar", "star", kit::Sized({124, 124}));
    star.SetRaycastTarget(true);
    // Every star does the same, and the number tapped is not reported. The capture refers to the
    // overlay itself rather than to the local sheet.
    star.Object().Add<PushButton>().Clicked.Subscribe(
        sheet.overlay, [&overlay = sheet.overlay] { overlay.Destroy(); });
  }
  // Watches a token instead of the overlay, which is gone by the time the answer matters. The
  // button, the keys and the stars all end the wait this way.
  const Wait closed = Until([shown = sheet.overlay.Token()] { return !shown.IsAlive(); });
  co_await closed;
}

}  // namespace lookwell
