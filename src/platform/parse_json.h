#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lookwell {

// Its message says where the text goes wrong and never quotes it.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads JSON that came from outside. Refuses nesting that would overflow the stack and numbers of
// values that would exhaust time or memory. Throws JsonError.
nlohmann::ordered_json ParseJson(std::string_view text);

// The members of a record. One that is absent or null leaves the target as it is, or reads as
// nothing; one of another kind, or a record that is no object, throws JsonError.
const nlohmann::ordered_json* FindMember(const nlohmann::ordered_json& record, const char* name);
void ReadMember(const nlohmann::ordered_json& record, const char* name, bool& target);
void ReadMember(const nlohmann::ordered_json& record, const char* name, int& target);
void ReadMember(const nlohmann::ordered_json& record, const char* name, std::string& target);
void ReadMember(const nlohmann::ordered_json& record, const char* name,
                std::optional<std::string>& target);
std::span<const nlohmann::ordered_json> ListMember(const nlohmann::ordered_json& record,
                                                   const char* name);

}  // namespace lookwell
