#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lookwell {

// The free-storage rule that saves and downloads obey.
class StorageUtils {
 public:
  // What saving and downloading leave free.
  static constexpr int kLeastFreeMegabytes = 30;

  // None where the device cannot tell.
  static std::optional<std::int64_t> FreeMegabytes();
  static bool IsStorageFull();
  static void ShowStorageFullPopup();

  // Tells the player when a save could not be written: once, until every save that failed has
  // been written again. Called on the main thread after each write of a save.
  static void NoteWrite(const std::string& file, bool isWritten);
};

}  // namespace lookwell
