#include "desktop/web/curl_exchange.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "platform/web/web_address.h"

namespace lookwell {
namespace {

constexpr long kMaxRedirects = 5;

// An address as libcurl writes it, that of `base` when `address` is relative; empty when it is
// none.
std::string Resolved(const char* base, const std::string& address) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  if (!url || (base && curl_url_set(url.get(), CURLUPART_URL, base, 0) != CURLUE_OK) ||
      curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) {
    return "";
  }
  char* written = nullptr;
  if (curl_url_get(url.get(), CURLUPART_URL, &written, 0) != CURLUE_OK) return "";
  std::string resolved(written);
  curl_free(written);
  return resolved;
}

// Before a status line the server has said nothing at all. libcurl words one kind in several
// ways: a server that hangs up after reading the request is "Server returned nothing", and one
// that hangs up before, which resets the connection, "Failure when receiving data from the peer".
Unreached UnreachedOf(CURLcode result) {
  switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return Unreached::Name;
    case CURLE_COULDNT_CONNECT: return Unreached::Refused;
    case CURLE_OPERATION_TIMEDOUT: return Unreached::Silent;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED: return Unreached::SecureChannel;
    default: return Unreached::Cut;
  }
}

bool StartsWithNoCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() &&
         std::equal(start.begin(), start.end(), text.begin(), [](char lower, char written) {
           return std::tolower(static_cast<unsigned char>(written)) == lower;
         });
}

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
  addresses.insert(Resolved(nullptr, request.url));
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &ReceiveHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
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
  if (isRedirectLoop) return {.error = "The server redirects in a loop", .isAnswered = true};
  if (result == CURLE_WRITE_ERROR) {
    return {.error = fmt::format("The reply is longer than {} bytes", request.maxReplyBytes),
            .isAnswered = true,
            .brokenStatus = static_cast<int>(status)};
  }
  // libcurl's detailed message may quote the address; this one does not.
  if (result != CURLE_OK) {
    HttpResponse broken{.error = curl_easy_strerror(result)};
    // Bytes that are no reply, such as those left on a connection by a reply longer than it said,
    // still came from the server.
    const bool isGarbled =
        result == CURLE_UNSUPPORTED_PROTOCOL || result == CURLE_WEIRD_SERVER_REPLY;
    if (status != 0 || isGarbled) {
      broken.isAnswered = true;
      broken.brokenStatus = static_cast<int>(status);
    } else {
      broken.unreached = UnreachedOf(result);
    }
    return broken;
  }

  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  return {.status = static_cast<int>(status),
          .body = std::move(reply),
          .error = status / 100 == 2 ? "" : fmt::format("HTTP status {}", status),
          .isAnswered = true};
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

std::size_t CurlExchange::ReceiveHeader(char* data, std::size_t, std::size_t count,
                                        void* exchange) {
  auto& self = *static_cast<CurlExchange*>(exchange);
  const std::string_view line(data, count);
  if (StartsWithNoCase(line, "http/")) {
    // "HTTP/1.1 301 Moved Permanently"
    const auto code = line.find(' ');
    self.status = code == line.npos ? 0 : std::atol(std::string(line.substr(code + 1, 3)).c_str());
  } else if (self.status / 100 == 3 && StartsWithNoCase(line, "location:")) {
    char* current = nullptr;
    curl_easy_getinfo(self.easy.get(), CURLINFO_EFFECTIVE_URL, &current);
    std::string_view target = line.substr(line.find(':') + 1);
    constexpr std::string_view kBlanks = " \t\r\n";
    target.remove_prefix(std::min(target.size(), target.find_first_not_of(kBlanks)));
    target = target.substr(0, target.find_last_not_of(kBlanks) + 1);
    // Asking again would only bring the same answer.
    if (!self.addresses.insert(Resolved(current, std::string(target))).second) {
      self.isRedirectLoop = true;
      return 0;
    }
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
