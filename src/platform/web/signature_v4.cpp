/*
 * Makes a time-limited GET address by signing its host, path and query with a key derived from the
 * store's secret. PresignGet checks the settings, fills a SignedGet with raw text and asks
 * SignatureOf for the last query parameter. Both encode the path and the query through the same
 * helpers, because the server rebuilds the signed text from the address it receives and a single
 * differing byte spoils the signature. ParseSigningTime reads back the time format used here.
 */
#include "platform/web/signature_v4.h"

#include <fmt/core.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <cstdio>

#include "platform/web/web_address.h"

namespace lookwell {
namespace {

constexpr std::string_view kAlgorithm = "AWS4-HMAC-SHA256";
// The leading "20130524" of "20130524T000000Z".
constexpr std::size_t kDateLength = 8;

const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Sha256(std::string_view text) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(BytesOf(text), text.size(), reinterpret_cast<unsigned char*>(digest.data()));
  return digest;
}

// Returns the 32 raw bytes, not hex, because each result serves as the key of the next step.
std::string Hmac(std::string_view key, std::string_view text) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), BytesOf(text), text.size(),
       reinterpret_cast<unsigned char*>(digest.data()), nullptr);
  return digest;
}

std::string Hex(std::string_view bytes) {
  std::string hex;
  for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
  return hex;
}

std::string FormatSigningTime(std::chrono::sys_seconds time) {
  const auto midnight = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date{midnight};
  const std::chrono::hh_mm_ss clock{time - midnight};
  return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", int{date.year()}, unsigned{date.month()},
                     unsigned{date.day()}, clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

// For example "20130524/us-east-1/s3/aws4_request". The same four parts, in this order, derive the
// key in SignatureOf, so the two must change together.
std::string Scope(std::string_view time, std::string_view region) {
  return fmt::format("{}/{}/s3/aws4_request", time.substr(0, kDateLength), region);
}

// The map yields the names in sorted order, which the signature demands. Values are encoded in
// full, so the slashes of the credential become %2F.
std::string QueryText(const std::map<std::string, std::string>& query) {
  std::string text;
  for (const auto& [name, value] : query) {
    text +=
        fmt::format("{}{}={}", text.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
  }
  return text;
}

}  // namespace

std::string PresignGet(const ObjectStoreSettings& store, std::string_view key,
                       std::chrono::sys_seconds now, std::chrono::seconds lifetime) {
  auto endpoint = WebAddress::Parse(store.endpoint);
  if (!endpoint) throw SigningError("The endpoint is no http or https address");
  if (store.bucket.empty() || store.accessKey.empty() || store.secretKey.empty()) {
    throw SigningError("The bucket or a key is not set");
  }
  // An empty target becomes "/" and "/base" becomes "/base/", so the bucket can be appended
  // directly.
  if (!endpoint->target.ends_with('/')) endpoint->target += '/';

  const auto time = FormatSigningTime(now);
  SignedGet request{endpoint->host, fmt::format("{}{}/{}", endpoint->target, store.bucket, key)};
  request.query = {{"X-Amz-Algorithm", std::string(kAlgorithm)},
                   {"X-Amz-Credential", store.accessKey + "/" + Scope(time, store.region)},
                   {"X-Amz-Date", time},
                   {"X-Amz-Expires", std::to_string(lifetime.count())},
                   {"X-Amz-SignedHeaders", "host"}};
  // The signature comes last and is not in `request.query`, since it cannot cover itself. Slashes
  // in the path are kept, so a key such as "a/b c" ends as "a/b%20c".
  return fmt::format("{}://{}{}?{}&X-Amz-Signature={}", endpoint->scheme, request.host,
                     PercentEncode(request.path, "/"), QueryText(request.query),
                     SignatureOf(request, store.secretKey, store.region));
}

std::string SignatureOf(const SignedGet& request, std::string_view secretKey,
                        std::string_view region) {
  // Throws std::out_of_range if the query lacks the date.
  const std::string_view time = request.query.at("X-Amz-Date");
  // The empty line after the host closes the list of headers, the next line names the signed ones,
  // and the last stands in for a hash of the body. The line breaks are part of what is signed.
  const auto canonicalRequest =
      fmt::format("GET\n{}\n{}\nhost:{}\n\nhost\nUNSIGNED-PAYLOAD",
                  PercentEncode(request.path, "/"), QueryText(request.query), request.host);
  const auto textToSign = fmt::format("{}\n{}\n{}\n{}", kAlgorithm, time, Scope(time, region),
                                      Hex(Sha256(canonicalRequest)));

  // Chains the date, region, service and closing word, so the resulting key is good for one day
  // and one region only.
  auto key = Hmac(fmt::format("AWS4{}", secretKey), time.substr(0, kDateLength));
  key = Hmac(Hmac(Hmac(key, region), "s3"), "aws4_request");
  return Hex(Hmac(key, textToSign));
}

std::optional<std::chrono::sys_seconds> ParseSigningTime(const std::string& text) {
  using namespace std::chrono;
  int y = 0;
  unsigned m = 0, d = 0, h = 0, min = 0, s = 0;
  // The count covers just the six numbers: a missing Z or trailing text still gives 6 and is
  // turned away by the comparison below. So is 20130230T000000Z, which comes back as
  // 20130302T000000Z.
  if (std::sscanf(text.c_str(), "%4d%2u%2uT%2u%2u%2uZ", &y, &m, &d, &h, &min, &s) != 6) {
    return std::nullopt;
  }
  const sys_seconds time =
      sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s};
  // A month 13 or a minute 61 does not survive the way back.
  if (FormatSigningTime(time) != text) return std::nullopt;
  return time;
}

}  // namespace lookwell
