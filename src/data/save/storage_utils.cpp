#include "data/save/storage_utils.h"

#include "localization/texts.h"
#include "platform/free_space.h"
#include "platform/platform.h"
#include "ui/native/android_native_ui.h"

namespace lookwell {
namespace {

constexpr int kLeastFreeMegabytes = 30;

}  // namespace

bool StorageUtils::IsStorageFull() {
  const auto* space = Platform::Find<FreeSpace>();
  return space && space->FreeMegabytes() < kLeastFreeMegabytes;
}

void StorageUtils::ShowStorageFullPopup() {
  NativeUIManager::Instance().ShowNativeDialog(Texts::Error_ErrorLabel(),
                                               Texts::Error_OutOfMemory());
}

}  // namespace lookwell
