#pragma once

#include <functional>

#include "engine/objects/game_object.h"

namespace lookwell::kit {

// Adds a component to an object. It lets a builder that several scenes share use each scene's own
// subclass: pass `Make<Subclass>`.
template <class Base>
using Maker = std::function<Base&(GameObject&)>;

template <class Kind>
Kind& Make(GameObject& object) {
  return object.Add<Kind>();
}

}  // namespace lookwell::kit
