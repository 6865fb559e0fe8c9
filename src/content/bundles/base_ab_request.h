#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "content/bundles/bundle_handlers.h"
#include "content/bundles/digital_ocean_spaces_service.h"
#include "engine/core/event.h"

namespace lookwell {

// One job of the download queue: sees to it that one bundle is on the device, in up to three
// attempts, and raises Complete exactly once. Always held by a shared_ptr. Main thread only.
class BaseAbRequest : public std::enable_shared_from_this<BaseAbRequest> {
 public:
  using ServicePtr = std::shared_ptr<const DigitalOceanSpacesService>;

  // Seconds of game time in which no byte arrives, after which a download is given up.
  static constexpr float MaxProgressStuckTime = 10;

  // What every request has to say, in development builds.
  static Event<const std::string&>& OnLog();
  static void Log(const std::string& text) { OnLog().Raise(text); }

  virtual ~BaseAbRequest() = default;

  const std::string& Key() const { return key; }
  bool IsRunning() const { return isRunning; }
  // A cancelled request is not complete.
  bool IsComplete() const { return isComplete; }

  // Subscribes those that are not empty, until the request ends.
  void AddHandlers(ProgressHandler progress, CompleteHandler complete, PreloadedHandler preloaded);

  // Starts one attempt. Neither this nor Cancel does anything to a request that has ended.
  void Execute();
  void Cancel() { OnCancel(); }
  void InvokeWriteObjectEvent(const TransferProgress& progress);

  Event<const TransferProgress&> WriteObjectEvent;
  Event<> Preloaded;
  // With true when the bundle is on disk.
  Event<bool> Complete;

 protected:
  using Completion = DigitalOceanSpacesService::Completion;

  BaseAbRequest(ServicePtr service, std::string key, ProgressHandler progress,
                PreloadedHandler preloaded);

  virtual bool IsOnDisk() const = 0;
  virtual void StartDownload(const ProgressHandler& progress, Completion done,
                             CancellationToken token) const = 0;

  const ServicePtr Service;

 private:
  void OnUpdate();
  void OnCancel();
  void OnComplete(bool hasErrors);
  void OnPreloaded();
  void End(bool isOnDisk);
  void ResetEvents();
  void Report(std::string_view text) const;

  const std::string key;
  bool isRunning = false;
  bool isComplete = false;
  int retryCounter = 0;
  // In bytes, not percent: on a weak link one percent of a bundle can take minutes.
  std::int64_t currentProgress = 0;
  std::int64_t prevProgress = 0;
  double lastProgressUpdateTime = 0;
  CancellationSource cancellation;
  // Ends with the request, which silences the watchdog and a download that is still under way.
  Lifetime pending;
  Lifetime handlers;
};

}  // namespace lookwell
