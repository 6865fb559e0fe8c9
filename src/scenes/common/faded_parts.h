#pragma once

namespace lookwell {

class FadingView;
class GameObject;

// Has the view fade every label and solid image that is now below the object.
void AddFadedParts(FadingView& view, const GameObject& object);

}  // namespace lookwell
