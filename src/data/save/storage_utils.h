#pragma once

namespace lookwell {

// The free-storage rule that saves and downloads obey.
class StorageUtils {
 public:
  static bool IsStorageFull();
  static void ShowStorageFullPopup();
};

}  // namespace lookwell
