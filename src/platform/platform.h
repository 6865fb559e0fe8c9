#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/process_state.h"
#include "engine/core/type_name.h"

namespace lookwell {

// The device and SDK services of this run, by interface. The host provides them before the first
// scene. At quit they are destroyed, the newest first and before any other process-wide state, so
// a service that runs a thread joins it in its destructor.
class Platform {
 public:
  template <class Interface>
  static void Provide(std::shared_ptr<Interface> service) {
    ProcessState<Slot<Interface>>().service = service;
    Keep(std::move(service));
  }

  // None where the device has no such service.
  template <class Interface>
  static Interface* Find() {
    return ProcessState<Slot<Interface>>().service.lock().get();
  }

  template <class Interface>
  static Interface& Get() {
    Interface* service = Find<Interface>();
    if (!service) throw std::logic_error("The host provides no " + SimpleTypeName<Interface>());
    return *service;
  }

 private:
  template <class Interface>
  struct Slot {
    std::weak_ptr<Interface> service;
  };

  static void Keep(std::shared_ptr<void> service);
};

}  // namespace lookwell
