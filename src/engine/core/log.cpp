#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/process_state.h"

namespace lookwell {
namespace {

struct LogState {
  std::atomic<bool> enabled = true;
  Event<LogLevel, std::string_view> written;
};

constexpr const char* kLevelNames[] = {"info", "warning", "error", "exception"};

// For the whole program, not one run: the file outlives the application that writes to it.
struct Outputs {
  std::mutex mutex;
  std::FILE* file = nullptr;
  std::size_t fileRoom = 0;
  LogLevel shownFrom = LogLevel::Info;
};

Outputs& TheOutputs() {
  static Outputs outputs;
  return outputs;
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

void Log::Write(LogLevel level, std::string_view message) {
  if (IsEnabled() || level == LogLevel::Exception) {
    const std::string line = fmt::format("{}: {}\n", kLevelNames[static_cast<int>(level)], message);
    Outputs& outputs = TheOutputs();
    const std::lock_guard lock(outputs.mutex);
    if (outputs.file && line.size() > outputs.fileRoom) {
      std::fputs("The log stops here, having reached its size.\n", outputs.file);
      outputs.file = nullptr;
    }
    if (outputs.file) {
      std::fwrite(line.data(), 1, line.size(), outputs.file);
      outputs.fileRoom -= line.size();
    }
    if (level >= outputs.shownFrom) std::fwrite(line.data(), 1, line.size(), stderr);
  }
  Written().Raise(level, message);
}

void Log::SetFile(std::FILE* file, std::size_t maxBytes, LogLevel shownFrom) {
  Outputs& outputs = TheOutputs();
  const std::lock_guard lock(outputs.mutex);
  outputs.file = file;
  outputs.fileRoom = maxBytes;
  outputs.shownFrom = shownFrom;
}

void Log::SetEnabled(bool enabled) { ProcessState<LogState>().enabled = enabled; }

bool Log::IsEnabled() { return ProcessState<LogState>().enabled; }

Event<LogLevel, std::string_view>& Log::Written() { return ProcessState<LogState>().written; }

}  // namespace lookwell
