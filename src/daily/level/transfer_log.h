#pragma once

#include "content/bundles/bundle_handlers.h"
#include "engine/core/log.h"
#include "engine/core/outside_text.h"

namespace lookwell {

// Logs how the download of a daily or bonus bundle is getting on, and passes it on to `shown`.
inline ProgressHandler OnWriteObjectProgressEvent(const char* tag, ProgressHandler shown) {
  return [tag, shown = std::move(shown)](const TransferProgress& progress) {
    if (shown) shown(progress);
    Log::Info("TRANSFER: PERCENT:{}", progress.percentDone);
    if (!progress.isCompleted) return;
    Log::Info("{} ISCompleted {}", tag, OutsideText(progress.filePath));
    Log::Info("TRANSFER: DOWNLOADED LEVEL {}", OutsideText(progress.key));
  };
}

}  // namespace lookwell
