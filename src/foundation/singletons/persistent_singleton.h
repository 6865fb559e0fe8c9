#pragma once

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/type_name.h"
#include "engine/objects/world.h"

namespace lookwell {

// A component of which there is one for the whole run: found in the scene, or made on first use.
template <class T>
class PersistentSingleton : public Component {
 public:
  static T& Instance() {
    Handle<T>& instance = Slot();
    if (!instance) instance = FindOrCreate();
    return *instance;
  }

  // For a creation hook: the first instance stays, and a later one's object is destroyed.
  static void SetInstance(T& candidate) {
    Handle<T>& instance = Slot();
    if (instance && instance.Get() != &candidate) return candidate.Object().Destroy();
    instance = candidate;
    candidate.Object().KeepAcrossScenes();
  }

 private:
  struct InstanceSlot {
    Handle<T> instance;
  };

  static Handle<T>& Slot() { return ProcessState<InstanceSlot>().instance; }

  static T& FindOrCreate() {
    const std::string name = SimpleTypeName<T>();
    const std::vector<T*> found = World::Current().FindAll<T>();
    if (found.size() == 1) {
      found.front()->Object().SetName(name);
      return *found.front();
    }
    if (!found.empty()) {
      Log::Error("You have more than one {} in the scene. You only need 1, it's a singleton!",
                 name);
      for (T* extra : found) extra->Object().Destroy();
    }
    GameObject& object = GameObject::Create(name);
    object.KeepAcrossScenes();
    // The slot is filled first, so that the creation hook can use the accessor.
    World::Current().Build([&] { Slot() = object.Add<T>(); });
    return *Slot();
  }
};

}  // namespace lookwell
