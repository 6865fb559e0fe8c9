#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lookwell {

// What to ask of a web server. The address and the headers may hold credentials: never log them.
struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // Real time in which the connection must be made, and for which it may then stay silent. A slow
  // transfer that keeps moving is never ended.
  std::chrono::seconds timeout{30};
  // A longer reply fails the request.
  std::size_t maxReplyBytes = 4 << 20;
};

// How much of a reply has arrived.
struct HttpProgress {
  std::int64_t receivedBytes = 0;
  // 0 while the server has not said.
  std::int64_t totalBytes = 0;

  bool operator==(const HttpProgress&) const = default;
};

// Why a server said nothing at all.
enum class Unreached { No, Name, Refused, Cut, Silent, SecureChannel };

// How a request ended.
struct HttpResponse {
  // 0 when no whole reply arrived.
  int status = 0;
  std::string body;
  // Empty after a whole reply with a 2xx status. Never names the address, so it may be logged.
  std::string error;
  // The server sent something: a status line, or bytes that are no HTTP. When its reply then did
  // not come whole, `brokenStatus` is the status of its first line, if it sent one.
  bool isAnswered = false;
  int brokenStatus = 0;
  // The server said nothing at all: its name, the connection or the secure channel failed, or it
  // hung up or stayed silent before its first line. `error` says how in the library's words, which
  // differ for one and the same kind.
  Unreached unreached = Unreached::No;

  bool Succeeded() const { return error.empty(); }
  bool IsUnreached() const { return unreached != Unreached::No; }
};

}  // namespace lookwell
