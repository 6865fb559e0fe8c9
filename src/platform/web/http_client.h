#pragma once

#include <memory>
#include <stop_token>

#include "platform/web/http_request.h"

namespace lookwell {

// A request under way. Destroying it cancels the request.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;

  virtual bool IsDone() const = 0;

  // Hands over the outcome, once. Blocks until the request has ended, so the main thread asks
  // IsDone first; a stop request ends the wait with an error.
  virtual HttpResponse TakeResponse(std::stop_token stop = {}) = 0;
};

// The device's web client, for http and https addresses. Any thread may use it.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Returns at once. A request that cannot be sent ends with an error like any other.
  [[nodiscard]] virtual std::unique_ptr<HttpTransfer> Send(HttpRequest request) = 0;
};

}  // namespace lookwell
