#pragma once

#include <condition_variable>
#include <mutex>

namespace lookwell::services {

// How a service can be told to misbehave.
enum class Fault {
  None,
  // Answers 503.
  Down,
  // Says nothing until it is told otherwise.
  Stall,
  // Hangs up halfway through the body.
  CutOff,
  // Answers 200 with bytes that mean nothing.
  Garbage,
  // Answers 429.
  Throttled,
};

// Stands before one service: counts its requests and holds them while it stalls. Thread-safe.
class FaultSwitch {
 public:
  void Set(Fault newFault);

  // Returns, once any stall is over, the fault that this request meets.
  Fault Admit();

  int RequestCount() const;

 private:
  mutable std::mutex mutex;
  std::condition_variable changed;
  Fault fault = Fault::None;
  int requestCount = 0;
};

}  // namespace lookwell::services
