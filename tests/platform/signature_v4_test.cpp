#include "platform/web/signature_v4.h"

#include <gmock/gmock.h>

namespace lookwell {
namespace {

// The query-string example of the S3 documentation, with its made-up keys.
TEST(SignatureV4, MatchesThePublishedExample) {
  const SignedGet request{
      "examplebucket.s3.amazonaws.com",
      "/test.txt",
      {{"X-Amz-Algorithm", "AWS4-HMAC-SHA256"},
       {"X-Amz-Credential", "AKIAIOSFODNN7EXAMPLE/20130524/us-east-1/s3/aws4_request"},
       {"X-Amz-Date", "20130524T000000Z"},
       {"X-Amz-Expires", "86400"},
       {"X-Amz-SignedHeaders", "host"}}};
  EXPECT_EQ(SignatureOf(request, "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY", "us-east-1"),
            "aeeed9bbccd4d02ee5c0109b86d86835f995330da4c265957d157751f604d404");
}

TEST(SignatureV4, AddressesArePathStyleAndEscaped) {
  const auto now = ParseSigningTime("20260314T090507Z").value();
  ObjectStoreSettings store{"https://store.example:443/", "levels", "KEY", "secret", "eu-1"};
  EXPECT_THAT(PresignGet(store, "a b/c?d", now, std::chrono::seconds(10)),
              testing::StartsWith("https://store.example/levels/a%20b/c%3Fd"
                                  "?X-Amz-Algorithm=AWS4-HMAC-SHA256"
                                  "&X-Amz-Credential=KEY%2F20260314%2Feu-1%2Fs3%2Faws4_request"
                                  "&X-Amz-Date=20260314T090507Z&X-Amz-Expires=10"
                                  "&X-Amz-SignedHeaders=host&X-Amz-Signature="));
  store.endpoint = "store.example";
  EXPECT_THROW(PresignGet(store, "a", now, std::chrono::seconds(10)), SigningError);
}

}  // namespace
}  // namespace lookwell
