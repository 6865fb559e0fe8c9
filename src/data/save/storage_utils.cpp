/*
 * Compares the device's free space with the limit for saves, and remembers which files failed
 * their last write so that a run of failures raises one dialog.
 */
#include "data/save/storage_utils.h"

#include <set>

#include "engine/core/process_state.h"
#include "localization/texts.h"
#include "platform/free_space.h"
#include "platform/platform.h"
#include "ui/native/android_native_ui.h"

namespace lookwell {
namespace {

struct FailedWrites {
  std::set<std::string> files;
};

}  // namespace

std::optional<std::int64_t> StorageUtils::FreeMegabytes() {
  const auto* space = Platform::Find<FreeSpace>();
  if (!space) return std::nullopt;
  return space->FreeMegabytes();
}

bool StorageUtils::IsStorageFull() {
  const auto free = FreeMegabytes();
  // Unknown free space counts as not full.
  return free && *free < kLeastFreeMegabytes;
}

void StorageUtils::ShowStorageFullPopup() {
  NativeUIManager::Instance().ShowNativeDialog(Texts::Error_ErrorLabel(),
                                               Texts::Error_OutOfMemory());
}

void StorageUtils::NoteWrite(const std::string& file, bool isWritten) {
  auto& failed = ProcessState<FailedWrites>().files;
  if (isWritten) {
    failed.erase(file);
    return;
  }
  // Taken before the insertion: a failing "a" shows the dialog, and "b" failing after it does not,
  // until both have been written.
  const bool isFirst = failed.empty();
  failed.insert(file);
  if (isFirst) ShowStorageFullPopup();
}

}  // namespace lookwell
