/*
 * Picks an orthographic size from the screen's pixels when the object is created, and at the start
 * moves the widgets to their anchors. A screen that matches no rule leaves the camera's size as it
 * was.
 */
#include "play/spare/world/auto_size_camera.h"

#include <optional>

#include "data/save/data_controller.h"
#include "engine/graphics/screen.h"
#include "engine/objects/game_object.h"
#include "play/spare/world/camera.h"

namespace lookwell {
namespace {

struct KnownScreen {
  Vec2 pixels;
  float size;
};

constexpr KnownScreen kKnownScreens[] = {
    {{750, 1334}, 4.13f},  {{640, 1136}, 4.06f},  {{640, 960}, 4},       {{1242, 2208}, 4.06f},
    {{1080, 1920}, 4.06f}, {{1125, 2436}, 5},     {{828, 1792}, 5},      {{1242, 2688}, 5},
    {{1536, 2048}, 4.06f}, {{1668, 2224}, 4.06f}, {{2048, 2732}, 4.06f}, {{1668, 2388}, 4.06f},
};

// The exact sizes come first and win over the ratios: 750 by 1334 is found in the table, while
// 1080 by 2160 falls through to the ratio 0.5 and gets 4.64.
std::optional<float> SizeFor(Vec2 pixels) {
  for (const KnownScreen& screen : kKnownScreens) {
    if (screen.pixels == pixels) return screen.size;
  }
  const float ratio = pixels.x / pixels.y;
  // Equality works for exact ratios, because the division rounds to the same float as the literal:
  // 480 by 800 gives 0.6f.
  if (ratio == 0.6f || ratio == 0.5625f || ratio == 0.625f) return 4.13f;
  if (ratio >= 0.48f && ratio <= 0.49f) return 5;
  if (ratio == 0.5f) return 4.64f;
  return std::nullopt;
}

void MoveTo(Handle<GameObject> widget, Handle<GameObject> anchor) {
  // A pair with either handle empty is skipped.
  if (widget && anchor) widget->Rect().SetWorldPosition(anchor->Rect().WorldPosition());
}

}  // namespace

void AutoSizeCamera::OnCreate() {
  if (const auto size = SizeFor(Screen::Size())) Object().Get<Camera>()->SetOrthographicSize(*size);
}

void AutoSizeCamera::OnStart() {
  MoveTo(textLevelObject, textLevelPosition);
  MoveTo(buttonPauseObject, buttonPausePosition);
  MoveTo(timerObject, timerPosition);
  MoveTo(starObject, starPosition);
  if (DataController::Data().isStartBonusLevel) return;
  MoveTo(buttonHelpObject, buttonsHelpPosition);
  MoveTo(buttonFreezeObject, buttonsFreezePosition);
}

}  // namespace lookwell
