/*
 * Keeps services in one list and those that tick in a second, sharing ownership between the two.
 * Adding feeds both, and the lifecycle calls walk them in order. Lookups compare exact runtime
 * classes, so asking for a base class does not find a derived service.
 */
#include "foundation/container/base_container.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace lookwell {
namespace {

auto IsOfClass(const std::type_info& type) {
  return [&type](const std::shared_ptr<IContainerMember>& held) {
    const IContainerMember& instance = *held;
    return typeid(instance) == type;
  };
}

}  // namespace

void BaseContainer::AddInstance(std::shared_ptr<IContainerMember> instance) {
  const IContainerMember& added = *instance;
  const auto place = std::ranges::find_if(_instances, IsOfClass(typeid(added)));
  if (place == _instances.end()) {
    _instances.push_back(instance);
  } else {
    *place = instance;
  }
  if (auto tickable = std::dynamic_pointer_cast<ITickable>(instance))
    _tickables.push_back(tickable);
}

void BaseContainer::RemoveInstance(const IContainerMember& instance) {
  // Null for a service that does not tick, which matches nothing because the list holds no null
  // pointers.
  const auto* tickable = dynamic_cast<const ITickable*>(&instance);
  const auto place = std::ranges::find(_tickables, tickable, &std::shared_ptr<ITickable>::get);
  if (place != _tickables.end()) _tickables.erase(place);
  // The predicate refers to the type_info, not to the service, so it stays valid even if the erase
  // destroys the instance.
  std::erase_if(_instances, IsOfClass(typeid(instance)));
}

void BaseContainer::Initialization() {
  for (const auto& instance : _instances) instance->Initialization();
}

void BaseContainer::Dispose() {
  for (const auto& instance : _instances) instance->Dispose();
}

void BaseContainer::Tick() {
  for (const auto& tickable : _tickables) tickable->Tick();
}

IContainerMember* BaseContainer::FindInstance(const std::type_info& type) const {
  const auto found = std::ranges::find_if(_instances, IsOfClass(type));
  if (found != _instances.end()) return found->get();
  Log::Error("Can't find instance of type= {}. Check all installers and their order",
             SimpleTypeName(type));
  return nullptr;
}

}  // namespace lookwell
