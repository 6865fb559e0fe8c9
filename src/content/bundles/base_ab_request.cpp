/*
 * Takes one bundle request from its start to a single final report. Execute finishes at once when
 * the file is on disk and otherwise downloads it, and a failed try leads back to Execute.
 * Meanwhile an update handler cancels the request when its byte count stands still for too long.
 * Success, final failure and cancellation all meet in End, which raises Complete and then clears
 * the handlers.
 */
#include "content/bundles/base_ab_request.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/time/time.h"
#include "foundation/main_thread.h"
#include "platform/device.h"

namespace lookwell {
namespace {

constexpr int kMaxRetries = 2;

struct RequestLog {
  Event<const std::string&> written;
};

// A requester's exception must not keep the queue, which listens too, from moving on.
template <class... Args>
void SubscribeShielded(Event<Args...>& event, const Lifetime& owner,
                       std::function<void(Args...)> handler) {
  if (!handler) return;
  event.Subscribe(owner, [handler = std::move(handler)](Args... arguments) {
    LogExceptions([&] { handler(arguments...); });
  });
}

}  // namespace

Event<const std::string&>& BaseAbRequest::OnLog() { return ProcessState<RequestLog>().written; }

BaseAbRequest::BaseAbRequest(ServicePtr service, std::string key, ProgressHandler progress,
                             PreloadedHandler preloaded)
    : Service(std::move(service)), key(std::move(key)) {
  AddHandlers(std::move(progress), {}, std::move(preloaded));
}

void BaseAbRequest::AddHandlers(ProgressHandler progress, CompleteHandler complete,
                                PreloadedHandler preloaded) {
  SubscribeShielded(WriteObjectEvent, handlers, std::move(progress));
  SubscribeShielded(Complete, handlers, std::move(complete));
  SubscribeShielded(Preloaded, handlers, std::move(preloaded));
}

void BaseAbRequest::Execute() {
  // The queue starts a request a frame after picking it, and it may have been cancelled in
  // between.
  if (!pending.IsAlive()) return;
  Report(" начал загружаться");
  isRunning = true;
  cancellation = {};
  // Retries pass through here as well; without this, each would add another update handler.
  MainThread::OnUpdate().Unsubscribe(pending);
  MainThread::OnUpdate().Subscribe(pending, [this] { OnUpdate(); });
  lastProgressUpdateTime = Time::Now();

  if (IsOnDisk()) return OnPreloaded();
  StartDownload(
      pending.Guard([this](const TransferProgress& progress) { InvokeWriteObjectEvent(progress); }),
      pending.Guard([this](bool hasErrors) { OnComplete(hasErrors); }), cancellation.Token());
}

void BaseAbRequest::InvokeWriteObjectEvent(const TransferProgress& progress) {
  // A handler may drop the last other reference to the request, whose progress is still written
  // afterwards.
  const auto keepAlive = shared_from_this();
  WriteObjectEvent.Raise(progress);
  currentProgress = progress.transferredBytes;
}

void BaseAbRequest::OnUpdate() {
  // Any change counts as progress, not only growth, since a retry may report fewer bytes than the
  // try before.
  if (currentProgress != prevProgress) {
    prevProgress = currentProgress;
    lastProgressUpdateTime = Time::Now();
  } else if (Time::Now() - lastProgressUpdateTime > MaxProgressStuckTime) {
    OnCancel();
  }
}

void BaseAbRequest::OnCancel() {
  if (!pending.IsAlive()) return;
  Report(" отменен");
  cancellation.Cancel();
  End(false);
}

void BaseAbRequest::OnComplete(bool hasErrors) {
  if (!pending.IsAlive()) return;
  // With two retries allowed, the first and second failures start over and the third is final, so
  // there are at most three tries.
  if (hasErrors && ++retryCounter <= kMaxRetries) {
    Report(" ошибка, повторная попытка");
    return Execute();
  }
  Report(hasErrors ? " ошибка при скачивании" : " скачан");
  // Set after a final failure too, but not by a cancellation, which goes straight to End.
  isComplete = true;
  End(!hasErrors);
}

void BaseAbRequest::OnPreloaded() {
  const auto keepAlive = shared_from_this();
  Report(" уже скачан");
  // Must precede OnComplete, which ends in clearing the handlers.
  Preloaded.Raise();
  OnComplete(false);
}

void BaseAbRequest::End(bool isOnDisk) {
  // The queue lets go of the request while it hears of this.
  const auto keepAlive = shared_from_this();
  // Ended before Complete is raised, so a handler that cancels this request again finds it over
  // and End does not run twice.
  pending.EndLifetime();
  isRunning = false;
  Complete.Raise(isOnDisk);
  ResetEvents();
}

void BaseAbRequest::ResetEvents() {
  WriteObjectEvent.Clear();
  Preloaded.Clear();
  Complete.Clear();
}

void BaseAbRequest::Report(std::string_view text) const {
  if (Device::Current().isDevelopmentBuild) Log(key + std::string(text));
}

}  // namespace lookwell
