#pragma once

#include "engine/objects/game_object.h"
#include "foundation/container/container.h"

namespace lookwell {

// The base for a service that is a scene object.
class BaseBootStart : public Component, public IContainerMember {};

}  // namespace lookwell
