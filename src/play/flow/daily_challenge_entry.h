#pragma once

#include "engine/core/event.h"

namespace lookwell {

// The way from the normal levels' popups to the daily challenge, which is built on top of them.
class DailyChallengeEntry {
 public:
  // Start-up connects DailyChallengeManager::TryOpenDailyScene to it.
  static Event<>& Requested();

  // Takes the banner away first.
  static void Open();
};

}  // namespace lookwell
