/*
 * Wires a test device to local services and publishes them, the settings and the clients through
 * Platform, where the game code finds them. Connect does this at construction and again after each
 * restart. The store calls back into Find, which reads the bucket and notes the key, so the bucket
 * and the notes share one mutex between the test and the services.
 */
#pragma once

#include <map>
#include <mutex>
#include <thread>

#include "desktop/stand_ins/backend/local_backend_suite.h"
#include "desktop/stand_ins/backend/local_second_analytics.h"
#include "desktop/web/curl_http_client.h"
#include "engine/time/clock.h"
#include "platform/free_space.h"
#include "platform/platform.h"
#include "services/local_services.h"
#include "support/test_device.h"

namespace lookwell {

// A test device on 14 March 2026 that reaches the local services over loopback. The test fills
// their bucket.
class OnlineDevice : public TestDevice {
 public:
  struct Disk : FreeSpace {
    std::int64_t FreeMegabytes() const override { return freeMegabytes; }
    std::int64_t freeMegabytes = 1000;
  };

  OnlineDevice() { Connect(); }
  // Stops the services while the bucket that they read is still there.
  ~OnlineDevice() { TestDevice::Restart(); }

  // The bucket, the noted keys and the disk are members and survive, while the services, settings
  // and backend are new and the clock goes back to 10:00.
  void Restart() {
    TestDevice::Restart();
    Connect();
  }

  void Put(const std::string& key, std::string bytes) {
    const std::scoped_lock lock(mutex);
    objects[key] = std::move(bytes);
  }

  // The keys of the well-signed requests since the last call.
  std::vector<std::string> TakeRequestedKeys() {
    const std::scoped_lock lock(mutex);
    return std::exchange(requestedKeys, {});
  }

  // From now on game time passes although the store says nothing.
  void StallStore() {
    Services().SetFault(services::Service::ObjectStore, services::Fault::Stall);
    waitsForBackgroundWork = false;
  }

  // Runs no frames, so the requests must come from work that is already under way.
  void AwaitStoreRequests(int count) {
    while (Services().RequestCount(services::Service::ObjectStore) < count) {
      std::this_thread::yield();
    }
  }

  services::LocalServices& Services() { return Platform::Get<services::LocalServices>(); }
  AppSettings& Settings() { return Platform::Get<AppSettings>(); }

  std::shared_ptr<Disk> disk = std::make_shared<Disk>();
  LocalBackendSuite* backend = nullptr;

 private:
  void Connect() {
    Clock::SetVirtual(DateTime(2026, 3, 14, 10));
    // Provided before the settings, which are completed from it. With no cache, each request for
    // an object reaches Find, so its key is noted and a later Put takes effect at once.
    Platform::Provide(std::make_shared<services::LocalServices>(services::LocalServices::Options{
        .objects = [this](std::string_view key) { return Find(std::string(key)); },
        .cacheBytes = 0,
        .now =
            [] {
              // Expiry is judged by the same virtual clock that the game runs on.
              return std::chrono::system_clock::from_time_t(Clock::UtcNow().ToUnixSeconds());
            }}));
    Platform::Provide(std::make_shared<AppSettings>(Services().Complete()));
    Platform::Provide<HttpClient>(std::make_shared<CurlHttpClient>());
    Platform::Provide<FreeSpace>(disk);
    const auto suite = std::make_shared<LocalBackendSuite>(Folder() / "sdk");
    // Not an owner: Platform keeps the suite alive, and the next Connect points this at a new one.
    backend = suite.get();
    Platform::Provide<BackendSuite>(suite);
    Platform::Provide<SecondAnalytics>(std::make_shared<LocalSecondAnalytics>(Folder() / "sdk"));
  }

  std::optional<std::string> Find(const std::string& key) {
    const std::scoped_lock lock(mutex);
    // Noted before the search, so keys without an object are listed too.
    requestedKeys.push_back(key);
    const auto found = objects.find(key);
    return found == objects.end() ? std::nullopt : std::optional(found->second);
  }

  std::mutex mutex;
  std::map<std::string, std::string> objects;
  std::vector<std::string> requestedKeys;
};

}  // namespace lookwell
