/*
 * Reads and writes the cloud copy through Android's saved games, where both directions begin with
 * an asynchronous open. An open may first ask ResolveConflict to pick between two copies, and then
 * goes on to Read or Commit. Copies that come in pass through Hold, which notes whether the device
 * must fetch before it may save. The flags that Open and Read set are what the base class checks
 * in FetchSavings and MayOverwrite.
 */
#include "data/cloud/android_play_save_provider.h"

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "platform/cloud/cloud_games.h"
#include "platform/platform.h"

namespace lookwell {
namespace {

// Null when the platform has no cloud games service or the service offers no client; callers then
// give up quietly.
SavedGameClient* Client() {
  auto* service = Platform::Find<CloudGames>();
  return service ? service->SavedGames() : nullptr;
}

}  // namespace

void AndroidPlaySaveProvider::InitialLoadSavings() {
  Log::Info("[PlayService] InitialLoadSavings");
  OpenAndRead();
}

void AndroidPlaySaveProvider::LoadSavings() {
  Log::Info("[PlayService] LoadSavings");
  OpenAndRead();
}

void AndroidPlaySaveProvider::OpenAndRead() {
  // The shared pointer in the callback keeps the provider alive until the open has ended.
  Open([self = Share(this)](const SavedGameMetadata& game) { self->Read(game); });
}

void AndroidPlaySaveProvider::Write() {
  Open([self = Share(this)](const SavedGameMetadata& game) { self->Commit(game); });
}

void AndroidPlaySaveProvider::Open(std::function<void(const SavedGameMetadata&)> opened) {
  // Set before the client is looked up, so without a client the provider goes on counting as
  // loading, and fetches and saves are declined.
  isLoadingInProcess = true;
  auto* client = Client();
  if (!client) return;
  const auto self = Share(this);
  client->Open(
      fileName,
      [self](const std::string& remote, const std::string& local) {
        return self->ResolveConflict(remote, local);
      },
      [self, opened](SavedGameStatus status, const SavedGameMetadata& game) {
        Log::Info("[PlayService] Complete callback status : {}", ToString(status));
        // Must be cleared before opened runs: Commit asks MayOverwrite, which refuses as long as a
        // load is under way. It is cleared on failure too, so one failed open does not block later
        // requests.
        self->isLoadingInProcess = false;
        if (status == SavedGameStatus::Success) opened(game);
      });
}

SavedGameClient::Choice AndroidPlaySaveProvider::ResolveConflict(const std::string& remote,
                                                                 const std::string& local) {
  Log::Info("[PlayService] Resolve conflicts");
  const GameSave remoteCopy = GameSave::FromByteArray(remote);
  const GameSave localCopy = GameSave::FromByteArray(local);
  // The higher level wins and a tie goes to the local copy. With remote 14 and local 12 the remote
  // is held; if the device stands at 12, that also demands a fetch, and a commit waiting on this
  // open is then refused.
  const bool useRemote = remoteCopy.LevelNumber() > localCopy.LevelNumber();
  Log::Info("[PlayService] Resolve using {}", useRemote ? "remote" : "local");
  // The conflict may have come up on the way to a commit, which must not bury a better winner.
  Hold(useRemote ? remoteCopy : localCopy);
  return useRemote ? SavedGameClient::Choice::Held : SavedGameClient::Choice::Unmerged;
}

void AndroidPlaySaveProvider::Read(const SavedGameMetadata& game) {
  auto* client = Client();
  if (!client) return;
  // Open has already dropped its loading flag by now, so this count is what holds back saves
  // during the read. A count, unlike a flag, stays right when two reads overlap.
  ++readsUnderWay;
  client->Read(game, [self = Share(this)](SavedGameStatus status, const std::string& bytes) {
    Log::Info("[PlayService] ReadBinaryData status : {}", ToString(status));
    // Lowered before the status is checked, so that a failed read does not block saving for good.
    // hasReadCloud is set after success alone, because a failed read tells nothing about what the
    // cloud holds.
    --self->readsUnderWay;
    if (status != SavedGameStatus::Success) return;
    self->hasReadCloud = true;
    self->Hold(GameSave::FromByteArray(bytes));
  });
}

void AndroidPlaySaveProvider::Commit(const SavedGameMetadata& game) {
  // Asked again, because the open took time and may have turned up a copy that is ahead.
  if (!MayOverwrite()) return;
  // Serialized here and not when the save was requested, so the commit carries the progress made
  // while the open was pending.
  const auto bytes = BytesToCommit();
  auto* client = Client();
  if (!bytes || !client) return;
  client->Commit(game, "Saved game at " + Clock::Now().Format("%m/%d/%Y %H:%M:%S"), *bytes,
                 [](SavedGameStatus status) {
                   Log::Info("[PlayService] Save game status : {}", ToString(status));
                 });
}

void AndroidPlaySaveProvider::Hold(GameSave copy) {
  // Compared before the move empties the copy. The flag is raised but never lowered here: a later
  // copy that is not ahead leaves it set, and FetchSavings makes the final comparison.
  if (IsAhead(copy)) isRequiredFetch = true;
  gameSaveModel = std::move(copy);
}

}  // namespace lookwell
