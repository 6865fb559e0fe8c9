#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/process_state.h"

namespace lookwell {
namespace {

struct LogState {
  std::atomic<bool> enabled = true;
  Event<LogLevel, std::string_view> written;
};

constexpr const char* kLevelNames[] = {"info", "warning", "error", "exception"};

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
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  Written().Raise(level, message);
}

void Log::SetEnabled(bool enabled) { ProcessState<LogState>().enabled = enabled; }

bool Log::IsEnabled() { return ProcessState<LogState>().enabled; }

Event<LogLevel, std::string_view>& Log::Written() { return ProcessState<LogState>().written; }

}  // namespace lookwell
