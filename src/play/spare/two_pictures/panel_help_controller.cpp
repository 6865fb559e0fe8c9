/*
 * Points two help markers at the first place whose upper mark is still switched off, one marker on
 * each picture. The upper and lower marks are paired by index, so both lists must keep the same
 * order.
 */
#include "play/spare/two_pictures/panel_help_controller.h"

#include <algorithm>
#include <array>

#include "engine/core/process_state.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/image.h"
#include "play/spare/two_pictures/pinch_zoom.h"
#include "play/spare/world/world_transform.h"

namespace lookwell {
namespace {

Vec3 PositionOf(const Image& mark) { return mark.Object().Get<WorldTransform>()->Position(); }

}  // namespace

Handle<PanelHelpController> PanelHelpController::instance() {
  return ProcessState<Handle<PanelHelpController>>();
}

void PanelHelpController::ShowHelp() {
  const std::array upper{okUp1, okUp2, okUp3, okUp4, okUp5};
  const std::array lower{okDown1, okDown2, okDown3, okDown4, okDown5};
  const auto unfound = std::ranges::find_if(upper, [](auto& mark) { return !mark->IsEnabled(); });
  if (unfound != upper.end()) {
    // With the first two marks enabled, place is 2 and helpInLevel becomes 3.
    const int place = unfound - upper.begin();
    helpUp->SetPosition(PositionOf(*upper[place]));
    helpDown->SetPosition(PositionOf(*lower[place]));
    helpInLevel = place + 1;
  }
  // Runs even when all five marks are enabled, in which case the markers and helpInLevel stay as
  // they were.
  PinchZoom::instance()->ResetScaleCameraAndPicturesPosition();
}

void PanelHelpController::OnCreate() {
  if (!instance()) ProcessState<Handle<PanelHelpController>>() = *this;
}

void PanelHelpController::MoveMarkers(Vec3 position) {
  helpUp->SetPosition(position);
  helpDown->SetPosition(position);
}

}  // namespace lookwell
