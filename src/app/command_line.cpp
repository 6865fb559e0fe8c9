/*
 * Turns the command line into RunOptions and runs a program with them. AddOptions ties each valued
 * option to a parser that throws for a bad value, and its store callback turns that into a usage
 * error naming the option and the value. RunWithCommandLine then turns exceptions into a message
 * and an exit status. Scripted runs take more options than ordinary ones, but not --verbose.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <regex>

namespace lookwell {
namespace {

constexpr int kFailureStatus = 1;
constexpr int kUsageStatus = 2;
constexpr int kSmallestSidePixels = 100;
constexpr int kLargestSidePixels = 8192;
// The system clock counts nanoseconds from 1970 in 64 bits, which reach only from late 1677 to
// early 2262.
constexpr int kEarliestYear = 1678;
constexpr int kLatestYear = 2261;

// Parsers throw std::logic_error for a value that they do not take, and this one for a value of
// the right form that names nothing, with the reason.
struct NoSuchValue : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// The whole value must match, so trailing text is refused. The result points into value, which
// must therefore outlive it.
std::smatch Match(const std::string& value, const char* pattern) {
  std::smatch match;
  if (!std::regex_match(value, match, std::regex(pattern))) throw std::invalid_argument(value);
  return match;
}

DeviceKind ParseDevice(const std::string& value) {
  const std::map<std::string, DeviceKind> kinds{
      {"android", DeviceKind::Android}, {"ios", DeviceKind::Ios}, {"editor", DeviceKind::Editor}};
  // For an unknown word, at throws std::out_of_range, which is a std::logic_error as the callers
  // of parsers expect.
  return kinds.at(value);
}

Vec2 ParseScreen(const std::string& value) {
  const std::smatch match = Match(value, R"((\d+)x(\d+))");
  // stoi also throws std::out_of_range when the digits do not fit an int, so a huge number is
  // refused like any other size beyond the limits.
  const Vec2 size(std::stoi(match[1]), std::stoi(match[2]));
  // Checking the smaller and the larger side covers both: 100x8192 passes, 99x800 does not.
  if (std::min(size.x, size.y) < kSmallestSidePixels ||
      std::max(size.x, size.y) > kLargestSidePixels) {
    throw std::out_of_range(value);
  }
  return size;
}

DateTime ParseLocalTime(const std::string& value) {
  const std::smatch match = Match(value, R"((\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d))");
  const auto field = [&](int index) { return std::stoi(match[index]); };
  // Not a NoSuchValue, so that the message shows the option's meaning, which states the years
  // allowed.
  if (field(1) < kEarliestYear || field(1) > kLatestYear) throw std::out_of_range(value);
  using namespace std::chrono;
  // ok() knows the lengths of months and leap years: 2024-02-29 passes, 2023-02-29 does not.
  if (!year_month_day(year(field(1)), month(field(2)), day(field(3))).ok())
    throw NoSuchValue("there is no such date");
  // A leap second, as in 23:59:60, is refused too.
  if (field(4) > 23 || field(5) > 59 || field(6) > 59)
    throw NoSuchValue("there is no such time of day");
  return DateTime(field(1), field(2), field(3), field(4), field(5), field(6), DateTimeKind::Local);
}

std::string ParseLocale(const std::string& value) {
  // "en" and "en_US" pass; "en-US" does not.
  return Match(value, "[a-z]{2,3}(_[A-Z]{2})?").str();
}
std::string ParsePath(const std::string& value) { return Match(value, ".+").str(); }
std::uint64_t ParseSeed(const std::string& value) {
  // The pattern keeps out a minus sign, which stoull would accept and wrap to a large number.
  return std::stoull(Match(value, R"(\d+)").str());
}
std::int64_t ParseMegabytes(const std::string& value) {
  return std::stoll(Match(value, R"(\d+)").str());
}

void AddOptions(CLI::App& parser, RunOptions& options) {
  const auto add = [&](std::string name, std::string form, std::string meaning, auto& field,
                       auto parse) {
    // The callback runs during parse, after add has returned, so it copies the name, the texts and
    // the parser. Only the field is held by reference, so the options must live until parsing is
    // done.
    const auto store = [=, &field](const std::string& value) {
      try {
        field = parse(value);
      } catch (const NoSuchValue& error) {
        // This handler must stand before the one for std::logic_error, a base of NoSuchValue,
        // which would otherwise catch it and lose the reason.
        throw CLI::ValidationError(
            fmt::format("{} cannot be \"{}\": {}", name, value, error.what()));
      } catch (const std::logic_error&) {
        throw CLI::ValidationError(
            fmt::format("{} cannot be \"{}\"; it takes {}: {}", name, value, form, meaning));
      }
    };
    parser.add_option_function<std::string>(name, store, meaning)->type_name(form);
  };
  add("--data-dir", "DIR", "the folder for saves, preferences and downloads", options.dataFolder,
      ParsePath);
  add("--settings", "FILE", "a JSON file that names real services", options.settingsFile,
      ParsePath);
  add("--device", "android|ios|editor", "what the game takes itself to run on", options.device,
      ParseDevice);
  add("--locale", "ll_CC", "the device's language and region", options.locale, ParseLocale);
  add("--screen", "WxH",
      fmt::format("the size, {} to {} pixels a side", kSmallestSidePixels, kLargestSidePixels),
      options.screen, ParseScreen);
  // An ordinary run ends here, so the options below are unknown to it and giving one is a usage
  // error.
  if (!options.isScripted) {
    parser.add_flag("--verbose", options.isVerbose,
                    "print the whole log here, not only warnings and errors");
    return;
  }
  add("--now", "YYYY-MM-DDThh:mm:ss",
      fmt::format("the local time at start, from {} to {}", kEarliestYear, kLatestYear),
      options.now, ParseLocalTime);
  add("--seed", "N", "the seed of all chance", options.seed, ParseSeed);
  add("--free-mb", "N", "the free storage that the device reports", options.freeMegabytes,
      ParseMegabytes);
  parser.add_flag("--realtime", options.isRealtime,
                  "keep pace with the wall clock, without waiting for web requests");
  parser.add_flag("--window", options.showsWindow, "draw every frame in a window");
}

}  // namespace

int RunWithCommandLine(int argc, const char* const* argv, RunOptions options,
                       const std::function<void(const RunOptions&)>& program) {
  const std::string name = options.isScripted ? "lookwell-drive" : "lookwell";
  CLI::App parser(options.isScripted ? "Plays Lookwell from commands on standard input."
                                     : "A hidden-object game.",
                  name);
  AddOptions(parser, options);
  // A reader that goes away must not end the game before it has saved, nor must a file that grows
  // past the size that the system allows: that write fails as on a full disk.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    // Writes into this function's own copy of the options, so whatever the command line leaves out
    // keeps the caller's value.
    parser.parse(argc, argv);
    program(options);
    return 0;
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception that is also a ParseError, so it is caught first;
    // exit prints the help and gives 0.
    return parser.exit(help);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    // A mistake in the command line gives 2, any other exception 1.
    return dynamic_cast<const CLI::ParseError*>(&error) ? kUsageStatus : kFailureStatus;
  }
}

}  // namespace lookwell
