#pragma once

#include "engine/host/host.h"

namespace lookwell {

// Decodes every format that SDL2_image reads.
class SdlImageDecoder : public IImageDecoder {
 public:
  SdlImageDecoder();

  std::shared_ptr<Bitmap> Decode(std::string_view bytes, int maxSide) override;
  // SDL frees what it keeps per thread, such as the text of its last error, only for the threads
  // that it started itself.
  void OnThreadEnd() override;
};

}  // namespace lookwell
