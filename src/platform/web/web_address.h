#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lookwell {

// An http or https address, split as a request sees it.
struct WebAddress {
  std::string scheme;
  // As in the Host header: with the port, unless that is the scheme's own.
  std::string host;
  // Everything after the host; may be empty.
  std::string target;

  static std::optional<WebAddress> Parse(std::string_view url);

  bool IsLoopback() const;
};

// Escapes every byte but the unreserved characters of RFC 3986 and those of `keep`.
std::string PercentEncode(std::string_view text, std::string_view keep = {});

}  // namespace lookwell
