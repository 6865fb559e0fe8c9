#include "data/save/storage_utils.h"

#include "engine/core/log.h"
#include "platform/free_space.h"
#include "platform/platform.h"

namespace lookwell {
namespace {

constexpr int kLeastFreeMegabytes = 30;

}  // namespace

bool StorageUtils::IsStorageFull() {
  const auto* space = Platform::Find<IFreeSpace>();
  return space && space->FreeMegabytes() < kLeastFreeMegabytes;
}

void StorageUtils::ShowStorageFullPopup() { Log::Warning("[Storage] Storage is full"); }

}  // namespace lookwell
