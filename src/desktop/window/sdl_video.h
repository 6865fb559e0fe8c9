#pragma once

namespace lookwell {

// The connection to the display. While it lasts, SIGINT and SIGTERM arrive as requests to quit.
class SdlVideo {
 public:
  // Throws std::runtime_error when there is no display.
  SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  ~SdlVideo();
};

}  // namespace lookwell
