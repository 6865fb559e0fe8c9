#include "data/save/storage_utils.h"

#include <set>

#include "engine/core/process_state.h"
#include "localization/texts.h"
#include "platform/free_space.h"
#include "platform/platform.h"
#include "ui/native/android_native_ui.h"

namespace lookwell {
namespace {

constexpr int kLeastFreeMegabytes = 30;

struct FailedWrites {
  std::set<std::string> files;
};

}  // namespace

bool StorageUtils::IsStorageFull() {
  const auto* space = Platform::Find<FreeSpace>();
  return space && space->FreeMegabytes() < kLeastFreeMegabytes;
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
  const bool isFirst = failed.empty();
  failed.insert(file);
  if (isFirst) ShowStorageFullPopup();
}

}  // namespace lookwell
