#pragma once

#include <memory>
#include <thread>

#include "platform/web/http_client.h"

namespace lookwell {

// Runs every request on one thread of its own, through libcurl's multi interface. Destroying it
// ends the requests under way with an error; their transfers may outlive it.
class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;

  std::unique_ptr<HttpTransfer> Send(HttpRequest request) override;

 private:
  class Loop;
  class Transfer;

  std::shared_ptr<Loop> loop;
  std::jthread thread;
};

}  // namespace lookwell
