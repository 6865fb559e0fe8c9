#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/settings/app_settings.h"

// Pre-signed GET addresses of an S3-compatible store, by Signature Version 4.
namespace lookwell {

// The store's settings do not allow an address to be made.
class SigningError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The parts of a GET that its signature covers, none of them percent-encoded.
struct SignedGet {
  std::string host;
  std::string path;
  // With X-Amz-Date, without X-Amz-Signature.
  std::map<std::string, std::string> query;
};

// The address "endpoint/bucket/key?…" that lets anyone read the object for a while. It is a
// credential: never log or store it. Throws SigningError.
std::string PresignGet(const ObjectStoreSettings& store, std::string_view key,
                       std::chrono::sys_seconds now, std::chrono::seconds lifetime);

// The value of X-Amz-Signature.
std::string SignatureOf(const SignedGet& request, std::string_view secretKey,
                        std::string_view region);

// Reads the form of X-Amz-Date, "20130524T000000Z".
std::optional<std::chrono::sys_seconds> ParseSigningTime(const std::string& text);

}  // namespace lookwell
