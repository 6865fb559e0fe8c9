#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings/app_settings.h"
#include "services/analytics_sink.h"
#include "services/fault_switch.h"
#include "services/object_cache.h"

namespace lookwell::services {

enum class Service { ObjectStore, RemoteConfig, Analytics, Probe };

// The game's servers, in this process: real HTTP on a free loopback port, with credentials made
// for this run. They listen from construction to destruction. Thread-safe.
class LocalServices {
 public:
  struct Options {
    // Without one the bucket is empty.
    ObjectSource objects;
    std::size_t cacheBytes = 16 << 20;
    // The JSON object that the remote configuration answers.
    std::string remoteConfig = "{}";
    // The time against which signatures expire; called from the server's threads.
    std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;
  };

  // Throws std::runtime_error when no loopback port can be had.
  explicit LocalServices(Options options);
  ~LocalServices();

  // Points every service that the settings leave out at its local counterpart.
  AppSettings Complete(AppSettings settings = {}) const;

  void SetFault(Service service, Fault fault);
  void SetRemoteConfig(std::string json);

  // Counts refused and stalled requests too.
  int RequestCount(Service service) const;
  std::vector<AnalyticsBatch> AnalyticsBatches() const;

 private:
  class Server;
  std::unique_ptr<Server> server;
};

}  // namespace lookwell::services
