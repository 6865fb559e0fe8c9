#include "platform/bundle/bundle_file.h"

#include <gtest/gtest.h>

#include "platform/bundle/image_size.h"
#include "support/zip_bytes.h"

namespace lookwell {
namespace {

using namespace std::string_literals;

// Overwrites the unpacked size that the directory gives for the first entry.
std::string WithDeclaredSize(std::string zip, std::uint32_t size) {
  const auto field = zip.find("PK\x01\x02") + 24;
  for (int i = 0; i < 4; ++i) zip[field + i] = static_cast<char>(size >> 8 * i);
  return zip;
}

TEST(BundleFile, ReadsEntriesUntilClosed) {
  const TemporaryFolder folder;
  const std::string large(200'000, 'x');
  Files::Write(folder / "bundle", ZipBytes({{"items/0.png", large}, {"empty", ""}}));

  const auto bundle = BundleFile::Open(folder / "bundle");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Read("items/0.png"), large);
  EXPECT_EQ(bundle->Read("empty"), "");
  EXPECT_FALSE(bundle->Read("items/0.png", large.size() - 1));
  EXPECT_FALSE(bundle->Read("missing"));
  bundle->Close();
  EXPECT_FALSE(bundle->Read("items/0.png"));

  EXPECT_FALSE(BundleFile::Open(folder / "missing"));
  EXPECT_FALSE(BundleFile::Open(folder.Path()));
}

TEST(BundleFile, RefusesTruncatedDamagedAndLyingFiles) {
  const auto zip = ZipBytes({{"a", std::string(200'000, 'x')}});
  for (std::size_t length = 0; length < zip.size(); ++length) {
    EXPECT_FALSE(BundleFile::FromBytes(zip.substr(0, length))) << length;
  }
  EXPECT_FALSE(BundleFile::FromBytes(WithDeclaredSize(zip, BundleFile::kMaxContentBytes + 1)));
  EXPECT_FALSE(BundleFile::FromBytes(WithDeclaredSize(zip, 10))->Read("a"));

  auto damaged = ZipBytes({{"a", "Qz7"}});
  damaged[damaged.find("PK\x01\x02") + 16] ^= 1;  // The checksum.
  EXPECT_FALSE(BundleFile::FromBytes(damaged)->Read("a"));
}

TEST(ImageSize, IsReadFromTheHeaderAlone) {
  const std::string headers[] = {
      "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x13\x88\0\0\x01\x2C"s,
      // The frame header inside the comment is no frame header.
      "\xFF\xD8\xFF\xFE\0\x06\xFF\xC0\0\0\xFF\xFF\xC2\0\x11\x08\x01\x2C\x13\x88"s,
      "GIF89a\x88\x13\x2C\x01"s,
      "BM............\x28\0\0\0\x88\x13\0\0\xD4\xFE\xFF\xFF"s,
      "RIFF....WEBPVP8X........\x87\x13\0\x2B\x01\0"s,
      "RIFF....WEBPVP8L..../\x87\xD3\x4A\0"s,
      "RIFF....WEBPVP8 ..........\x88\x13\x2C\x01"s,
      "qoif\0\0\x13\x88\0\0\x01\x2C"s,
  };
  for (const auto& header : headers) {
    EXPECT_EQ(ImageSize::DeclaredBy(header), (ImageSize{5000, 300})) << header.substr(0, 16);
  }
  EXPECT_FALSE(ImageSize::DeclaredBy("<svg/>"));
}

}  // namespace
}  // namespace lookwell
