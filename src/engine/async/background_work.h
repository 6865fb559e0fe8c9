#pragma once

#include <memory>

namespace lookwell {

// Counts the answers that other threads still owe the game. A driver on a virtual clock waits for
// them before each frame, which is what makes its runs repeat exactly.
class BackgroundWork {
 public:
  // Counts as one piece of work until its last copy is gone. Drop it after handing the answer over.
  using Ticket = std::shared_ptr<void>;

  [[nodiscard]] static Ticket Begin();
  static bool IsIdle();
  static void WaitUntilIdle();
};

}  // namespace lookwell
