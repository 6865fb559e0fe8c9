#pragma once

#include <deque>
#include <memory>

#include "analytics/rest/request_factory.h"
#include "engine/async/routine.h"

namespace lookwell {

// Sends requests one at a time, in order, each until the service has accepted it. What is still
// queued at quit is dropped.
class QueueProcessor final : public IContainerMember, public ITickable, public Lifetime {
 public:
  static constexpr double kRetryDelaySeconds = 12;

  explicit QueueProcessor(const RequestFactory& factory) : factory(factory) {}

  void Initialization() override {}
  void Dispose() override {}
  void Tick() override;

  template <class T>
  void Add(std::any parameters) {
    if (auto request = factory.Create<T>({&parameters, 1})) queue.push_back(std::move(request));
  }

 private:
  Routine SendFront();

  const RequestFactory& factory;
  std::deque<std::unique_ptr<IRequest>> queue;
  // Runs while the front request is under way or waits for its next try.
  RoutineHandle sending;
};

}  // namespace lookwell
