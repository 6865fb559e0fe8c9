/*
 * Answers a signed GET in two stages: Refusal checks the signature, its dates and the access key,
 * and only an accepted request gets to the bucket and the ObjectCache. Failures become XML replies
 * with a status and a code.
 */
#include "services/object_store.h"

#include <fmt/core.h>
#include <openssl/crypto.h>

#include <charconv>

namespace lookwell::services {
namespace {

constexpr std::chrono::minutes kAllowedClockSkew{15};
constexpr std::chrono::days kMaxLifetime{7};

// Inserts the texts without escaping, so they must contain no XML markup.
Reply Error(int status, std::string_view code, std::string_view message) {
  return {status, "application/xml",
          fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<Error><Code>{}</Code><Message>{}</Message></Error>",
                      code, message)};
}

std::optional<std::chrono::seconds> ParseLifetime(const std::string& text) {
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  const std::chrono::seconds lifetime{count};
  // The whole text must be a number from 1 to 604800, which is seven days: "60" passes, while "",
  // "0", "60s" and "604801" do not. A string ends in a null character, so reading *end is valid
  // after the last digit.
  if (error != std::errc{} || *end != '\0' || count < 1 || lifetime > kMaxLifetime) {
    return std::nullopt;
  }
  return lifetime;
}

bool EqualInConstantTime(std::string_view a, std::string_view b) {
  // The sizes must match first, because CRYPTO_memcmp reads the same number of bytes from both.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

ObjectStore::ObjectStore(ObjectStoreSettings settings, ObjectSource source, std::size_t cacheBytes)
    : settings(std::move(settings)), objects(std::move(source), cacheBytes) {}

Reply ObjectStore::Get(SignedGet request, std::chrono::sys_seconds now) {
  if (auto refusal = Refusal(request, now)) return *refusal;

  // The closing slash keeps a bucket "a" from matching "/ab/x"; for "/a/b/c" the key is "b/c".
  const auto bucketPath = fmt::format("/{}/", settings.bucket);
  if (!request.path.starts_with(bucketPath)) {
    return Error(404, "NoSuchBucket", "The bucket does not exist.");
  }
  try {
    auto object = objects.Get(request.path.substr(bucketPath.size()));
    if (!object) return Error(404, "NoSuchKey", "The key does not exist.");
    return {200, "application/octet-stream", std::move(*object)};
  } catch (const std::exception&) {
    return Error(500, "InternalError", "The object could not be made.");
  }
}

std::optional<Reply> ObjectStore::Refusal(SignedGet& request, std::chrono::sys_seconds now) const {
  // Taken out of the query, since a signature cannot cover itself and SignatureOf works on what
  // remains.
  const auto signature = request.query.extract("X-Amz-Signature");
  if (!signature) return Error(403, "AccessDenied", "Access Denied");

  const auto signedAt = ParseSigningTime(request.query["X-Amz-Date"]);
  // A missing parameter is added as empty text by the brackets, and empty text is refused as
  // malformed.
  const auto lifetime = ParseLifetime(request.query["X-Amz-Expires"]);
  if (!signedAt || !lifetime) {
    return Error(400, "AuthorizationQueryParametersError", "The date or expiry is malformed.");
  }
  if (!request.query["X-Amz-Credential"].starts_with(settings.accessKey + "/")) {
    return Error(403, "InvalidAccessKeyId", "The access key is unknown.");
  }
  if (!EqualInConstantTime(signature.mapped(),
                           SignatureOf(request, settings.secretKey, settings.region))) {
    return Error(403, "SignatureDoesNotMatch", "The signature does not match the request.");
  }
  // The last second still counts: signed at 12:00:00 for 60 seconds, a request passes at 12:01:00
  // and fails at 12:01:01.
  if (now > *signedAt + *lifetime) return Error(403, "AccessDenied", "Request has expired");
  // Lets the signer's clock run up to 15 minutes ahead.
  if (now < *signedAt - kAllowedClockSkew) {
    return Error(403, "AccessDenied", "Request is not valid yet");
  }
  return std::nullopt;
}

}  // namespace lookwell::services
