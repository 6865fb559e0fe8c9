#pragma once

#include <functional>

#include "engine/objects/world.h"

namespace lookwell {

// A recipe for making copies of an object: a function that builds one below a parent and returns
// its main component.
template <class T>
class Template {
 public:
  Template() = default;
  template <class Builder>
  requires std::is_invocable_r_v<T&, Builder, GameObject&> Template(Builder builder)
      : builder(std::move(builder)) {}

  explicit operator bool() const { return static_cast<bool>(builder); }

  // The copy's creation hooks have run when this returns, if the parent is active.
  T& Instantiate(GameObject& parent = World::Current().SceneRoot()) const {
    T* made = nullptr;
    World::Current().Build([&] { made = &builder(parent); });
    return *made;
  }

 private:
  std::function<T&(GameObject&)> builder;
};

}  // namespace lookwell
