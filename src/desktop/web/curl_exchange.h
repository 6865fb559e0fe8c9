#pragma once

#include <curl/curl.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/web/http_request.h"

namespace lookwell {

// One request as a libcurl easy handle, with the reply that it collects.
class CurlExchange {
 public:
  // Hears on libcurl's thread of every piece of the reply as it arrives.
  using ProgressSink = std::function<void(const HttpProgress&)>;

  CurlExchange(HttpRequest request, ProgressSink progress = {});
  CurlExchange(const CurlExchange&) = delete;
  CurlExchange& operator=(const CurlExchange&) = delete;

  // Null when the request cannot be sent.
  CURL* Handle() const { return easy.get(); }

  HttpResponse TakeResponse(CURLcode result);

 private:
  static std::size_t Receive(char* data, std::size_t, std::size_t count, void* exchange);
  // Ends the exchange at a redirect back to an address that it has asked already.
  static std::size_t ReceiveHeader(char* data, std::size_t, std::size_t count, void* exchange);

  bool AddHeaders();
  void SetMethodAndBody();

  HttpRequest request;
  ProgressSink progress;
  std::string reply;
  // The addresses asked so far, as libcurl writes them, and the status of the latest answer.
  std::set<std::string> addresses;
  long status = 0;
  bool isRedirectLoop = false;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace lookwell
