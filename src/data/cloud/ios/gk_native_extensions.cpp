/*
 * Passes saved-game requests to the native side and brings the answers back to the caller. A
 * request first claims the slot of its kind, which stores its callback, and then gives the native
 * side a static function to answer through. That function takes the callback from the slot, copies
 * the native data into our own types and hands both to the main thread. The slots are shared
 * between threads, since an answer may arrive on any of them, so each slot guards itself with its
 * own mutex.
 */
#include "data/cloud/ios/gk_native_extensions.h"

#include <mutex>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "foundation/main_thread.h"
#include "platform/platform.h"

namespace lookwell {
namespace {

using Bridge = GKNativeExtensions;

// The callback of one kind of request, and whether a request of that kind is under way.
template <typename Callback>
class Slot {
 public:
  // Answers the callback with its refusal when the slot is taken.
  bool Begin(Callback next) {
    {
      const std::lock_guard lock(mutex);
      if (!isRunning) {
        callback = std::move(next);
        return isRunning = true;
      }
    }
    // Called outside the lock, since the callback may start another request of this kind and would
    // then deadlock on the mutex. The empty braces become nullopt or false, depending on the
    // callback's parameter.
    if (next) next({});
    return false;
  }

  // Frees the slot before the caller passes the callback on, so the callback can itself start the
  // next request of the same kind. Loading several versions in a row depends on this.
  Callback End() {
    const std::lock_guard lock(mutex);
    isRunning = false;
    return callback;
  }

  // For notices, which keep their slot for good.
  Callback Listener() {
    const std::lock_guard lock(mutex);
    return callback;
  }

