/*
 * Writes the models as compact JSON text. ToJson estimates the length, creates a JsonWriter with
 * that much room, lets the Write overloads append keys and values in order, and takes the finished
 * string out. The writer places commas and colons itself but does not check nesting, so callers
 * must pair each Open with its Close and follow each Key with exactly one value. Member names must
 * match those that the JSON decoder looks up, since an unknown name is ignored there and the
 * member falls back to its default.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <string_view>

#include "data/save/format/iso_date_time.h"
#include "data/save/format/save_format.h"
#include "data/save/game_save.h"

namespace lookwell {
namespace {

// About the length of one day's entry, so that a save is written into one allocation.
constexpr std::size_t kBytesPerDay = 100;
// Room for everything but the daily entries. It is only a reservation, so a longer text still
// comes out whole, at the price of another allocation.
constexpr std::size_t kBytesBesideTheDays = 1024;

// Writes the text as it goes, without building a document first: a year of daily progress is
// thousands of values. The text is what nlohmann's dump() makes of the same values: no blanks, the
// members in the order written.
class JsonWriter {
 public:
  explicit JsonWriter(std::size_t expectedBytes) { text.reserve(expectedBytes); }

  void OpenObject() { Open('{'); }
  void CloseObject() { Close('}'); }
  void OpenArray() { Open('['); }
  void CloseArray() { Close(']'); }

  JsonWriter& Key(std::string_view name) {
    StartValue();
    WriteString(name);
    text += ':';
    // The value that follows belongs to this key, so it must not get a comma. In
    // {"_year":2023,"_month":5} the comma comes from the second Key, after the number 2023 has set
    // the flag again.
    needsComma = false;
    return *this;
  }

  void Value(int number) {
    StartValue();
    // digits10 is 9 for a 32-bit int, which makes 12 characters; the longest number, -2147483648,
    // takes 11. to_chars adds no terminator, so the end comes from the returned ptr.
    char digits[std::numeric_limits<int>::digits10 + 3];
    text.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
  }
  void Value(bool truth) {
    StartValue();
    text += truth ? "true" : "false";
  }
  // Pass a std::string or a string_view: a bare literal would convert to bool more readily and be
  // written as true.
  void Value(std::string_view string) {
    StartValue();
    WriteString(string);
  }
  void Null() {
    StartValue();
    text += "null";
  }

  // Moves the text out, so this is the last call on a writer.
  std::string Take() { return std::move(text); }

 private:
  void StartValue() {
    if (needsComma) text += ',';
    needsComma = true;
  }
  void Open(char bracket) {
    StartValue();
    text += bracket;
    needsComma = false;
  }
  void Close(char bracket) {
    text += bracket;
    needsComma = true;
  }

  // Escaped as dump() escapes; the texts of a save are names and dates, in ASCII.
  void WriteString(std::string_view string) {
    text += '"';
    const auto isPlain = [](char c) {
      // The cast matters where char is signed: a byte of 0x80 or more would be negative there and
      // pass for a control character. With it, such bytes are copied unchanged.
      return c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20;
    };
    if (std::ranges::all_of(string, isPlain)) {
      text.append(string);
      text += '"';
      return;
    }
    for (const char c : string) {
      switch (c) {
        case '"': text += "\\\""; break;
        case '\\': text += "\\\\"; break;
        case '\b': text += "\\b"; break;
        case '\f': text += "\\f"; break;
        case '\n': text += "\\n"; break;
        case '\r': text += "\\r"; break;
        case '\t': text += "\\t"; break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            fmt::format_to(std::back_inserter(text), "\\u{:04x}", static_cast<int>(c));
          } else {
            text += c;
          }
      }
    }
    text += '"';
  }

  std::string text;
  bool needsComma = false;
};

void Write(JsonWriter& out, const Month& month) {
  out.OpenObject();
  out.Key("_year").Value(month._year);
  out.Key("_month").Value(month._month);
  out.CloseObject();
}

void Write(JsonWriter& out, const DailyDayData& entry) {
  // Binds by declaration order, so the record's members must stay in the order year, infoModel.
  const auto& [day, info] = entry;
  out.OpenObject();
  out.Key("year").OpenObject();
  out.Key("_year").Value(day._year);
  out.Key("_month").Value(day._month);
  out.Key("_day").Value(day._day);
  out.CloseObject();
  out.Key("infoModel").OpenObject();
  out.Key("CompletedStages").Value(info.CompletedStages);
  out.Key("IsStarted").Value(info.IsStarted);
  out.CloseObject();
  out.CloseObject();
}

void Write(JsonWriter& out, const MonthBonusData& entry) {
  out.OpenObject();
  Write(out.Key("month"), entry.month);
  out.Key("infoModel").OpenObject();
  out.Key("MaxFoundDifferences").Value(entry.infoModel.MaxFoundDifferences);
  out.CloseObject();
  out.CloseObject();
}

void Write(JsonWriter& out, const ZoomItLevelData& level) {
  out.OpenObject();
  out.Key("zoomItData");
  level.zoomItData ? Write(out, *level.zoomItData) : out.Null();
  out.Key("foundedItems").OpenArray();
  for (const bool found : level.foundedItems) out.Value(found);
  out.CloseArray();
  out.CloseObject();
}

// Stands after the Write overloads for the entry types, because the call inside finds only those
// declared before the template.
template <typename Entry>
void Write(JsonWriter& out, const std::vector<Entry>& entries) {
  out.OpenArray();
  for (const Entry& entry : entries) Write(out, entry);
  out.CloseArray();
}

// Days and BonusLevels are not written, so progress must have been moved to NewDays and
// NewBonusLevels before a save, or the text will lack it.
void Write(JsonWriter& out, const DailyChallengeModel& model) {
  out.OpenObject();
  out.Key("NeedShowWelcomePopup").Value(model.NeedShowWelcomePopup);
  out.Key("NeedShowBonusWelcomePopup").Value(model.NeedShowBonusWelcomePopup);
  out.Key("NeedShowFirstBonusWelcomePopup").Value(model.NeedShowFirstBonusWelcomePopup);
  out.Key("NeedShowAdPopup").Value(model.NeedShowAdPopup);
  out.Key("NeedAutoStartLevel").Value(model.NeedAutoStartLevel);
  out.Key("LastOpenTime").Value(FormatIsoDateTime(model.LastOpenTime));
  Write(out.Key("NewDays"), model.NewDays);
  Write(out.Key("NewBonusLevels"), model.NewBonusLevels);
  out.CloseObject();
}

void Write(JsonWriter& out, const GameSaveModel& model) {
  const auto& zoomIt = model.zoomItLevelsProgress;
  const auto& daily = model.remoteDailyChallengeData;
  out.OpenObject();
  out.Key("LevelNumber").Value(model.LevelNumber);
  out.Key("IsSounds").Value(model.IsSounds);
  out.Key("IsMusic").Value(model.IsMusic);
  out.Key("BonusFreezeCount").Value(model.BonusFreezeCount);
  out.Key("BonusHintCount").Value(model.BonusHintCount);
  out.Key("IsVibro").Value(model.IsVibro);
  out.Key("FoundedHiddenItems").Value(model.FoundedHiddenItems);
  out.Key("zoomItLevelsProgress");
  // No value is written as null and an empty list as [], a difference that the decoder keeps.
  zoomIt ? Write(out, *zoomIt) : out.Null();
  out.Key("remoteDailyChallengeData");
  daily ? Write(out, *daily) : out.Null();
  out.CloseObject();
}

std::size_t ExpectedBytes(const DailyChallengeModel* daily) {
  // With 30 days this gives 1024 + 30 * 100 = 4024 bytes. Without a daily record the fixed part is
  // enough.
  return kBytesBesideTheDays + (daily ? daily->NewDays.size() * kBytesPerDay : 0);
}

template <typename Model>
std::string ToText(const Model& model, std::size_t expectedBytes) {
  JsonWriter out(expectedBytes);
  Write(out, model);
  return out.Take();
}

}  // namespace

std::string SaveFormat::ToJson(const GameSaveModel& model) {
  return ToText(model, ExpectedBytes(model.remoteDailyChallengeData.get()));
}

std::string SaveFormat::ToJson(const DailyChallengeModel& model) {
  return ToText(model, ExpectedBytes(&model));
}

std::string SaveFormat::ToJson(const GameSave& payload) {
  // Both the payload's model and its daily record may be null; the estimate and the text each
  // allow for that.
  const GameSaveModel* model = payload.GameData.get();
  JsonWriter out(ExpectedBytes(model ? model->remoteDailyChallengeData.get() : nullptr));
  out.OpenObject();
  out.Key("GameData");
  model ? Write(out, *model) : out.Null();
  out.CloseObject();
  return out.Take();
}

}  // namespace lookwell
