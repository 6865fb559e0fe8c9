/*
 * Lets an address through to the platform's Launch only if it has an allowed prefix and no control
 * characters.
 */
#include "platform/link_opener.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/log.h"

namespace lookwell {
namespace {

constexpr std::string_view kAllowedPrefixes[] = {"http://", "https://", "mailto:"};

// Takes a copy, since lowercasing is only for the comparison; Launch gets the address with its
// case intact.
bool IsAllowed(std::string url) {
  if (std::ranges::any_of(url, [](unsigned char c) { return std::iscntrl(c); })) return false;
  std::ranges::transform(url, url.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::ranges::any_of(kAllowedPrefixes,
                             [&](auto prefix) { return url.starts_with(prefix); });
}

}  // namespace

bool LinkOpener::Open(const std::string& url) {
  if (IsAllowed(url)) return Launch(url);
  Log::Warning("[Links] Only http, https and mailto links are opened");
  return false;
}

}  // namespace lookwell
