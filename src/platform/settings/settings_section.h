#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace lookwell {

// One JSON object of a settings file. Each read leaves its target alone when the key is absent or
// null, and throws SettingsError when the value is of the wrong kind.
class SettingsSection {
 public:
  // The prefix stands before a key in messages. The object must outlive the section.
  SettingsSection(const nlohmann::ordered_json& object, std::string prefix);

  std::optional<SettingsSection> Section(const std::string& key) const;

  void ReadText(const std::string& key, std::string& target) const;
  void ReadAddress(const std::string& key, std::string& target) const;
  void ReadAddresses(const std::string& key, std::vector<std::string>& target) const;

  // For a value without which its section is of no use.
  void Require(const std::string& key, const std::string& value) const;

 private:
  [[noreturn]] void Refuse(const std::string& key, const char* problem) const;

  const nlohmann::ordered_json& object;
  std::string prefix;
};

}  // namespace lookwell
