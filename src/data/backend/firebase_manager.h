#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace lookwell {

enum class DependencyStatus;

// Runs the back-end suite's dependency check, once, and publishes its outcome and the suite's
// analytics instance id. Main thread only.
class FirebaseManager {
 public:
  static constexpr std::string_view taglog = "[Firebase]: ";

  // A start hook.
  static void Init();

  // The check has ended, whatever its outcome.
  static bool isInited();
  static bool isAvailable();
  static DependencyStatus dependencyStatus();
  // Raised once, with isAvailable.
  static Event<bool>& Inited();
  // Calls the handler at once when the check has ended, else subscribes it to Inited.
  static void WhenInited(const Lifetime& owner, std::function<void(bool available)> handler);

  // Kept in the preferences; empty until the suite has given one.
  static std::string FbInstanceID();
  static void SetFbInstanceID(const std::string& id);
  // The same id, but it is not forgotten by a start without the suite.
  static std::string LastKnownInstanceId();
  // The id was fetched in this run, not found in the preferences.
  static bool isGetFBInstanceID();
  static Event<const std::string&>& OnGetFBAnalyticInstanceId();
};

}  // namespace lookwell
