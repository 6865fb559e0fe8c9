#include <cstdint>

#include "platform/bundle/bundle_file.h"
#include "platform/bundle/image_size.h"

// Takes the input as a bundle, and as an image inside one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  lookwell::ImageSize::DeclaredBy(bytes);
  if (const auto bundle = lookwell::BundleFile::FromBytes(bytes)) {
    bundle->Read("Bundle.asset");
    if (const auto image = bundle->Read("image")) lookwell::ImageSize::DeclaredBy(*image);
  }
  return 0;
}
