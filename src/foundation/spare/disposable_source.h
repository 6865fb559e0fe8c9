#pragma once

#include "engine/core/event.h"

namespace lookwell {

// A handle that runs an action every time it is disposed of.
class DisposableSource {
 public:
  explicit DisposableSource(Action disposeAction) : _disposeAction(std::move(disposeAction)) {}

  void Dispose() const { _disposeAction(); }

 private:
  Action _disposeAction;
};

}  // namespace lookwell
