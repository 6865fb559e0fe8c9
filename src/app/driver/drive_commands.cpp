#include "app/driver/drive_commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "app/driver/driver.h"
#include "engine/input/input.h"

namespace lookwell {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kLongestWaitSeconds = 1e6;
constexpr float kFarthestPixels = 1e6;
constexpr int kHighestFingerId = 1'000'000;
constexpr float kMostNotches = 100;
// Far beyond any command, and small enough to hold.
constexpr std::size_t kLongestLineBytes = 1 << 20;

// The words of one line. A command reads all of its own and calls End before it acts, so a
// mistaken line changes nothing.
class Words {
 public:
  explicit Words(const std::string& line) : stream(line) {}

  std::string Next(std::string_view what) {
    std::string word;
    if (!(stream >> word)) throw std::invalid_argument(fmt::format("{} is missing", what));
    return word;
  }

  template <class T>
  T Number(std::string_view what, T min, T max) {
    const std::string word = Next(what);
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || *end != '\0' || !(value >= min && value <= max)) {
      throw std::invalid_argument(
          fmt::format("{} must be a number from {} to {}, not \"{}\"", what, min, max, word));
    }
    return value;
  }

  Vec2 Position() {
    const float x = Number("X", -kFarthestPixels, kFarthestPixels);
    return {x, Number("Y", -kFarthestPixels, kFarthestPixels)};
  }

  // To the end of the line, blanks within it included.
  std::string Rest(std::string_view what) {
    std::string first = Next(what);
    std::string others;
    std::getline(stream, others);
    return first + others.substr(0, others.find_last_not_of(" \t\r") + 1);
  }

  void End() {
    if (std::string word; stream >> word)
      throw std::invalid_argument(fmt::format("\"{}\" is one word too many", word));
  }

 private:
  std::istringstream stream;
};

// How long the last command may go on running frames once the input has ended.
constexpr auto kEndOfInputGrace = std::chrono::seconds(5);

// The lines of the input, read ahead on a thread of their own so that its end is seen while a
// command is under way.
class CommandReader {
 public:
  using RealClock = std::chrono::steady_clock;

  void ReadAll(std::istream& input) {
    for (std::optional<std::string> line; ReadLine(*input.rdbuf(), line);) {
      const std::scoped_lock lock(mutex);
      lines.push_back(std::move(line));
      arrived.notify_all();
    }
    const std::scoped_lock lock(mutex);
    isAtEnd = true;
    if (lines.empty()) endedAt = RealClock::now();
    arrived.notify_all();
  }

  // False at the end of the input. A line too long for a command is nothing.
  bool Next(std::optional<std::string>& line) {
    std::unique_lock lock(mutex);
    arrived.wait(lock, [this] { return isAtEnd || !lines.empty(); });
    if (lines.empty()) return false;
    line = std::move(lines.front());
    lines.pop_front();
    if (isAtEnd && lines.empty()) endedAt = RealClock::now();
    return true;
  }

  void AwaitEnd() {
    std::unique_lock lock(mutex);
    arrived.wait(lock, [this] { return isAtEnd; });
  }

  // Whether the input ended, and every line of it was taken, at least this long ago.
  bool HasEndedFor(RealClock::duration duration) const {
    const std::scoped_lock lock(mutex);
    return endedAt && *endedAt + duration <= RealClock::now();
  }

 private:
  // False at the end of the input. Of a line longer than kLongestLineBytes, only its end is read.
  static bool ReadLine(std::streambuf& input, std::optional<std::string>& line) {
    line.emplace();
    for (int c = input.sbumpc(), read = 0;; c = input.sbumpc(), ++read) {
      if (c == std::char_traits<char>::eof()) return read > 0;
      if (c == '\n') return true;
      if (line && line->size() == kLongestLineBytes) line.reset();
      if (line) line->push_back(static_cast<char>(c));
    }
  }

  mutable std::mutex mutex;
  std::condition_variable arrived;
  std::deque<std::optional<std::string>> lines;
  bool isAtEnd = false;
  std::optional<RealClock::time_point> endedAt;
};

