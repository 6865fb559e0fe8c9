#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace lookwell {

enum class LogLevel { Info, Warning, Error, Exception };

// The engine's log, written to standard error, and to a file once one is given. Any thread may use
// it.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(arguments)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(arguments)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(arguments)...));
  }
  static void Exception(std::exception_ptr exception);
  // A message is one line whatever it holds: line breaks, other control characters and what could
  // reorder the terminal's text are escaped, as OutsideText does, but not quoted.
  static void Write(LogLevel level, std::string_view message);

  // While off, only exceptions are printed: each is a bug that someone has to see.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  // Copies every printed line to the file, up to `maxBytes`, and keeps the lines below `shownFrom`
  // off standard error, until it is called again. The file stays the caller's, who must not close
  // it before. Unless `shownFrom` is Info, standard error shows a warning or an error once, and
  // shows it again only once something else has been said about its subject (what comes before
  // the line's last ": "), or after WentWell. A line that the file does not keep, past `maxBytes`
  // or on a full disk, is always shown.
  static void SetFile(std::FILE* file, std::size_t maxBytes, LogLevel shownFrom);

  // Says that what the lines whose subject names `about` were about, such as writing a file, has
  // gone well since, so that standard error shows them again should they recur.
  static void WentWell(std::string_view about);

  // Raised for every line, printed or not, as it was written, on the thread that wrote it.
  static Event<LogLevel, std::string_view>& Written();
};

// Runs one piece of game code so that its exception is logged and the frame goes on.
template <class Work>
void LogExceptions(Work&& work) {
  try {
    work();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

}  // namespace lookwell
