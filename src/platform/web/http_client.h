#pragma once

#include <memory>

#include "engine/async/cancellation.h"
#include "platform/web/http_request.h"

namespace lookwell {

// A request under way. Destroying it cancels the request.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;

  virtual bool IsDone() const = 0;
  // Any thread may ask, as often as it likes.
  virtual HttpProgress Progress() const = 0;

  // Hands over the outcome, once. Blocks until the request has ended, so the main thread asks
  // IsDone first; cancelling the token ends the wait with an error.
  virtual HttpResponse TakeResponse(CancellationToken token = {}) = 0;
};

// The device's web client, for http and https addresses. Any thread may use it. A request counts as
// BackgroundWork until it has ended.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Returns at once. A request that cannot be sent ends with an error like any other.
  [[nodiscard]] virtual std::unique_ptr<HttpTransfer> Send(HttpRequest request) = 0;
};

}  // namespace lookwell