Json ToJson(const Box& rect) {
  return std::array<long, 4>{std::lround(rect.min.x), std::lround(rect.min.y),
                             std::lround(rect.Size().x), std::lround(rect.Size().y)};
}

void Wait(Driver& driver, Words& words, Json&) {
  const double seconds = words.Number("SECONDS", 0.0, kLongestWaitSeconds);
  words.End();
  driver.Wait(seconds);
}

void Look(Driver& driver, Words& words, Json& answer) {
  words.End();
  const ScreenContents contents = driver.Look();
  answer["scene"] = contents.scene;
  answer["texts"] = Json::array();
  answer["targets"] = Json::array();
  for (const auto& [text, rect] : contents.texts)
    answer["texts"].push_back({{"text", text}, {"rect", ToJson(rect)}});
  for (const auto& [name, className, rect] : contents.targets) {
    answer["targets"].push_back({{"name", name}, {"class", className}, {"rect", ToJson(rect)}});
  }
}

void Tap(Driver& driver, Words& words, Json&) {
  const Vec2 position = words.Position();
  words.End();
  driver.Tap(position);
}

void ChangeFinger(Driver&, Words& words, Json&) {
  const int id = words.Number("ID", 0, kHighestFingerId);
  const std::string change = words.Next("down, move or up");
  const Vec2 position = words.Position();
  words.End();
  if (change == "down") return Input::FingerDown(id, position);
  if (change == "move") return Input::FingerMove(id, position);
  if (change == "up") return Input::FingerUp(id, position);
  throw std::invalid_argument(fmt::format("A finger goes down, move or up, not \"{}\"", change));
}

void TurnWheel(Driver&, Words& words, Json&) {
  const Vec2 position = words.Position();
  const float notches = words.Number("NOTCHES", -kMostNotches, kMostNotches);
  words.End();
  Input::Wheel(position, notches);
}

void Shot(Driver& driver, Words& words, Json&) { driver.Shot(words.Rest("FILE")); }

void Links(Driver& driver, Words& words, Json& answer) {
  words.End();
  answer["links"] = driver.OpenedLinks();
}

template <void (Driver::*Operation)()>
void Plain(Driver& driver, Words& words, Json&) {
  words.End();
  (driver.*Operation)();
}

struct Command {
  std::string_view name;
  void (*run)(Driver& driver, Words& words, Json& answer);
};

constexpr Command kCommands[] = {
    {"wait", Wait},
    {"look", Look},
    {"tap", Tap},
    {"touch", ChangeFinger},
    {"wheel", TurnWheel},
    {"back", Plain<&Driver::Back>},
    {"pause", Plain<&Driver::Pause>},
    {"resume", Plain<&Driver::Resume>},
    {"shot", Shot},
    {"links", Links},
};

Json Answer(Driver& driver, const std::string& line) {
  try {
    Words words(line);
    const std::string name = words.Next("The command");
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands))
      throw std::invalid_argument(fmt::format("There is no command \"{}\"", name));
    Json answer{{"ok", true}};
    command->run(driver, words, answer);
    if (driver.HasQuit()) answer["quit"] = true;
    return answer;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace

void AnswerCommands(Driver& driver, std::istream& commands, std::ostream& answers) {
  const auto reader = std::make_shared<CommandReader>();
  // Detached, as a line that never comes from the terminal cannot be waited for.
  std::thread([reader, &commands] { reader->ReadAll(commands); }).detach();
  driver.isInterrupted = [reader] { return reader->HasEndedFor(kEndOfInputGrace); };

  std::optional<std::string> line;
  while (answers && !driver.HasQuit() && reader->Next(line)) {
    Json answer =
        line
            ? Answer(driver, *line)
            : Json{{"ok", false},
                   {"error", fmt::format("A command is at most {} bytes long", kLongestLineBytes)}};
    if (driver.WasCutShort()) {
      answer = {{"ok", false}, {"error", "The input ended while the command was under way"}};
    }
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  driver.isInterrupted = {};
  // Any other stream comes to its end by itself, and may be gone once this returns.
  if (&commands != &std::cin) reader->AwaitEnd();
}

}  // namespace lookwell
