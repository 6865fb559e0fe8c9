/*
 * Reads the cloud copy through the iOS bridge, settles several versions into one and offers the
 * result as gameSaveModel. LoadData fetches the list, ResolveConflicts filters it, and then either
 * LoadOnly reads a single version or LoadNext works through several. Each of these branches
 * reports to ConflictsCallback, which closes the read that LoadData opened. Of several versions,
 * the one with the highest level number wins.
 */
#include "data/cloud/ios/ios_play_save_provider.h"

#include "engine/core/log.h"

namespace lookwell {
namespace {

using Records = GKNativeExtensions::Records;

std::string Describe(const SavedGameDataGameCenter& record) {
  return fmt::format("{} of {}", record.name, record.deviceName);
}

std::string Describe(const Records& records) {
  std::string text;
  for (const auto& record : records) text += (text.empty() ? "" : ", ") + Describe(record);
  return text;
}

}  // namespace

// Versions of the saved game that are being compared.
struct IosPlaySaveProvider::Conflict {
  Records versions;
  // Index of the next version to load; equal to the size of versions once they have all been read.
  std::size_t loaded = 0;
  std::optional<GameSave> best;
  // The bytes that best was parsed from, handed on unchanged when resolving.
  std::string bestBytes;
};

void IosPlaySaveProvider::InitialLoadSavings() {
  Log::Info("[PlayService] InitialLoadSavings");
  // The notices are received and dropped. Repeating this call is harmless, as the bridge keeps its
  // first listeners.
  GKNativeExtensions::GKInit([](auto) {}, [](auto) {});
  LoadData();
}

void IosPlaySaveProvider::LoadSavings() {
  Log::Info("[PlayService] InitialLoadSavings");
  LoadData();
}

void IosPlaySaveProvider::Write() {
  const auto bytes = BytesToCommit();
  if (!bytes) return;
  GKNativeExtensions::GKSaveGame(*bytes, fileName, [](auto record) {
    Log::Info("[PlayService] GKSaveGame {}", record ? Describe(*record) : "");
  });
}

void IosPlaySaveProvider::LoadData() {
  isLoadingInProcess = true;
  // Paired with the decrement in ConflictsCallback, so a new way out of a read must also end
  // there, exactly once.
  ++readsUnderWay;
  GKNativeExtensions::GKFetchSavedGames(
      [self = Share(this)](auto list) { self->ResolveConflicts(std::move(list)); });
}

void IosPlaySaveProvider::ResolveConflicts(std::optional<Records> list) {
  Log::Info("[PlayService] ResolveConflicts {}", list ? Describe(*list) : "");
  if (!list) return ConflictsCallback(false);
  // Of "game.dat" from a phone, "game.dat" without a device name and "other.dat", just the first
  // stays when fileName is "game.dat".
  std::erase_if(*list, [&](const SavedGameDataGameCenter& record) {
    return record.name != fileName || record.deviceName.empty() || record.modificationDate < 0;
  });
  if (list->empty()) {
    // There is nothing to take, but also nothing that the first save could destroy.
    hasReadCloud = true;
    return ConflictsCallback(false);
  }
  if (list->size() == 1) return LoadOnly(list->front());
  LoadNext(std::make_shared<Conflict>(Conflict{.versions = std::move(*list)}));
}

void IosPlaySaveProvider::LoadOnly(const SavedGameDataGameCenter& record) {
  GKNativeExtensions::GKLoadGame(record, [self = Share(this)](auto bytes) {
    if (!bytes) return self->ConflictsCallback(false);
    self->ConflictsCallback(true, GameSave::FromByteArray(*bytes));
  });
}

// One at a time, because the bridge refuses a load while another is under way.
void IosPlaySaveProvider::LoadNext(std::shared_ptr<Conflict> conflict) {
  const auto self = Share(this);
  if (conflict->loaded == conflict->versions.size()) {
    return GKNativeExtensions::GKResolveConflicts(
        conflict->versions, conflict->bestBytes,
        [self, best = conflict->best](bool resolved) { self->ConflictsCallback(resolved, best); });
  }

  // The index moves on before the load, so the call from the callback takes the next version. With
  // two versions, the third call finds loaded at 2 and resolves.
  const SavedGameDataGameCenter& version = conflict->versions[conflict->loaded++];
  Log::Info("[PlayService] ParseData {}", version.name);
  GKNativeExtensions::GKLoadGame(version, [self, conflict](auto bytes) {
    const auto payload = bytes ? GameSave::TryFromByteArray(*bytes) : std::nullopt;
    // Resolving erases every version, and this one might have been the best.
    if (!payload) return self->ConflictsCallback(false);
    // A tie keeps the earlier version: levels 12, 15 and 15 choose the second.
    if (!conflict->best || payload->LevelNumber() > conflict->best->LevelNumber()) {
      conflict->best = payload;
      conflict->bestBytes = std::move(*bytes);
    }
    self->LoadNext(conflict);
  });
}

// A true status must come with a payload, whose level number is read below.
void IosPlaySaveProvider::ConflictsCallback(bool status, std::optional<GameSave> payload) {
  Log::Info("[PlayService] ConflictsCallback {} {}", status ? "True" : "False",
            payload ? std::to_string(payload->LevelNumber()) : "");
  --readsUnderWay;
  isLoadingInProcess = false;
  if (!status) return;
  hasReadCloud = true;
  // A model at level 20 stays when the cloud brings 20 or 15, and gives way to 21.
  if (gameSaveModel && gameSaveModel->LevelNumber() >= payload->LevelNumber()) return;
  gameSaveModel = std::move(payload);
  isRequiredFetch = true;
}

}  // namespace lookwell