 private:
  std::mutex mutex;
  bool isRunning = false;
  Callback callback;
};

// With a slot for each kind, a save and a load can overlap but two loads cannot. The slots
// conflict and modified hold listeners and are never ended.
struct Slots {
  Slot<Bridge::ListCallback> conflict, fetchGames;
  Slot<Bridge::RecordCallback> modified, saveGame;
  Slot<Bridge::SuccessCallback> resolveConflicts, deleteGame;
  Slot<Bridge::BytesCallback> loadGame;
};

Slots& Requests() { return ProcessState<Slots>(); }

// Null on other systems, where requests are taken but never answered.
NativeSavedGames* Native() { return Platform::Find<NativeSavedGames>(); }

// The type_identity_t leaves the callback alone to fix Result, so nullopt or a plain string
// converts to the optional that the callback takes.
template <typename Result>
void SafeInvoke(std::function<void(Result)> callback, std::type_identity_t<Result> result) {
  if (!callback) return;
  MainThread::Run(
      [callback = std::move(callback), result = std::move(result)] { callback(result); });
}

// The result points into the record's strings, so the record must outlive it unchanged.
NativeSavedGame ToNative(const SavedGameDataGameCenter& record) {
  return {record.deviceName.c_str(), record.name.c_str(), record.modificationDate};
}

// Null text becomes an empty string, because building a std::string from a null pointer is
// undefined.
SavedGameDataGameCenter FromNative(const NativeSavedGame& record) {
  return {record.deviceName ? record.deviceName : "", record.name ? record.name : "",
          record.modificationDate};
}

// Zero passes. A negative length must not reach span or string, whose sizes are unsigned: -1 would
// become an enormous size.
bool CanCopy(int length) {
  if (length < 0) Log::Error("[PlayService] A native answer has the length {}", length);
  return length >= 0;
}

// Null records give nullopt, while a count of 0 gives an empty list. The iOS save provider takes
// the first for a failed read and the second for an empty cloud.
void AnswerList(Bridge::ListCallback callback, const NativeSavedGame* records, int count) {
  if (!records) return SafeInvoke(std::move(callback), std::nullopt);
  if (!CanCopy(count)) return;
  Bridge::Records copies;
  for (const NativeSavedGame& record : std::span(records, count)) {
    copies.push_back(FromNative(record));
  }
  SafeInvoke(std::move(callback), std::move(copies));
}

void AnswerRecord(Bridge::RecordCallback callback, const NativeSavedGame* record) {
  if (!callback) return Log::Info("Save complete called but there's no callback registered yet.");
  Log::Info("[PlayService] modifiedCallbackCalled {}", static_cast<const void*>(record));
  SafeInvoke(std::move(callback), record ? std::optional(FromNative(*record)) : std::nullopt);
}

}  // namespace

void GKNativeExtensions::GKInit(ListCallback conflictCallback, RecordCallback modifiedCallback) {
  // This slot is never ended, so a second call stops here and cannot replace either listener.
  if (!Requests().conflict.Begin(std::move(conflictCallback))) return;
  // Both listeners must be in place before Listen, after which a notice may arrive.
  Requests().modified.Begin(std::move(modifiedCallback));
  if (Native()) Native()->Listen(conflictCallbackCalled, modifiedCallbackCalled);
}

void GKNativeExtensions::GKFetchSavedGames(ListCallback callback) {
  if (!Requests().fetchGames.Begin(std::move(callback)) || !Native()) return;
  Native()->Fetch(fetchSavesCompleteCalled);
}

void GKNativeExtensions::GKResolveConflicts(const Records& records, const std::string& bytes,
                                            SuccessCallback callback) {
  if (!Requests().resolveConflicts.Begin(std::move(callback)) || !Native()) return;
  std::vector<NativeSavedGame> versions;
  // Taken by reference, because ToNative keeps pointers into the strings; those of a loop copy
  // would dangle before Resolve reads them.
  for (const auto& record : records) versions.push_back(ToNative(record));
  Native()->Resolve(versions, bytes, resolveConflictCallbackCalled);
}

void GKNativeExtensions::GKDeleteGame(const std::string& name, SuccessCallback callback) {
  if (!Requests().deleteGame.Begin(std::move(callback)) || !Native()) return;
  Native()->Delete(name, deleteCompleteCalled);
}

void GKNativeExtensions::GKSaveGame(const std::string& bytes, const std::string& name,
                                    RecordCallback callback) {
  if (!Requests().saveGame.Begin(std::move(callback)) || !Native()) return;
  Native()->Save(bytes, name, saveCompleteCalled);
}

void GKNativeExtensions::GKLoadGame(const SavedGameDataGameCenter& record, BytesCallback callback) {
  if (!Requests().loadGame.Begin(std::move(callback)) || !Native()) return;
  Native()->Load(ToNative(record), loadCompleteCalled);
}

void GKNativeExtensions::fetchSavesCompleteCalled(const NativeSavedGame* records, int count) {
  Log::Info("[PlayService] fetchSavesCompleteCalled {}", static_cast<const void*>(records));
  AnswerList(Requests().fetchGames.End(), records, count);
}

void GKNativeExtensions::conflictCallbackCalled(const NativeSavedGame* records, int count) {
  Log::Info("[PlayService] conflictCallbackCalled {}", static_cast<const void*>(records));
  AnswerList(Requests().conflict.Listener(), records, count);
}

void GKNativeExtensions::resolveConflictCallbackCalled(bool success) {
  SafeInvoke(Requests().resolveConflicts.End(), success);
}

void GKNativeExtensions::modifiedCallbackCalled(const NativeSavedGame* record) {
  AnswerRecord(Requests().modified.Listener(), record);
}

void GKNativeExtensions::saveCompleteCalled(const NativeSavedGame* record) {
  AnswerRecord(Requests().saveGame.End(), record);
}

void GKNativeExtensions::deleteCompleteCalled(bool success) {
  SafeInvoke(Requests().deleteGame.End(), success);
}

void GKNativeExtensions::loadCompleteCalled(const char* bytes, int length) {
  BytesCallback callback = Requests().loadGame.End();
  Log::Info("[PlayService] loadCompleteCalled {}", static_cast<const void*>(bytes));
  if (!bytes) return SafeInvoke(std::move(callback), std::nullopt);
  // With the length given, zero bytes inside the data survive.
  if (CanCopy(length)) SafeInvoke(std::move(callback), std::string(bytes, length));
}

}  // namespace lookwell
