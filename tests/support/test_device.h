#pragma once

#include "platform/device.h"
#include "platform/files.h"
#include "support/temporary_folder.h"
#include "support/test_application.h"

namespace lookwell {

// A base, so that the folder is still there when the application writes its last files.
struct TestDeviceStorage {
  TemporaryFolder dataFolder;
};

// A test application with a data folder of its own, which outlives restarts.
class TestDevice : private TestDeviceStorage, public TestApplication {
 public:
  TestDevice() { Device::Current().dataFolder = dataFolder.Path(); }

  void Restart() {
    TestApplication::Restart();
    Device::Current().dataFolder = dataFolder.Path();
  }

  const TemporaryFolder& Folder() const { return dataFolder; }
  std::string Read(const std::string& file) const { return Files::Read(dataFolder / file); }
  void Write(const std::string& file, std::string_view bytes) {
    Files::Write(dataFolder / file, bytes);
  }
};

}  // namespace lookwell
