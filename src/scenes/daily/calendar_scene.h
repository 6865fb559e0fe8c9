#pragma once

namespace lookwell {

class GameObject;

// The daily challenge's calendar, with the storage of bonus levels.
void BuildCalendarScene(GameObject& root);

}  // namespace lookwell
