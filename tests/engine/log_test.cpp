#include "engine/core/log.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace lookwell {
namespace {

TEST(Log, BesideAFileTheTerminalSaysALineOnceUntilItsSubjectSaysOtherwiseOrWentWell) {
  const bool wasEnabled = Log::IsEnabled();
  Log::SetEnabled(true);
  std::FILE* file = std::tmpfile();
  const struct {
    LogLevel level;
    const char* message;
    bool isShown;
  } lines[] = {
      {LogLevel::Warning, "Cannot write /a: No space left on device", true},
      {LogLevel::Warning, "Cannot write /a: No space left on device", false},
      {LogLevel::Warning, "Cannot write /b: No space left on device", true},
      {LogLevel::Info, "Cannot write /a: File too large", false},
      {LogLevel::Warning, "Cannot write /a: File too large", true},
      {LogLevel::Warning, "Cannot write /a: No space left on device", true},
      {LogLevel::Error, "Cannot write /a: No space left on device", false},
      {LogLevel::Warning, "A line about nothing in particular", true},
      {LogLevel::Warning, "A line about nothing in particular", false},
      {LogLevel::Exception, "A bug", true},
      {LogLevel::Exception, "A bug", true},
  };
  constexpr const char* kNames[] = {"info", "warning", "error", "exception"};
  for (const bool isWholeLog : {false, true}) {
    std::string expected;
    Log::SetFile(file, 1 << 20, isWholeLog ? LogLevel::Info : LogLevel::Warning);
    testing::internal::CaptureStderr();
    for (const auto& line : lines) {
      Log::Write(line.level, line.message);
      if (line.isShown || isWholeLog) {
        expected += fmt::format("{}: {}\n", kNames[static_cast<int>(line.level)], line.message);
      }
    }
    if (!isWholeLog) {
      Log::WentWell("/a");
      Log::Warning("Cannot write /a: No space left on device");
      Log::Warning("Cannot write /b: No space left on device");
      expected += "warning: Cannot write /a: No space left on device\n";
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), expected) << isWholeLog;
  }
  Log::SetFile(nullptr, 0, LogLevel::Info);
  Log::SetEnabled(wasEnabled);

  // The file keeps every line.
  std::rewind(file);
  int kept = 0;
  for (int character; (character = std::fgetc(file)) != EOF;) kept += character == '\n';
  std::fclose(file);
  EXPECT_EQ(kept, 2 * std::size(lines) + 2);
}

}  // namespace
}  // namespace lookwell
