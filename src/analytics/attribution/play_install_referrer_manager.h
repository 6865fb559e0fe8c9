#pragma once

#include "engine/async/task.h"

namespace lookwell {

struct InstallReferrerDetails;

// Asks the store, once per install, how the game came to be installed, and logs the answer.
class PlayInstallReferrerManager {
 public:
  // Any thread may call it.
  static void Init();
  // 1 once an answer has arrived.
  static int FirstInit();

 private:
  static Task<> Query();
  static Task<> Callback(InstallReferrerDetails installReferrerDetails);
};

}  // namespace lookwell
