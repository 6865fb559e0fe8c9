/*
 * Builds the menu's settings popup, its exit question and the rating prompt that the settings
 * open. BuildQuestion is the shared shape, a frame with an icon, a text and two answers; the exit
 * popup uses it once and the rating prompt twice, for its two steps. The settings and exit popups
 * are made with the scene, while the prompt is made anew for each tap on the rating entry. While
 * it exists, StandsInFor keeps the settings panel hidden.
 */
#include "scenes/menu/menu_popups.h"

#include "data/cloud/save_progress.h"
#include "engine/objects/template.h"
#include "localization/keys.h"
#include "play/popups/sounds_panel.h"
#include "scenes/common/sounds_panel.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/popup_frame.h"
#include "shell/menu/rate_us_popup.h"
#include "ui/audio/on_click.h"

namespace lookwell {
namespace {

constexpr Vec2 kEntrySize{kit::kPopupContentWidth, 132};
constexpr Vec2 kAnswerSize{364, 150};

// Hides another object for as long as its own exists.
class StandsInFor : public Component {
 public:
  explicit StandsInFor(GameObject& other) : other(other) {}

 private:
  void OnCreate() override { other->SetActive(false); }
  // When the whole settings popup is destroyed, the other object may go first, so the handle is
  // checked before it is used.
  void OnDestroy() override {
    if (other) other->SetActive(true);
  }

