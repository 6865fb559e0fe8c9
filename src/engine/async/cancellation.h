#pragma once

#include <atomic>
#include <memory>
#include <stdexcept>

namespace lookwell {

// What awaiting a cancelled task throws.
class OperationCancelled : public std::runtime_error {
 public:
  OperationCancelled() : std::runtime_error("The operation was cancelled") {}
};

// Lets work see that it is no longer wanted. A default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool IsCancelled() const { return flag && *flag; }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw OperationCancelled();
  }

 private:
  friend class CancellationSource;
  std::shared_ptr<std::atomic<bool>> flag;
};

// Cancels the tokens that it has handed out. Any thread may use either.
class CancellationSource {
 public:
  CancellationSource() { token.flag = std::make_shared<std::atomic<bool>>(false); }

  CancellationToken Token() const { return token; }
  bool IsCancelled() const { return token.IsCancelled(); }
  void Cancel() const { *token.flag = true; }

 private:
  CancellationToken token;
};

}  // namespace lookwell
