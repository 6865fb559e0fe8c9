/*
 * Holds small values as one JSON object in memory and writes them to a file only when asked, on
 * pause, or when the threads stop. The public static calls all reach one PreferenceFile: reads
 * copy a value out, edits go through Change, and both hold the same mutex. Change also sets a
 * flag, and Save does nothing until that flag is set. The file is read once, at construction, so
 * later edits made to it from outside are not seen.
 */
#include "platform/preferences.h"

#include <climits>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/parse_json.h"

namespace lookwell {
namespace {

using Json = nlohmann::ordered_json;

class PreferenceFile : public Lifetime {
 public:
  PreferenceFile() {
    Load();
    Application::PauseChanged().Subscribe(*this, [this](bool paused) {
      if (paused) Save();
    });
    // Later than Quitting, whose handlers may still set values.
    Application::StoppingThreads().Subscribe(*this, [this] { Save(); });
  }

  // Null when there is no such key.
  Json Get(const std::string& key) {
    // value() throws on anything but an object, so `values` must stay an object. The result is a
    // copy, which the caller can inspect after the lock is gone.
    const std::lock_guard lock(mutex);
    return values.value(key, Json());
  }

  // The edit runs under the lock, so it must not call back into Get, Change or Save: the mutex is
  // not recursive. The flag is set even if the edit changed nothing, such as erasing an absent
  // key.
  void Change(auto edit) {
    const std::lock_guard lock(mutex);
    edit(values);
    isChanged = true;
  }

  void Save() {
    bool isWritten = false;
    try {
      const std::lock_guard lock(mutex);
      // Leaves without raising `written`, so a save with nothing to write is not reported.
      if (!isChanged) return;
      Files::Write(Files::Through(path),
                   values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
      // Reached only when the write did not throw. The lock is still held, so no edit can slip in
      // between the dump and this reset and be lost.
      isChanged = false;
      isWritten = true;
    } catch (const FileError& error) {
      Log::Warning("[Preferences] {}", error.what());
    }
    // Raised after the lock is released, so a handler may read or set values.
    written.Raise(isWritten);
  }

  Event<bool> written;

 private:
  void Load() {
    // Anything else in the file's place reads as unreadable, and is kept aside too.
    const std::filesystem::path file = Files::Through(path);
    std::error_code error;
    // symlink_status looks at the entry itself, so a link whose target is gone still counts as
    // present and goes on to the read instead of passing for a first run.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return;
    try {
      Json stored = ParseJson(Files::Read(file));
      if (!stored.is_object()) throw JsonError("not a JSON object");
      values = std::move(stored);
    } catch (const std::runtime_error& error) {
      Log::Warning("[Preferences] Starting with the defaults: {}", error.what());
      KeepUnreadable(file);
    }
  }

  void KeepUnreadable(const std::filesystem::path& file) {
    try {
      Log::Warning("[Preferences] The unreadable file is kept as {}",
                   Files::CopyAside(file).string());
      // Once a copy exists, the next Save may replace the file even if no value was set. If
      // copying fails, the flag stays unset and the file is left alone until something is changed.
      isChanged = true;
    } catch (const FileError& error) {
      Log::Warning("[Preferences] {}", error.what());
    }
  }

  // The data folder is the player's own, so the file may be a link to where the player keeps it.
  const std::filesystem::path path = Device::Current().dataFolder / "Preferences.json";
  std::mutex mutex;
  Json values = Json::object();
  bool isChanged = false;
};

PreferenceFile& File() { return ProcessState<PreferenceFile>(); }

void Set(const std::string& key, Json value) {
  File().Change([&](Json& values) { values[key] = std::move(value); });
}

}  // namespace

int Preferences::GetInt(const std::string& key, int defaultValue) {
  const Json value = File().Get(key);
  if (!value.is_number_integer()) return defaultValue;
  // A double holds every int exactly and takes larger integers without wrapping, so the range
  // check is reliable: a stored 3000000000 gives the default. A stored 5.0 is no integer and has
  // already done so.
  const auto number = value.get<double>();
  return number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
  const Json value = File().Get(key);
  // Whole numbers count too: a stored 3 reads as 3.0.
  return value.is_number() ? value.get<float>() : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
  const Json value = File().Get(key);
  return value.is_string() ? value.get<std::string>() : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }

void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }

void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }

// A key stored as null counts as absent, since Get answers null for both.
bool Preferences::HasKey(const std::string& key) { return !File().Get(key).is_null(); }

void Preferences::DeleteKey(const std::string& key) {
  File().Change([&](Json& values) { values.erase(key); });
}

void Preferences::DeleteAll() {
  File().Change([](Json& values) { values.clear(); });
}

void Preferences::Save() { File().Save(); }

Event<bool>& Preferences::Written() { return File().written; }

}  // namespace lookwell
