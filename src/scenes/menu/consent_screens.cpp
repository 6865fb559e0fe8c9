/*
 * Builds the screens of the first-run consent flow and hands them to the controller that runs it.
 * Each dialog builder makes a popup frame, adds the dialog's component to the frame's root and
 * fills in its button references, and BuildConsentScreens passes the returned components to the
 * controller. Nothing is subscribed or shown here: what a button does is up to the components. The
 * ad preferences also hold a switch made of two stacked buttons, one for each position.
 */
#include "scenes/menu/consent_screens.h"

#include "localization/keys.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/popup_frame.h"
#include "shell/consent/gdpr_dialog.h"
#include "shell/consent/gdpr_dialog_second_screen.h"
#include "shell/consent/terms_and_gdpr_controller.h"
#include "shell/consent/terms_and_privacy_dialog.h"

namespace lookwell {
namespace {

constexpr Vec2 kSwitchSize{200, theme::kTouchSize};

TermsAndPrivacyDialog& BuildWelcome(GameObject& parent) {
  const auto frame =
      kit::PopupFrame(parent, "termsAndPrivacyDialog", {.titleKey = Keys::label_welcome});
  auto& dialog = frame.root.Add<TermsAndPrivacyDialog>();
  kit::PopupIcon(frame, "wave");
  kit::Paragraph(frame, "text", Keys::privacy_pleaseReadAndAccept, 3);
  GameObject& links = kit::PopupRow(frame, "links", theme::kTouchSize);
  // One spot serves both links, so they share the row equally.
  const kit::Spot link = kit::Sized(kit::kPopupLinkSize);
  dialog.TermsBtn = kit::LinkButton(links, "TermsBtn", Keys::button_terms, link);
  dialog.PrivacyBtn = kit::LinkButton(links, "PrivacyBtn", Keys::button_privacypolicy, link);
  dialog.AcceptBtn = kit::WideButton(frame, "AcceptBtn", {.key = Keys::button_accept});
  return dialog;
}

GDPRDialog& BuildAdsQuestion(GameObject& parent) {
  const auto frame =
      kit::PopupFrame(parent, "gDPRDialog", {.titleKey = Keys::privacy_PersonalizeYourExperience});
  auto& dialog = frame.root.Add<GDPRDialog>();
  kit::PopupIcon(frame, "shield");
  kit::Paragraph(frame, "text", Keys::privacy_WeUseSpecificAdNetworks, 5);
  dialog.AcceptBtn = kit::WideButton(frame, "AcceptBtn", {.key = Keys::button_accept});
  // Blue sets this choice apart from the accept button above, which keeps the default tone.
  dialog.optionBtn =
      kit::WideButton(frame, "optionBtn", {.tone = theme::kBlue, .key = Keys::privacy_options});
  return dialog;
}

// One position of the switch, with its knob at that end.
PushButton& BuildSwitchState(GameObject& parent, std::string name, Color color, Vec2 end,
                             std::string_view glyph) {
  // Both positions use this same place, so whichever is made later lies on top. The centre is 136
  // from the right edge and the width 200, so the switch reaches 236 into its row.
  GameObject& area =
      kit::Group(parent, std::move(name), kit::At(Anchor::kRight, {-136, 0}, kSwitchSize));
  // Gives the button a graphic over the full switch area, which is independent of the 108 high
  // track drawn inside it.
  area.Add<Graphic>();
  GameObject& track =
      kit::Shape(area, "track", color, kit::kRound, kit::Sized({200, 108})).Object();
  // The knob's centre is 54 from its end, half the track's height, so a knob 88 across keeps a rim
  // of 10 at the end as well as above and below. The offset changes sign because it is measured
  // from the end in question.
  const kit::Spot atEnd = kit::At(end, {end == Anchor::kLeft ? 54 : -54, 0}, {88, 88});
  GameObject& knob = kit::Shape(track, "knob", theme::kWhite, kit::kRound, atEnd).Object();
  // The mark takes the track's colour, so it looks cut out of the white knob.
  kit::Icon(knob, "mark", glyph, kit::Sized({48, 48}), color);
  return area.Add<PushButton>();
}

void BuildSwitch(GDPRDialogSecondScreen& screen, GameObject& parent) {
  GameObject& well =
      kit::Shape(parent, "switch", theme::kSand, 44, kit::Sized({kit::kPopupContentWidth, 180}))
          .Object();
  // The right margin of 260 ends the label 24 short of the switch, which takes up the last 236.
  kit::KeyLabel(well, "label", Keys::privacy_PersonalizedAdvertising, theme::kBodySize, theme::kInk,
                kit::Fill({40, 12, 260, 12}))
      .SetAlignment(Anchor::kLeft);
  // The on position covers the off position.
  screen.switcherBtnOff =
      BuildSwitchState(well, "switcherBtnOff", theme::kSoftInk, Anchor::kLeft, "glyph_close");
  screen.switcherBtnOn =
      BuildSwitchState(well, "switcherBtnOn", theme::kGreen.face, Anchor::kRight, "glyph_check");
  // The whole on position serves as the checkmark: hiding this object uncovers the off position,
  // and showing it covers that again. This works only while the on position is made second.
  screen.CheckmarkOn = screen.switcherBtnOn->Object();
}

GDPRDialogSecondScreen& BuildAdPreferences(GameObject& parent) {
  const auto frame = kit::PopupFrame(parent, "gDPRDialogSecondScreen",
                                     {.titleKey = Keys::privacy_AdvertisingPreferences});
  auto& screen = frame.root.Add<GDPRDialogSecondScreen>();
  kit::Paragraph(frame, "text", Keys::privacy_GivingPermission, 3);
  BuildSwitch(screen, frame.content);
  kit::KeyLabel(frame.content, "note", Keys::privacy_NoteIrrespectiveOfYourChoice,
                theme::kSmallSize, theme::kSoftInk, kit::Sized({kit::kPopupContentWidth, 96}));
  screen.saveBtn = kit::WideButton(frame, "saveBtn", {.key = Keys::button_saveAndExit});
  screen.backBtn =
      kit::WideButton(frame, "backBtn", {.tone = theme::kBlue, .key = Keys::button_back});
  screen.privacyBtn = kit::LinkButton(frame.content, "privacyBtn", Keys::button_privacypolicy,
                                      kit::Sized({kit::kPopupContentWidth, theme::kTouchSize}));
  return screen;
}

}  // namespace

void BuildConsentScreens(GameObject& root) {
  GameObject& flow = kit::Group(root, "TermsAndGDPRController");
  // Added before its screens exist, so its references are still unset while it is being added;
  // they are filled in below.
  auto& controller = flow.Add<TermsAndGDPRController>();
  // Comes before the dialogs, so that they lie above it when it is switched on.
  GameObject& background = kit::Blocker(flow, "isoIDFABg", theme::kDeepSky).Object();
  background.SetActive(false);
  controller.isoIDFABg = background.Add<IsoIDFABg>();
  controller.termsAndPrivacyDialog = BuildWelcome(flow);
  controller.gDPRDialog = BuildAdsQuestion(flow);
  controller.gDPRDialogSecondScreen = BuildAdPreferences(flow);
}

}  // namespace lookwell
