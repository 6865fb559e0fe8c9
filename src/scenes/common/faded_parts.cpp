/*
 * Walks an object and its descendants and lists their labels and opaque images in a fading view.
 * Nothing is cleared first, so a second call lists them twice.
 */
#include "scenes/common/faded_parts.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "play/views/fading_view.h"

namespace lookwell {

void AddFadedParts(FadingView& view, const GameObject& object) {
  if (auto* label = object.Get<Text>()) view.fadedLabels.emplace_back(label);
  // Fading would leave a translucent image solid.
  if (auto* image = object.Get<Image>(); image && image->GetColor().a == 1)
    view.fadedImages.emplace_back(image);
  for (const GameObject* child : object.Children()) AddFadedParts(view, *child);
}

}  // namespace lookwell
