/*
 * Turns an object key into a presigned address for a GET request, with every standard exception
 * logged and answered by an empty string.
 */
#include "data/config/signed_address.h"

#include "data/config/object_key.h"
#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "platform/platform.h"
#include "platform/web/signature_v4.h"

namespace lookwell {
namespace {

// Counted from the moment of signing, so an address cannot be kept for later requests.
constexpr std::chrono::seconds kLifetime{10};

}  // namespace

std::string SignedAddressOf(std::string_view objectKey) {
  try {
    // Thrown so that a bad key ends like a failed signing.
    if (!IsSafeKey(objectKey)) throw SigningError("The key names no object of the bucket");
    const std::chrono::sys_seconds now{std::chrono::seconds(Clock::UtcNow().ToUnixSeconds())};
    return PresignGet(Platform::Get<AppSettings>().objectStore, objectKey, now, kLifetime);
  } catch (const SigningError& error) {
    Log::Error("Error encountered on server. Message:'{}' when writing an object", error.what());
  } catch (const std::exception& error) {
    Log::Error("Unknown encountered on server. Message:'{}' when writing an object", error.what());
  }
  return "";
}

}  // namespace lookwell
