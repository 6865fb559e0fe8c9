#include "platform/web/web_request.h"

#include "engine/application.h"
#include "engine/async/workers.h"
#include "engine/time/time.h"
#include "platform/platform.h"

namespace lookwell {

WebRequest::WebRequest(HttpRequest request)
    : transfer(Platform::Get<HttpClient>().Send(std::move(request))) {}

bool WebRequest::await_ready() const { return !Application::IsMainThread(); }

HttpResponse WebRequest::await_resume() const {
  return transfer->TakeResponse(Workers::QuitToken());
}

Wait WebRequest::End() const {
  // Never in the frame of the sending: how quickly the reply comes must not change a run.
  return Wait([transfer = transfer, sent = Time::FrameCount()] {
    return Time::FrameCount() > sent && transfer->IsDone();
  });
}

}  // namespace lookwell
