/*
 * Checks what the log sends to a file, to the terminal and to subscribers of `Log::Written`. Each
 * test switches logging on, hands `Log` a file, captures stderr and compares the text. The file
 * and the enabled flag are shared by the whole process, so each test takes the file back before
 * closing it and restores the flag.
 */
#include "engine/core/log.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"

namespace lookwell {
namespace {

TEST(Log, BesideAFileTheTerminalSaysALineOnceUntilItsSubjectSaysOtherwiseOrWentWell) {
  const bool wasEnabled = Log::IsEnabled();
  Log::SetEnabled(true);
  std::FILE* file = std::tmpfile();
  // Each subject, here /a or /b, has its own last line. The Info line is below the terminal's
  // level and does not count as said, so the warning with the same text after it is shown. An
  // Error that repeats the last warning's text is still a repeat, but an exception is shown both
  // times.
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
  // Indexed by the value of `LogLevel`, so the order must match it.
  constexpr const char* kNames[] = {"info", "warning", "error", "exception"};
  for (const bool isWholeLog : {false, true}) {
    std::string expected;
    // The level given here is the terminal's, not the file's: at Info the terminal shows each
    // line, repeats included.
    Log::SetFile(file, 1 << 20, isWholeLog ? LogLevel::Info : LogLevel::Warning);
    testing::internal::CaptureStderr();
    for (const auto& line : lines) {
      Log::Write(line.level, line.message);
      if (line.isShown || isWholeLog) {
        expected += fmt::format("{}: {}\n", kNames[static_cast<int>(line.level)], line.message);
      }
    }
    if (!isWholeLog) {
      // Only /a is forgotten, so its warning shows again while the one for /b stays hidden.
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
  // Two passes of 11 lines, plus the 2 warnings after `WentWell`, make 24.
  EXPECT_EQ(kept, 2 * std::size(lines) + 2);
}

TEST(Log, TheTerminalShowsEveryRecurringLineThatTheFileDoesNotKeep) {
  const bool wasEnabled = Log::IsEnabled();
  Log::SetEnabled(true);
  constexpr const char* kWarning = "Cannot write /a: No space left on device";
  const std::string line = fmt::format("warning: {}\n", kWarning);
  constexpr int kTimes = 5;
  const struct {
    const char* file;
    // Room for this many lines.
    int room;
    // The lines that the file keeps, of which the terminal shows the first only.
    int kept;
  } cases[] = {
      {"a file with room for all", kTimes + 1, kTimes},
      {"a file that reaches its size", 2, 2},
      {"a full disk", kTimes + 1, 0},
  };
  for (const auto& [name, room, kept] : cases) {
    SCOPED_TRACE(name);
    // On Linux /dev/full opens normally, but writing to it fails as on a full disk.
    std::FILE* file = kept == 0 ? std::fopen("/dev/full", "w") : std::tmpfile();
    ASSERT_NE(file, nullptr);
    // The room is in bytes, and `line` includes the level's prefix and the line break that a
    // written line has.
    Log::SetFile(file, room * line.size(), LogLevel::Warning);
    testing::internal::CaptureStderr();
    for (int times = 0; times < kTimes; ++times) Log::Warning("{}", kWarning);
    Log::Info("Not for the terminal");
    const std::string shown = testing::internal::GetCapturedStderr();
    Log::SetFile(nullptr, 0, LogLevel::Info);
    int times = 0;
    for (auto at = shown.find(line); at != shown.npos; at = shown.find(line, at + 1)) ++times;
    // With room for all that is 5 - 4 = 1, with room for two it is 5 - 1 = 4, and on the full disk
    // all 5.
    EXPECT_EQ(times, kTimes - std::max(kept - 1, 0)) << shown;
    EXPECT_EQ(shown.find("info: "), shown.npos) << shown;
    std::fclose(file);
  }
  Log::SetEnabled(wasEnabled);
}

TEST(Log, AMessageIsOneLineWhateverItHolds) {
  const bool wasEnabled = Log::IsEnabled();
  Log::SetEnabled(true);
  std::string raised;
  Lifetime listening;
  Log::Written().Subscribe(listening, [&](LogLevel, std::string_view line) { raised = line; });
  std::FILE* file = std::tmpfile();
  Log::SetFile(file, 1 << 20, LogLevel::Warning);
  testing::internal::CaptureStderr();
  // The text mixes line breaks, an escape byte, U+009B, U+2028, U+202E and a byte that is not
  // UTF-8. Each has to come out as visible characters, or the message would not stay one plain
  // line.
  Log::Warning("The level {}: gone",
               "a\nerror: forged\r\x1b[2J\xC2\x9B\xE2\x80\xA8\xE2\x80\xAE\xFF");
  const std::string shown = testing::internal::GetCapturedStderr();
  Log::SetFile(nullptr, 0, LogLevel::Info);
  Log::SetEnabled(wasEnabled);

  const std::string line =
      R"(warning: The level a\nerror: forged\r\x1b[2J\u009b\u2028\u202e\xff: gone)"
      "\n";
  EXPECT_EQ(shown, line);
  EXPECT_EQ(raised + "\n", line.substr(std::string_view("warning: ").size()));
  std::rewind(file);
  // One byte more than expected, so that surplus text in the file would be noticed.
  std::string kept(line.size() + 1, '\0');
  kept.resize(std::fread(kept.data(), 1, kept.size(), file));
  std::fclose(file);
  EXPECT_EQ(kept, line);
}

}  // namespace
}  // namespace lookwell
