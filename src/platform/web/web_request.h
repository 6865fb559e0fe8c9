#pragma once

#include <coroutine>
#include <memory>

#include "engine/async/scheduler.h"
#include "platform/web/http_client.h"

namespace lookwell {

// A request through the device's web client, sent at construction and cancelled at destruction:
//
//   WebRequest request({.url = address});
//   const HttpResponse response = co_await request;
//
// The coroutine stays on its thread. On the main thread it continues in a later frame; a worker is
// blocked until the request ends or the game quits.
class WebRequest {
 public:
  explicit WebRequest(HttpRequest request);

  bool await_ready() const;
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) const {
    End().await_suspend(frame);
  }
  HttpResponse await_resume() const;

 private:
  Wait End() const;

  std::shared_ptr<HttpTransfer> transfer;
};

}  // namespace lookwell
