#pragma once

#include <string>

#include "engine/core/event.h"

namespace lookwell {

// Small values that outlive the run, kept as the flat object "Preferences.json" in the data folder.
// Changes are written by Save, when the game goes to the background and when it quits. A value of
// another type reads as the default. Any thread may use them.
class Preferences {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");

  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // A failure is logged, and the next save tries again.
  static void Save();
  // Raised after each write of the file, with whether it worked, on the thread that saved.
  static Event<bool>& Written();
};

}  // namespace lookwell
