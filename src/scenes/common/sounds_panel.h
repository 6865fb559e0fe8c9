#pragma once

namespace lookwell {

class GameObject;
class SoundsPanel;

// The three switches, as one row of a popup's column.
SoundsPanel& BuildSoundsPanel(GameObject& column);

}  // namespace lookwell
