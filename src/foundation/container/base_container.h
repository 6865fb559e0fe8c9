#pragma once

#include <vector>

#include "foundation/container/container.h"

namespace lookwell {

// Initialises, ticks and disposes of its services in the order they were added.
class BaseContainer : public IContainer {
 public:
  void AddInstance(std::shared_ptr<IContainerMember> instance) override;
  void RemoveInstance(const IContainerMember& instance) override;
  void Initialization() override;
  void Dispose() override;
  void Tick() override;

 protected:
  IContainerMember* FindInstance(const std::type_info& type) const override;

 private:
  std::vector<std::shared_ptr<IContainerMember>> _instances;
  std::vector<std::shared_ptr<ITickable>> _tickables;
};

}  // namespace lookwell
