#pragma once

#include "engine/core/process_state.h"
#include "engine/core/type_name.h"
#include "engine/objects/world.h"

namespace lookwell {

// A scene component that registers itself when it is created; a second one destroys itself at once.
template <class T>
class ServiceSingleton : public Component {
 public:
  static T& Instance() {
    Handle<T>& instance = Slot();
    if (!instance) instance = World::Current().Find<T>();
    if (!instance)
      instance = GameObject::Create("Singleton (" + SimpleTypeName<T>() + ")").template Add<T>();
    return *instance;
  }

  bool KeepAcrossScenes = false;

 protected:
  // An override calls this first, and goes on only if it is still alive.
  void OnCreate() override {
    T& self = static_cast<T&>(*this);
    if (Slot() && Slot().Get() != &self) return Object().DestroyNow();
    Slot() = self;
    if (KeepAcrossScenes) Object().KeepAcrossScenes();
  }

 private:
  struct InstanceSlot {
    Handle<T> instance;
  };

  static Handle<T>& Slot() { return ProcessState<InstanceSlot>().instance; }
};

}  // namespace lookwell
