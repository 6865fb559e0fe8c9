/*
 * Lets a coroutine await a web request, by suspending on the main thread and by blocking on a
 * worker. Both ways end in Response, which takes the outcome from the transfer.
 */
#include "platform/web/web_request.h"

#include "engine/application.h"
#include "engine/async/workers.h"
#include "engine/time/time.h"
#include "platform/platform.h"

namespace lookwell {

namespace {

constexpr const char* kCancelledError = "The request was cancelled";

bool IsOverNow(const HttpTransfer& transfer, const CancellationToken& token,
               std::int64_t sentInFrame) {
  // Never in the frame of the sending: how quickly the reply comes must not change a run.
  return Time::FrameCount() > sentInFrame && (token.IsCancelled() || transfer.IsDone());
}

}  // namespace

WebRequest::WebRequest(HttpRequest request, CancellationToken token)
    : transfer(Platform::Get<HttpClient>().Send(std::move(request))),
      token(std::move(token)),
      sentInFrame(Time::FrameCount()) {}

bool WebRequest::IsOver() const { return IsOverNow(*transfer, token, sentInFrame); }

// True on a worker: the coroutine does not suspend and goes straight on to Response, which blocks
// there.
bool WebRequest::await_ready() const { return !Application::IsMainThread(); }

HttpResponse WebRequest::Response() const {
  if (token.IsCancelled()) return {.error = kCancelledError};
  // The quit token frees a worker that is still blocked when the game ends.
  return transfer->TakeResponse(Workers::QuitToken());
}

// Captures copies rather than `this`, so the check holds its own share of the transfer.
Wait WebRequest::End() const {
  return Wait([transfer = transfer, token = token, sent = sentInFrame] {
    return IsOverNow(*transfer, token, sent);
  });
}

}  // namespace lookwell
