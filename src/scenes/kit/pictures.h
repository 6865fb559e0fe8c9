#pragma once

#include <string_view>

#include "engine/widgets/image.h"
#include "scenes/kit/spot.h"

// Pointers pass through all of these but the blocker and the backdrop.
namespace lookwell::kit {

// A radius that makes any rectangle a pill or a circle.
constexpr float kRound = 10'000;

Image& Shape(GameObject& parent, std::string name, Color color, float radius = 0,
             const Spot& spot = Fill());
Image& Gradient(GameObject& parent, std::string name, Color top, Color bottom,
                const Spot& spot = Fill());
// Covers its parent and stops every pointer.
Image& Blocker(GameObject& parent, std::string name, Color color = Color::Clear());

// One of the resources "icons/<icon>", undistorted. The white "glyph_" ones are there to be tinted.
Sprite IconSprite(std::string_view icon);
Image& Icon(GameObject& parent, std::string name, std::string_view icon, const Spot& spot,
            Color tint = Color::White());

// A rounded card with a lip. Its content goes into the returned object.
GameObject& Panel(GameObject& parent, std::string name, Color face, Color lip, float radius,
                  const Spot& spot = Fill());

// The menu's picture behind a blue veil, covering the parent whatever its shape.
GameObject& Backdrop(GameObject& parent);

// A pill with a fill that grows from the left, by its amount or its width. The spot has a fixed
// size.
struct Bar {
  Image& track;
  Image& fill;
};
Bar ProgressBar(GameObject& parent, std::string name, Color trackColor, const Spot& spot);

}  // namespace lookwell::kit
