#pragma once

#include <coroutine>
#include <cstdint>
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
// blocked until the request ends or the game quits. Cancelling the token ends the wait with an
// error, and the request with the WebRequest.
class WebRequest {
 public:
  explicit WebRequest(HttpRequest request, CancellationToken token = {});

  HttpProgress Progress() const { return transfer->Progress(); }
  // Whether awaiting it now would continue at once on the main thread.
  bool IsOver() const;
  // How it ended. Blocks until then, so the main thread asks IsOver first.
  HttpResponse Response() const;

  bool await_ready() const;
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) const {
    End().await_suspend(frame);
  }
  HttpResponse await_resume() const { return Response(); }

 private:
  Wait End() const;

  std::shared_ptr<HttpTransfer> transfer;
  CancellationToken token;
  std::int64_t sentInFrame;
};

}  // namespace lookwell
