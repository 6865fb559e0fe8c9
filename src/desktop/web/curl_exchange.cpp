#include "desktop/web/curl_exchange.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/web/web_address.h"

namespace lookwell {
namespace {

constexpr long kMaxRedirects = 5;

}  // namespace

CurlExchange::CurlExchange(HttpRequest toSend, ProgressSink progress)
    : request(std::move(toSend)), progress(std::move(progress)) {
  const auto address = WebAddress::Parse(request.url);
  if (!address || !easy || !AddHeaders()) {
    easy.reset();
    return;
  }

  CURL* handle = easy.get();
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  // A signature covers the path as it is written.
  curl_easy_setopt(handle, CURLOPT_PATH_AS_IS, 1L);
  if (address->IsLoopback()) curl_easy_setopt(handle, CURLOPT_PROXY, "");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR,
                   address->scheme == "https" ? "https" : "http,https");

  const long timeoutSeconds = request.timeout.count();
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, timeoutSeconds);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Without this, cancelling waits for a name look-up that hangs.
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);

  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
  SetMethodAndBody();
}

HttpResponse CurlExchange::TakeResponse(CURLcode result) {
  if (result == CURLE_WRITE_ERROR) {
    return {.error = fmt::format("The reply is longer than {} bytes", request.maxReplyBytes)};
  }
  // libcurl's detailed message may quote the address; this one does not.
  if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};

  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  return {.status = static_cast<int>(status),
          .body = std::move(reply),
          .error = status / 100 == 2 ? "" : fmt::format("HTTP status {}", status)};
}

std::size_t CurlExchange::Receive(char* data, std::size_t, std::size_t count, void* exchange) {
  auto& self = *static_cast<CurlExchange*>(exchange);
  if (self.reply.size() + count > self.request.maxReplyBytes) return CURL_WRITEFUNC_ERROR;
  self.reply.append(data, count);
  if (self.progress) {
    curl_off_t length = -1;
    curl_easy_getinfo(self.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    self.progress({.receivedBytes = static_cast<std::int64_t>(self.reply.size()),
                   .totalBytes = std::max<std::int64_t>(length, 0)});
  }
  return count;
}

bool CurlExchange::AddHeaders() {
  for (const auto& [name, value] : request.headers) {
    // "Name;" is how libcurl spells a header with an empty value.
    const auto line = value.empty() ? name + ";" : name + ": " + value;
    // A line break would let a value add headers of its own.
    if (line.find_first_of("\r\n") != line.npos) return false;
    headers.reset(curl_slist_append(headers.release(), line.c_str()));
  }
  return true;
}

void CurlExchange::SetMethodAndBody() {
  if (request.method == "GET") return;
  if (request.method == "HEAD") {
    curl_easy_setopt(easy.get(), CURLOPT_NOBODY, 1L);
    return;
  }
  curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDSIZE_LARGE,
                   static_cast<curl_off_t>(request.body.size()));
  curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDS, request.body.data());
  curl_easy_setopt(easy.get(), CURLOPT_POSTREDIR,
                   static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
  if (request.method != "POST") {
    curl_easy_setopt(easy.get(), CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
}

}  // namespace lookwell
