#pragma once

#include "content/bundles/bundle_handlers.h"
#include "engine/core/log.h"

namespace lookwell {

// Logs how the download of a daily or bonus bundle is getting on.
inline ProgressHandler OnWriteObjectProgressEvent(const char* tag) {
  return [tag](const TransferProgress& progress) {
    Log::Info("TRANSFER: PERCENT:{}", progress.percentDone);
    if (!progress.isCompleted) return;
    Log::Info("{} ISCompleted {}", tag, progress.filePath);
    Log::Info("TRANSFER: DOWNLOADED LEVEL {}", progress.key);
  };
}

}  // namespace lookwell
