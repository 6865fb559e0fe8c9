#include "app/driver/drive_commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/driver/driver.h"
#include "engine/input/input.h"

namespace lookwell {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kLongestWaitSeconds = 1e6;
constexpr float kFarthestPixels = 1e6;
constexpr int kHighestFingerId = 1'000'000;
constexpr float kMostNotches = 100;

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
  for (std::string line; answers && !driver.HasQuit() && std::getline(commands, line);) {
    answers << Answer(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace)
            << std::endl;
  }
}

}  // namespace lookwell
