#pragma once

#include "engine/host/host.h"

namespace lookwell {

// Decodes every format that SDL2_image reads.
class SdlImageDecoder : public IImageDecoder {
 public:
  SdlImageDecoder();

  std::shared_ptr<Bitmap> Decode(std::string_view bytes, int maxSide) override;
};

}  // namespace lookwell
