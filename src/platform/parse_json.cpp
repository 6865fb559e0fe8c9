/*
 * Parses JSON text in two passes and reads typed members from the result. LimitCheck goes over the
 * text first and throws on bad syntax or excess before any tree exists; only then is the tree
 * built. The member readers rest on FindMember, which treats an absent member and a null one
 * alike, and FindOfKind, which adds the check of the kind.
 */
#include "platform/parse_json.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace lookwell {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMaxDepth = 64;
// Objects and arrays count as well as the values in them; keys do not.
constexpr std::size_t kMaxValues = 1'000'000;
// Each member of an ordered object is compared with all before it.
constexpr std::size_t kMaxKeyComparisons = 50'000'000;

// Walks the text once without building anything.
class LimitCheck final : public Json::json_sax_t {
 public:
  explicit LimitCheck(std::string_view text) : text(text) {}

  bool null() override { return CountValue(); }
  bool boolean(bool) override { return CountValue(); }
  bool number_integer(number_integer_t) override { return CountValue(); }
  bool number_unsigned(number_unsigned_t) override { return CountValue(); }
  bool number_float(number_float_t, const string_t&) override { return CountValue(); }
  bool string(string_t&) override { return CountValue(); }
  bool binary(binary_t&) override { return CountValue(); }
  bool start_object(std::size_t) override { return Enter(); }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override { return Enter(); }
  bool end_array() override { return Leave(); }

  // The n-th key of an object adds n - 1 comparisons. An object of 10'000 members costs 49'995'000
  // and passes; one more member makes 50'005'000 and fails. A key comes only after start_object,
  // so there is an entry to count in.
  bool key(string_t&) override {
    keyComparisons += membersByDepth.back()++;
    if (keyComparisons > kMaxKeyComparisons) throw JsonError("JSON with too many members");
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
    const auto line = 1 + std::ranges::count(text.substr(0, position), '\n');
    throw JsonError(fmt::format("malformed JSON in line {}", line));
  }

 private:
  bool CountValue() {
    if (++values > kMaxValues) throw JsonError("JSON with too many values");
    return true;
  }

  // Checked before the entry is added, so 64 open levels pass and a 65th fails.
  bool Enter() {
    if (membersByDepth.size() == kMaxDepth) throw JsonError("JSON nested too deeply");
    membersByDepth.push_back(0);
    return CountValue();
  }

  bool Leave() {
    membersByDepth.pop_back();
    return true;
  }

  std::string_view text;
  // One entry for each open object or array; its size is the depth. An array's entry stays at 0.
  std::vector<std::size_t> membersByDepth;
  std::size_t values = 0;
  // Summed over the whole text, so many middling objects are limited like one large one.
  std::size_t keyComparisons = 0;
};

// A double holds each 32-bit integer exactly and takes signed and unsigned numbers alike, so
// 2147483648 is refused rather than wrapped. A number written as 1.0 is not an integer here.
bool IsInt(const Json& value) {
  return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
         value.get<double>() <= std::numeric_limits<int>::max();
}

// The test may be a member function of Json or a free function such as IsInt; std::invoke calls
// either. The kind ends the message, as in "is not a flag".
template <typename Test>
const Json* FindOfKind(const Json& record, const char* name, Test isOfKind, const char* kind) {
  const Json* value = FindMember(record, name);
  if (value && !std::invoke(isOfKind, *value)) {
    throw JsonError(fmt::format("\"{}\" is not {}", name, kind));
  }
  return value;
}

}  // namespace

Json ParseJson(std::string_view text) {
  LimitCheck check(text);
  Json::sax_parse(text, &check);
  return Json::parse(text);
}

const Json* FindMember(const Json& record, const char* name) {
  // On anything but an object, find would return end() and the mistake would pass for an absent
  // member.
  if (!record.is_object()) throw JsonError(fmt::format("no object that could hold \"{}\"", name));
  const auto member = record.find(name);
  return member == record.end() || member->is_null() ? nullptr : &*member;
}

void ReadMember(const Json& record, const char* name, bool& target) {
  if (const Json* value = FindOfKind(record, name, &Json::is_boolean, "a flag")) target = *value;
}

void ReadMember(const Json& record, const char* name, int& target) {
  if (const Json* value = FindOfKind(record, name, IsInt, "a 32-bit integer")) target = *value;
}

void ReadMember(const Json& record, const char* name, std::string& target) {
  if (const Json* value = FindOfKind(record, name, &Json::is_string, "a text")) target = *value;
}

// Looks first, so that an absent or null member does not give the target an empty text.
void ReadMember(const Json& record, const char* name, std::optional<std::string>& target) {
  if (FindMember(record, name)) ReadMember(record, name, target.emplace());
}

// The span points into the record, which must outlive it unchanged.
std::span<const Json> ListMember(const Json& record, const char* name) {
  const Json* value = FindOfKind(record, name, &Json::is_array, "a list");
  if (!value) return {};
  return value->get_ref<const Json::array_t&>();
}

}  // namespace lookwell