  // A handle rather than a reference, because it can tell that its object is gone.
  Handle<GameObject> other;
};

struct Question {
  std::string name;
  std::string titleKey;
  std::string icon;
  std::string textKey;
};

struct Answer {
  std::string name;
  std::string key;
  theme::Tone tone;
};

struct QuestionParts {
  GameObject& root;
  Handle<PushButton> no;
  Handle<PushButton> yes;
};

// Adds no component to the frame: the caller gets the root and both buttons, and decides what runs
// the question.
QuestionParts BuildQuestion(GameObject& parent, const Question& question, const Answer& no,
                            const Answer& yes) {
  const auto frame = kit::PopupFrame(parent, question.name, {.titleKey = question.titleKey});
  kit::PopupIcon(frame, question.icon);
  kit::Paragraph(frame, "question", question.textKey, 2).SetFontSize(theme::kButtonTextSize);
  GameObject& answers = kit::PopupRow(frame, "answers", kAnswerSize.y);
  // Both answers get the same size and text size, so they differ only in name, text and tone.
  const auto button = [&](const Answer& answer) {
    const kit::ButtonLook look{
        .tone = answer.tone, .key = answer.key, .textSize = theme::kBodySize};
    const auto parts = kit::MakeButton(answers, answer.name, look, kit::Sized(kAnswerSize));
    parts.label->SetWraps(false);
    return parts;
  };
  // Braces fix the order from left to right, so the "no" button enters the row before "yes". As
  // arguments of an ordinary call the two could be built in either order.
  return {frame.root, button(no), button(yes)};
}

// The component sits on a plain group above two complete frames, so one object holds both steps
// and destroying it removes both. OnHide belongs to the BasePopup class and not to one popup, so
// the subscription below is not limited to the settings: whichever popup raises it ends the
// prompt.
RateUsPopup& BuildRatePopup(GameObject& parent) {
  GameObject& root = kit::Group(parent, "RateUsPopup");
  auto& popup = root.Add<RateUsPopup>();
  const auto enjoy =
      BuildQuestion(root, {"goContainer1", Keys::texts_ratereview, "heart", Keys::rateus_enjoying},
                    {"buttonNotEnjoy", Keys::rateus_noReally, theme::kBlue},
                    {"buttonEnjoy", Keys::rateus_yes, theme::kGreen});
  popup.goContainer1 = enjoy.root;
  popup.buttonNotEnjoy = enjoy.no;
  popup.buttonEnjoy = enjoy.yes;
  const auto rate = BuildQuestion(
      root, {"goContainer2", Keys::texts_ratereview, "star", Keys::rateus_howAboutRate},
      {"buttonNotRate", Keys::rateus_noThanks, theme::kBlue},
      {"buttonRate", Keys::rateus_sure, theme::kGreen});
  popup.goContainer2 = rate.root;
  popup.buttonNotRate = rate.no;
  popup.buttonRate = rate.yes;
  // It goes with the settings when the back key closes them.
  BasePopup::OnHide().Subscribe(root, [&root] { root.Destroy(); });
  return popup;
}

}  // namespace

SettingsPopup& BuildSettingsPopup(GameObject& parent) {
  const auto frame = kit::PopupFrame(parent, "SettingsPopup", {.titleKey = Keys::label_settings});
  auto& popup = frame.root.Add<SettingsPopup>();
  popup.popupId = PopupManager::ActualPopup::SettingsPopup;
  popup.buttonClose = kit::CloseButton(frame, "buttonClose");
  popup.sounds = BuildSoundsPanel(frame.content);

  // Makes one full-width row of the list. It captures by reference, which is fine because it is
  // only called inside this function.
  const auto entry = [&](const char* name, const char* icon, const std::string& key,
                         theme::Tone tone = theme::kPlain) {
    const kit::ButtonLook look{
        .tone = tone, .icon = icon, .key = key, .textSize = theme::kBodySize};
    return kit::MakeButton(frame.content, name, look, kit::Sized(kEntrySize));
  };
  // The component goes on the button's own object, and the popup keeps the component instead of
  // the button.
  popup.saveProgress = entry("saveProgress", "cloud", Keys::button_saveProgress, theme::kGreen)
                           .button.Object()
                           .Add<SaveProgress>();
  popup.buttonMoreGames = entry("buttonMoreGames", "gamepad", Keys::crosspromo_label_moreGames);
  // The frame is captured by value, because the handler runs long after this function has
  // returned.
  OnClickWithSound(entry("buttonRateUs", "star", Keys::texts_ratereview).button, popup, [frame] {
    // The prompt hangs from the frame's root, not its panel: the next line hides the panel, and a
    // prompt inside it would vanish too. Once the prompt is destroyed, the panel comes back.
    auto& prompt = Template<RateUsPopup>(BuildRatePopup).Instantiate(frame.root);
    prompt.Object().Add<StandsInFor>(frame.panel);
    prompt.Show();
  });
  popup.contactUs = entry("contactUs", "mail", Keys::button_contactUs);

  GameObject& links = kit::PopupRow(frame, "links", theme::kTouchSize);
  const kit::Spot link = kit::Sized(kit::kPopupLinkSize);
  popup.buttonTerms = kit::LinkButton(links, "buttonTerms", Keys::button_terms, link);
  popup.buttonPrivacy = kit::LinkButton(links, "buttonPrivacy", Keys::button_privacypolicy, link);
  // Starts empty; the popup gets the label to write the version in.
  popup.labelVersion = kit::Label(frame.content, "labelVersion", "", 30, theme::kSoftInk,
                                  kit::Sized({kit::kPopupContentWidth, 80}));
  return popup;
}

ExitPopup& BuildExitPopup(GameObject& parent) {
  const auto parts =
      BuildQuestion(parent, {"ExitPopup", Keys::texts_exit_btn, "door", Keys::texts_exit_game},
                    {"buttonNo", Keys::texts_exit_no, theme::kBlue},
                    {"buttonYes", Keys::texts_exit_yes, theme::kRed});
  // The question's root becomes the popup itself, so there is no group in between as in the rating
  // prompt.
  auto& popup = parts.root.Add<ExitPopup>();
  popup.popupId = PopupManager::ActualPopup::ExitPopup;
  popup.buttonNo = parts.no;
  popup.buttonYes = parts.yes;
  return popup;
}

}  // namespace lookwell
