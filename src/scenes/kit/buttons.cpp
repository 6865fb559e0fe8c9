/*
 * Builds the tappable widgets of the kit. MakeButton lays a coloured top over a darker lip, puts
 * icon and label on a face inside that top, and subscribes to the button's events to sink or pale
 * them. The painted parts ignore pointers, and an unpainted area beneath them takes the taps.
 * Icon, label and corner radius are sized from the button's rect while it is being built, so its
 * size must be known by then.
 */
#include "scenes/kit/buttons.h"

#include <algorithm>

#include "engine/widgets/canvas_group.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"

namespace lookwell::kit {
namespace {

constexpr float kLip = 12;
constexpr float kSink = 9;
constexpr float kMaxRadius = 64;
constexpr float kTextInset = 28;
constexpr float kIconGap = 22;
constexpr float kGlossInset = 10;
constexpr Color kGloss = Color::White().WithAlpha(0.07f);
constexpr Color kDisabledFace = Color::Rgb(206, 208, 214);
constexpr Color kDisabledLip = Color::Rgb(168, 172, 182);
constexpr float kDisabledContentAlpha = 0.6f;

// Keeps an icon just left of its label's text, however long that is in the player's language.
class IconBesideText : public Component {
 public:
  explicit IconBesideText(Text& label) : label(label) {}

 private:
  void OnLayout() override {
    const float textLeft = label->Rect().LocalPosition().x - label->Layout().Size().x / 2;
    Rect().SetLocalPosition({textLeft - kIconGap - Rect().Size().x / 2, 0});
  }

  Handle<Text> label;
};

PushButton& TapArea(GameObject& parent, std::string name, const Spot& spot) {
  GameObject& object = Group(parent, std::move(name), spot);
  object.Add<Graphic>();
  return object.Add<PushButton>();
}

Image& AddIcon(GameObject& face, const ButtonLook& look) {
  // Glyphs are white and get the tone's ink. Other icons have colours of their own, which a white
  // tint leaves as they are.
  const bool isGlyph = look.icon.starts_with("glyph_");
  const Vec2 room = face.Rect().Size();
  const float side = std::min(room.x, room.y) * (isGlyph ? 0.56f : 0.68f);
  return Icon(face, "icon", look.icon, Sized(Vec2(side)), isGlyph ? look.tone.ink : Color::White());
}

Text& AddLabel(GameObject& face, const ButtonLook& look, const Image* icon) {
  // The room is taken from the left side alone, which shifts the label's middle right by half of
  // it. IconBesideText counts on that shift to centre the pair.
  const float iconRoom = icon ? icon->Rect().Size().x + kIconGap : 0;
  const Spot spot = Fill({kTextInset + iconRoom, 8, kTextInset, 8});
  // If a look has both a key and a text, the key wins.
  return look.key.empty() ? Label(face, "label", look.text, look.textSize, look.tone.ink, spot)
                          : KeyLabel(face, "label", look.key, look.textSize, look.tone.ink, spot);
}

}  // namespace

ButtonParts MakeButton(GameObject& parent, std::string name, const ButtonLook& look,
                       const Spot& spot) {
  PushButton& button = TapArea(parent, std::move(name), spot);
  const Vec2 size = button.Rect().Size();
  // A button 150 high gets a radius of 51. The cap takes over when the shorter side passes 188.
  const float radius = std::min(kMaxRadius, std::min(size.x, size.y) * 0.34f);
  Image& lip = Shape(button.Object(), "lip", look.tone.lip, radius, Fill({.top = kLip}));
  Image& top = Shape(button.Object(), "top", look.tone.face, radius, Fill({.bottom = kLip}));
  Shape(top.Object(), "gloss", kGloss, radius - kGlossInset,
        Top((size.y - kLip) * 0.42f, kGlossInset, kGlossInset));
  GameObject& face = Group(top.Object(), "face");
  CanvasGroup& content = face.Add<CanvasGroup>();

  const bool hasLabel = !look.key.empty() || !look.text.empty();
  // The icon comes before the label, because the label's left inset depends on the icon's width.
  Image* icon = look.icon.empty() ? nullptr : &AddIcon(face, look);
  Text* label = hasLabel ? &AddLabel(face, look, icon) : nullptr;
  if (icon && label) icon->Object().Add<IconBesideText>(*label);

  button.PressedChanged.Subscribe(top, [&top](bool pressed) {
    const float sink = pressed ? kSink : 0;
    // Both insets change by the same amount, so the top moves down 9 without changing its height,
    // and 3 of the lip stay visible.
    top.Rect().Stretch({.top = sink, .bottom = kLip - sink});
  });
  // The tone is copied because `look` is often a temporary that is gone when the event fires. The
  // alpha works on the whole face, so badges added there later pale as well.
  button.InteractableChanged.Subscribe(content, [&, tone = look.tone](bool interactable) {
    top.SetColor(interactable ? tone.face : kDisabledFace);
    lip.SetColor(interactable ? tone.lip : kDisabledLip);
    content.SetAlpha(interactable ? 1 : kDisabledContentAlpha);
  });
  return {button, face, icon, label, &top};
}

ButtonParts LinkButton(GameObject& parent, std::string name, std::string key, const Spot& spot) {
  PushButton& button = TapArea(parent, std::move(name), spot);
  Text& label = KeyLabel(button.Object(), "label", std::move(key), theme::kSmallSize + 4,
                         theme::kLink, Fill({.left = 8, .right = 8}));
  // A link has no separate face, so what is added to it goes straight into the button. Its icon
  // and top are null, which code that handles both kinds of button must allow for.
  return {button, button.Object(), nullptr, &label};
}

Image& CornerBadge(GameObject& parent, std::string name, float diameter) {
  // The disc sticks out of the corner: with a diameter of 64 its middle is 12.8 inside both edges,
  // so it reaches 19.2 beyond them.
  const Spot corner = At(Anchor::kTopRight, Vec2(-diameter / 5), Vec2(diameter));
  return Shape(parent, std::move(name), theme::kAlert, kRound, corner);
}

}  // namespace lookwell::kit
