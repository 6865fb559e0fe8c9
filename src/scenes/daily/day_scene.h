#pragma once

namespace lookwell {

class GameObject;

// One stage of a day of the daily challenge.
void BuildDayScene(GameObject& root);

}  // namespace lookwell
