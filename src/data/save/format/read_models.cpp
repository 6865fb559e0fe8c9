/*
 * Rebuilds the save models from stored JSON or MS-NRBF bytes. Both forms are first parsed into the
 * same kind of JSON tree, and one Decoder then walks it: Member looks a name up and hands the
 * value to the Read overload for the target's type, which may call Member again for nested
 * records. The source matters only for members that are absent and for the two legacy
 * dictionaries. The first value of a wrong type throws, and the caller's model is assigned only
 * after a whole tree has been decoded.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "data/save/format/binary_names.h"
#include "data/save/format/iso_date_time.h"
#include "data/save/format/save_format.h"
#include "data/save/game_save.h"
#include "platform/nrbf/reader.h"
#include "platform/parse_json.h"

namespace lookwell {
namespace {

using Json = nlohmann::ordered_json;

// Fills a model from a tree of values, whichever of the two forms the tree was read from.
class Decoder {
 public:
  enum class Source { Json, Binary };

  explicit Decoder(Source source) : source(source) {}

  template <typename Model>
  Model Decode(const Json& tree) {
    Model model;
    Read(tree, model);
    return model;
  }

 private:
  void Expect(bool condition, const char* expected) const {
    if (!condition) throw std::runtime_error(fmt::format("{} is not {}", place, expected));
  }

  // An absent member keeps the initializer of the model's struct when the source is JSON, but is
  // overwritten with T() when it is binary. A member that is present but null goes to Read, where
  // the target's type decides what null means.
  template <typename T>
  void Member(const Json& object, const char* name, T& target) {
    Expect(object.is_object(), "an object");
    if (const auto found = object.find(name); found != object.end()) {
      // Names the innermost member being read, for the message of Expect: "LevelNumber is not a
      // 32-bit integer". A throw skips the restoring line below, which does no harm because a
      // Decoder serves a single decode.
      const char* outer = std::exchange(place, name);
      Read(*found, target);
      place = outer;
    } else if (source == Source::Binary) {
      target = T();
    }
  }

  // The daily record's two legacy dictionaries, which only the binary form has.
  template <typename Entry>
  void Dictionary(const Json& object, const char* name, std::vector<Entry>& entries) {
    const auto found = object.find(name);
    if (source != Source::Binary || found == object.end() || found->is_null()) return;
    Expect(found->is_array(), "holding a dictionary");
    for (const Json& pair : *found) {
      // The entry is appended first and then filled in place through these references. Its key
      // arrives as a tuple: Item1 is the year, Item2 the month and, for days only, Item3 the day.
      auto& [key, info] = entries.emplace_back();
      const Json& tuple = pair.at("key");
      Member(tuple, "Item1", key._year);
      Member(tuple, "Item2", key._month);
      if constexpr (std::is_same_v<Entry, DailyDayData>) Member(tuple, "Item3", key._day);
      Member(pair, "value", info);
    }
  }

  void Read(const Json& value, bool& target) {
    Expect(value.is_boolean(), "true or false");
    target = value.get<bool>();
  }

  void Read(const Json& value, int& target) {
    // The parser keeps signed and unsigned integers apart, so the range is tested on the stored
    // kind. Read as signed, 18446744073709551615 would become -1 and pass. A number with a
    // fraction part, such as 5.0, is refused too.
    Expect(value.is_number_integer() &&
               (value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                           : std::in_range<int>(value.get<std::int64_t>())),
           "a 32-bit integer");
    target = value.get<int>();
  }

  // Both sources must deliver a time as ISO text; a number is refused.
  void Read(const Json& value, DateTime& target) {
    const auto time = value.is_string() ? ParseIsoDateTime(value.get<std::string>()) : std::nullopt;
    Expect(time.has_value(), "a date and time");
    target = *time;
  }

  template <typename T>
  void Read(const Json& value, std::vector<T>& target) {
    if (value.is_null()) return;
    Expect(value.is_array(), "a list");
    for (const Json& element : value) {
      // A missing record says nothing, but a missing flag would shift those after it.
      if (element.is_null() && std::is_class_v<T>) continue;
      target.push_back(Decode<T>(element));
    }
  }

  template <typename T>
  void Read(const Json& value, std::optional<T>& target) {
    if (!value.is_null()) target = Decode<T>(value);
  }

  // Null has to clear the pointer explicitly, because GameSave starts out with a default GameData.
  // So the JSON "{}" yields a new player's model, while a GameData of null yields no model at all.
  template <typename T>
  void Read(const Json& value, std::shared_ptr<T>& target) {
    target = value.is_null() ? nullptr : std::make_shared<T>(Decode<T>(value));
  }

  void Read(const Json& value, Month& month) {
    if (value.is_null()) return;
    Member(value, "_year", month._year);
    Member(value, "_month", month._month);
  }

  // Despite its type's name, this is the key of a single day: year, month and day.
  void Read(const Json& value, Year& day) {
    if (value.is_null()) return;
    Member(value, "_year", day._year);
    Member(value, "_month", day._month);
    Member(value, "_day", day._day);
  }

  void Read(const Json& value, DailyLevelInfoModel& info) {
    if (value.is_null()) return;
    Member(value, "CompletedStages", info.CompletedStages);
    Member(value, "IsStarted", info.IsStarted);
  }

  void Read(const Json& value, BonusLevelModel& info) {
    if (value.is_null()) return;
    Member(value, "MaxFoundDifferences", info.MaxFoundDifferences);
  }

  void Read(const Json& value, DailyDayData& entry) {
    Member(value, "year", entry.year);
    Member(value, "infoModel", entry.infoModel);
  }

  void Read(const Json& value, MonthBonusData& entry) {
    Member(value, "month", entry.month);
    Member(value, "infoModel", entry.infoModel);
  }

  void Read(const Json& value, DailyChallengeModel& model) {
    Member(value, "NeedShowWelcomePopup", model.NeedShowWelcomePopup);
    Member(value, "NeedShowBonusWelcomePopup", model.NeedShowBonusWelcomePopup);
    Member(value, "NeedShowFirstBonusWelcomePopup", model.NeedShowFirstBonusWelcomePopup);
    Member(value, "NeedShowAdPopup", model.NeedShowAdPopup);
    Member(value, "NeedAutoStartLevel", model.NeedAutoStartLevel);
    Member(value, "LastOpenTime", model.LastOpenTime);
    Member(value, "NewDays", model.NewDays);
    Member(value, "NewBonusLevels", model.NewBonusLevels);
    // Filled from binary input alone; with JSON both vectors keep their defaults, whatever the
    // text holds under these names.
    Dictionary(value, "Days", model.Days);
    Dictionary(value, "BonusLevels", model.BonusLevels);
  }

  void Read(const Json& value, ZoomItLevelData& level) {
    Member(value, "zoomItData", level.zoomItData);
    Member(value, "foundedItems", level.foundedItems);
  }

  void Read(const Json& value, GameSaveModel& model) {
    Member(value, "LevelNumber", model.LevelNumber);
    Member(value, "IsSounds", model.IsSounds);
    Member(value, "IsMusic", model.IsMusic);
    Member(value, "BonusFreezeCount", model.BonusFreezeCount);
    Member(value, "BonusHintCount", model.BonusHintCount);
    Member(value, "IsVibro", model.IsVibro);
    Member(value, "FoundedHiddenItems", model.FoundedHiddenItems);
    Member(value, "zoomItLevelsProgress", model.zoomItLevelsProgress);
    Member(value, "remoteDailyChallengeData", model.remoteDailyChallengeData);
  }

  void Read(const Json& value, GameSave& payload) { Member(value, "GameData", payload.GameData); }

  Source source;
  const char* place = "The save";
};

template <typename Model>
bool DecodeJson(std::string_view text, Model& model) {
  // Blank text is answered here, before the parser sees it, so it counts as "no save" and not as
  // damage.
  if (text.find_first_not_of(" \t\r\n") == text.npos) return false;
  const Json tree = ParseJson(text);
  if (tree.is_null()) return false;
  // Decode builds a separate model, and the assignment runs only if nothing was thrown. Decoding
  // straight into the parameter would leave it half filled after an error.
  model = Decoder(Decoder::Source::Json).Decode<Model>(tree);
  return true;
}

template <typename Model>
void DecodeBinary(std::string_view bytes, const char* rootClass, Model& model) {
  model = Decoder(Decoder::Source::Binary).Decode<Model>(nrbf::Read(bytes, rootClass));
}

}  // namespace

bool SaveFormat::FromJson(std::string_view text, GameSaveModel& model) {
  return DecodeJson(text, model);
}

bool SaveFormat::FromJson(std::string_view text, DailyChallengeModel& model) {
  return DecodeJson(text, model);
}

bool SaveFormat::FromJson(std::string_view text, GameSave& payload) {
  return DecodeJson(text, payload);
}

// The root class has to match what was serialized: a bare model has its own class as root, while a
// payload has GameSave, with the model one level below in GameData.
void SaveFormat::FromBinary(std::string_view bytes, GameSaveModel& model) {
  DecodeBinary(bytes, binary_names::kGameSaveModel, model);
}

void SaveFormat::FromBinary(std::string_view bytes, DailyChallengeModel& model) {
  DecodeBinary(bytes, binary_names::kDailyModel, model);
}

void SaveFormat::FromBinary(std::string_view bytes, GameSave& payload) {
  DecodeBinary(bytes, binary_names::kGameSave, payload);
}

}  // namespace lookwell
