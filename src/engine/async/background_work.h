#pragma once

#include <chrono>
#include <memory>

namespace lookwell {

// Counts the answers that other threads still owe the game. A driver on a virtual clock waits for
// them before each frame, which is what makes its runs repeat exactly.
class BackgroundWork {
 public:
  using RealClock = std::chrono::steady_clock;

  // Counts as one piece of work until its last copy is gone. Drop it after handing the answer over.
  using Ticket = std::shared_ptr<void>;

  [[nodiscard]] static Ticket Begin();
  static bool IsIdle();
  static void WaitUntilIdle();
  // Waits while any work under way began less than `hold` ago, but not past `deadline`.
  static void WaitWhileYounger(RealClock::duration hold, RealClock::time_point deadline);
  // Whether all work under way began at least `age` ago; true when there is none.
  static bool IsAllOlder(RealClock::duration age);
};

}  // namespace lookwell
