#pragma once

#include <string>

namespace lookwell {

// The free-storage rule that saves and downloads obey.
class StorageUtils {
 public:
  static bool IsStorageFull();
  static void ShowStorageFullPopup();

  // Tells the player when a save could not be written: once, until every save that failed has
  // been written again. Called on the main thread after each write of a save.
  static void NoteWrite(const std::string& file, bool isWritten);
};

}  // namespace lookwell
