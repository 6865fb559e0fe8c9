/*
 * Splits an address into scheme, host and target, and escapes text for use in one. Parse only cuts
 * the text apart: it does not decode anything or check the characters of the host. The scheme must
 * be in lower case.
 */
#include "platform/web/web_address.h"

#include <fmt/core.h>

#include <algorithm>

namespace lookwell {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::optional<WebAddress> WebAddress::Parse(std::string_view url) {
  constexpr std::string_view kSeparator = "://";
  const auto schemeEnd = url.find(kSeparator);
  const auto scheme = url.substr(0, schemeEnd);
  if (schemeEnd == url.npos || (scheme != "http" && scheme != "https")) return std::nullopt;

  url.remove_prefix(schemeEnd + kSeparator.size());
  // Without a path, query or fragment the search gives npos, and min makes the host run to the
  // end.
  const auto hostEnd = std::min(url.find_first_of("/?#"), url.size());
  auto host = url.substr(0, hostEnd);
  // Under https, "host:443/a?b" gives the host "host" and the target "/a?b"; under http the same
  // port stays.
  const std::string_view ownPort = scheme == "http" ? ":80" : ":443";
  if (host.ends_with(ownPort)) host.remove_suffix(ownPort.size());
  if (host.empty()) return std::nullopt;
  return WebAddress{std::string(scheme), std::string(host), std::string(url.substr(hostEnd))};
}

bool WebAddress::IsLoopback() const {
  // Cutting at the first colon would leave just "[" of a bracketed IPv6 host, hence the separate
  // prefix test.
  const auto name = host.substr(0, host.find(':'));
  return name == "127.0.0.1" || name == "localhost" || host.starts_with("[::1]");
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
  std::string encoded;
  for (const char c : text) {
    if (IsUnreserved(c) || keep.find(c) != keep.npos) {
      encoded += c;
    } else {
      // The cast keeps bytes above 127 from being formatted as negative numbers: 0xE9 becomes %E9.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

}  // namespace lookwell
