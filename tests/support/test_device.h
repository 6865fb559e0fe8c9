#pragma once

#include "platform/device.h"
#include "platform/files.h"
#include "support/temporary_folder.h"
#include "support/test_application.h"

namespace lookwell {

// A test application with a data folder of its own, which outlives restarts.
class TestDevice : private TemporaryFolder, public TestApplication {
 public:
  TestDevice() { Device::Current().dataFolder = Path(); }

  void Restart() {
    TestApplication::Restart();
    Device::Current().dataFolder = Path();
  }

  const TemporaryFolder& Folder() const { return *this; }
  std::string Read(const std::string& file) const { return Files::Read(Path() / file); }
  void Write(const std::string& file, std::string_view bytes) {
    Files::Write(Path() / file, bytes);
  }
};

}  // namespace lookwell
