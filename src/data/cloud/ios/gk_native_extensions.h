#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/cloud/ios/saved_game_data_game_center.h"
#include "platform/cloud/native_saved_games.h"

namespace lookwell {

// The bridge to the native saved games of iOS. Only one request of each kind can be under way; a
// second is answered at once with nothing, or false. Other answers come on the main thread.
class GKNativeExtensions {
 public:
  using Records = std::vector<SavedGameDataGameCenter>;
  using ListCallback = std::function<void(std::optional<Records>)>;
  using RecordCallback = std::function<void(std::optional<SavedGameDataGameCenter>)>;
  using BytesCallback = std::function<void(std::optional<std::string>)>;
  using SuccessCallback = std::function<void(bool)>;

  // Only the first call counts.
  static void GKInit(ListCallback conflictCallback, RecordCallback modifiedCallback);
  static void GKFetchSavedGames(ListCallback callback);
  static void GKResolveConflicts(const Records& records, const std::string& bytes,
                                 SuccessCallback callback);
  static void GKDeleteGame(const std::string& name, SuccessCallback callback);
  static void GKSaveGame(const std::string& bytes, const std::string& name,
                         RecordCallback callback);
  static void GKLoadGame(const SavedGameDataGameCenter& record, BytesCallback callback);

  // The native side's answers, on any thread.
  static void fetchSavesCompleteCalled(const NativeSavedGame* records, int count);
  static void conflictCallbackCalled(const NativeSavedGame* records, int count);
  static void resolveConflictCallbackCalled(bool success);
  static void modifiedCallbackCalled(const NativeSavedGame* record);
  static void saveCompleteCalled(const NativeSavedGame* record);
  static void deleteCompleteCalled(bool success);
  static void loadCompleteCalled(const char* bytes, int length);
};

}  // namespace lookwell
