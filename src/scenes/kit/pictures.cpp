/*
 * Makes the painted widgets of the kit, nearly all of them from Shape, which sets colour and
 * corner radius and turns pointers off. The larger pieces stack several shapes, and since later
 * children are drawn over earlier ones, the order in which they are added matters.
 */
#include "scenes/kit/pictures.h"

#include "engine/graphics/shapes.h"
#include "engine/resources.h"
#include "engine/widgets/aspect_fitter.h"
#include "engine/widgets/rect_mask.h"
#include "scenes/kit/theme.h"

namespace lookwell::kit {
namespace {

constexpr float kPanelLip = 12;
constexpr float kBarInset = 8;

}  // namespace

Image& Shape(GameObject& parent, std::string name, Color color, float radius, const Spot& spot) {
  Image& image = Group(parent, std::move(name), spot).Add<Image>();
  image.SetColor(color);
  image.SetCornerRadius(radius);
  // Decoration must not take the taps meant for the button it lies on.
  image.SetRaycastTarget(false);
  return image;
}

Image& Gradient(GameObject& parent, std::string name, Color top, Color bottom, const Spot& spot) {
  // White leaves the gradient's colours as they are.
  Image& image = Shape(parent, std::move(name), Color::White(), 0, spot);
  image.SetSprite(VerticalGradientSprite(top, bottom));
  return image;
}

Image& Blocker(GameObject& parent, std::string name, Color color) {
  Image& image = Shape(parent, std::move(name), color);
  image.SetRaycastTarget(true);
  return image;
}

Sprite IconSprite(std::string_view icon) {
  return Resources::LoadSprite("icons/" + std::string(icon));
}

Image& Icon(GameObject& parent, std::string name, std::string_view icon, const Spot& spot,
            Color tint) {
  Image& image = Shape(parent, std::move(name), tint, 0, spot);
  // Unlike IconSprite, which loads at once, this leaves the loading until the icon is shown.
  image.SetSpriteWhenShown("icons/" + std::string(icon));
  image.SetPreserveAspect(true);
  return image;
}

GameObject& Panel(GameObject& parent, std::string name, Color face, Color lip, float radius,
                  const Spot& spot) {
  GameObject& panel = Group(parent, std::move(name), spot);
  // The lip is as tall as the face but 12 lower, so it hangs out below the panel's spot. Lists and
  // neighbours have to leave that much room.
  Shape(panel, "lip", lip, radius, Fill({.top = kPanelLip, .bottom = -kPanelLip}));
  Shape(panel, "face", face, radius);
  return panel;
}

GameObject& Backdrop(GameObject& parent) {
  GameObject& backdrop = Blocker(parent, "backdrop").Object();
  // To cover a parent of another shape the picture has to be larger than it, and the mask cuts off
  // what sticks out.
  backdrop.Add<RectMask>();
  const Sprite sprite = Resources::LoadSprite("pictures/menu");
  Image& picture = Shape(backdrop, "picture", Color::White());
  picture.SetSprite(sprite);
  picture.Object().Add<AspectFitter>(AspectFitter::Mode::Cover, sprite.Size());
  Gradient(backdrop, "veil", theme::kDeepSky.WithAlpha(0.74f), theme::kNavy.WithAlpha(0.9f));
  return backdrop;
}

Bar ProgressBar(GameObject& parent, std::string name, Color trackColor, const Spot& spot) {
  Image& track = Shape(parent, std::move(name), trackColor, kRound, spot);
  // The size is read right here, which is why the spot must have a fixed one. A track of 580 by 64
  // gets a fill of 564 by 48.
  const Vec2 size = track.Rect().Size() - 2 * kBarInset;
  Image& fill =
      Shape(track.Object(), "fill", theme::kLeaf, kRound, At(Anchor::kLeft, {kBarInset, 0}, size));
  // With the pivot on the left, the fill's left edge stays 8 inside the track when its width
  // changes.
  fill.Rect().SetPivot(Anchor::kLeft);
  return {track, fill};
}

}  // namespace lookwell::kit
