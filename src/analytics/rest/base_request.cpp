/*
 * Carries out the HTTP side of a request: SendPost builds the headers, sends the body and answers
 * with the reply, while subclasses supply the path, method and accepted type. A failed request is
 * logged, not thrown, so a caller must compare the answer with what it sent to notice one.
 */
#include "analytics/rest/base_request.h"

#include "analytics/user_agent/user_agent_service.h"
#include "engine/core/log.h"
#include "engine/core/outside_text.h"
#include "engine/core/type_name.h"
#include "platform/device.h"
#include "platform/web/web_request.h"

namespace lookwell {
namespace {

const char* MethodName(MethodType method) {
  // Indexed by MethodType, so the order must match the enum.
  constexpr const char* kNames[] = {"GET", "HEAD", "POST", "PUT", "DELETE", "TRACE", "OPTIONS"};
  return kNames[static_cast<int>(method)];
}

}  // namespace

Task<std::string> BaseRequest::SendPost(std::string data) {
  // Kept for ToString, while data itself stays unchanged as the answer for a failed try.
  Raw = data;
  try {
    HttpRequest post;
    post.method = MethodName(Method());
    post.url = DestinationPath();
    std::erase(post.url, ' ');
    post.headers.emplace_back("User-Agent", userAgentService.CollectHeader());
    post.headers.emplace_back("Accept-Language", userAgentService.AcceptLanguage());
    post.headers.emplace_back("Accept", Accept());
    post.headers.emplace_back("Authorization", "Bearer " + token);
    post.headers.emplace_back("Content-Type", "application/json");
    post.body = Raw;
    WebRequest request(std::move(post));
    const HttpResponse response = co_await request;
    if (response.Succeeded()) {
      data = response.body;
    } else {
      Log::Error("Request post GetType is error: {}", OutsideText(response.error));
    }
  } catch (const std::exception& error) {
    Log::Error("Request post ({}) is error: {}", SimpleTypeName(typeid(*this)),
               OutsideText(error.what()));
    Log::Exception(std::current_exception());
  }
  // Also reached after a failure; AnalyticRequest::Send then sets the flag again from the reply.
  isComplete = true;
  co_return data;
}

std::string BaseRequest::ToString() const {
  // Outside development builds, headers and body stay out of the text.
  if (!Device::Current().isDevelopmentBuild) return DestinationPath() + "\n";
  return fmt::format(
      "{}\n[Header] Method: {}\n[Header] User-Agent: {}\n[Header] Accept: {}\n"
      "[Header] Accept-Language: {}\ndata-raw: {}\n",
      DestinationPath(), MethodName(Method()), userAgentService.CollectHeader(), Accept(),
      userAgentService.AcceptLanguage(), Raw.empty() ? "<is not set>" : Raw);
}

}  // namespace lookwell
