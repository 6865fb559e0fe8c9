#include "engine/core/log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

#include "engine/core/outside_text.h"
#include "engine/core/process_state.h"

namespace lookwell {
namespace {

struct LogState {
  std::atomic<bool> enabled = true;
  Event<LogLevel, std::string_view> written;
};

constexpr const char* kLevelNames[] = {"info", "warning", "error", "exception"};

// More than any run says, so that a run that says many things forgets some and says them again.
constexpr std::size_t kMostSubjects = 1000;

// For the whole program, not one run: the file outlives the application that writes to it.
struct Outputs {
  std::mutex mutex;
  std::FILE* file = nullptr;
  std::size_t fileRoom = 0;
  LogLevel shownFrom = LogLevel::Info;
  // While the terminal shows only what matters: the last line that it showed about each subject.
  std::map<std::string, std::string, std::less<>> lastShown;
};

Outputs& TheOutputs() {
  static Outputs outputs;
  return outputs;
}

// What a line is about: all before its last ": ", after which it says why.
std::string_view SubjectOf(std::string_view message) {
  const auto why = message.rfind(": ");
  return why == std::string_view::npos ? message : message.substr(0, why);
}

// A line that the file keeps is shown in the terminal once, until what it says about its subject
// changes, or until that has gone well since. Everything is shown while the terminal is the whole
// log, and every exception.
bool IsNews(Outputs& outputs, LogLevel level, std::string_view message) {
  if (outputs.shownFrom == LogLevel::Info || level == LogLevel::Exception) return true;
  if (outputs.lastShown.size() >= kMostSubjects) outputs.lastShown.clear();
  const auto [shown, isNew] =
      outputs.lastShown.try_emplace(std::string(SubjectOf(message)), message);
  if (isNew) return true;
  if (shown->second == message) return false;
  shown->second = message;
  return true;
}

}  // namespace

void Log::Exception(std::exception_ptr exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    Write(LogLevel::Exception, error.what());
  } catch (...) {
    Write(LogLevel::Exception, "An exception of unknown type");
  }
}

void Log::Write(LogLevel level, std::string_view text) {
  // Whatever a message holds, it stays one line of the log, and leaves the terminal as it was.
  const std::string escaped = WithoutControls(text);
  const std::string_view message = escaped;
  if (IsEnabled() || level == LogLevel::Exception) {
    const std::string line = fmt::format("{}: {}\n", kLevelNames[static_cast<int>(level)], message);
    Outputs& outputs = TheOutputs();
    const std::lock_guard lock(outputs.mutex);
    if (outputs.file && line.size() > outputs.fileRoom) {
      std::fputs("The log stops here, having reached its size.\n", outputs.file);
      outputs.file = nullptr;
    }
    bool isKept = false;
    if (outputs.file) {
      std::fwrite(line.data(), 1, line.size(), outputs.file);
      // A full disk keeps the line no more than a file that has stopped.
      isKept = std::fflush(outputs.file) == 0 && !std::ferror(outputs.file);
      std::clearerr(outputs.file);
      outputs.fileRoom -= line.size();
    }
    // The terminal holds back only what the file keeps.
    if (level >= outputs.shownFrom && (!isKept || IsNews(outputs, level, message)))
      std::fwrite(line.data(), 1, line.size(), stderr);
  }
  Written().Raise(level, message);
}

void Log::SetFile(std::FILE* file, std::size_t maxBytes, LogLevel shownFrom) {
  Outputs& outputs = TheOutputs();
  const std::lock_guard lock(outputs.mutex);
  outputs.file = file;
  outputs.fileRoom = maxBytes;
  outputs.shownFrom = shownFrom;
  outputs.lastShown.clear();
}

void Log::WentWell(std::string_view text) {
  // As the lines that it names were written.
  const std::string about = WithoutControls(text);
  Outputs& outputs = TheOutputs();
  const std::lock_guard lock(outputs.mutex);
  std::erase_if(outputs.lastShown,
                [&](const auto& shown) { return shown.first.find(about) != std::string::npos; });
}

void Log::SetEnabled(bool enabled) { ProcessState<LogState>().enabled = enabled; }

bool Log::IsEnabled() { return ProcessState<LogState>().enabled; }

Event<LogLevel, std::string_view>& Log::Written() { return ProcessState<LogState>().written; }

}  // namespace lookwell
