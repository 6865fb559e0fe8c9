#pragma once

#include "engine/objects/game_object.h"

namespace lookwell {

class ProjectContext;

// The boot scene's share of analytics and advertising, set up from the build's settings: their
// components, and their installers on the context.
void BuildAnalyticsAndAds(GameObject& root, ProjectContext& context);

}  // namespace lookwell
