#pragma once

#include "engine/core/lifetime.h"

namespace lookwell {

// The host runs GUI passes, in which Dear ImGui may be called, only while someone wants them.
class ImmediateGui {
 public:
  // Until the owner ends.
  static void Request(const Lifetime& owner);
  static bool IsWanted();
};

}  // namespace lookwell
