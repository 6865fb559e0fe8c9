#include "platform/parse_json.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

namespace lookwell {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMaxDepth = 64;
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
  std::vector<std::size_t> membersByDepth;
  std::size_t values = 0;
  std::size_t keyComparisons = 0;
};

}  // namespace

Json ParseJson(std::string_view text) {
  LimitCheck check(text);
  Json::sax_parse(text, &check);
  return Json::parse(text);
}

}  // namespace lookwell
