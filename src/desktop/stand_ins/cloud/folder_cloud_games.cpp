/*
 * Serves saved games from a CloudFolder and hands each result to its callback through
 * MainThread::Run. Open settles the conflicts of a game with the caller's rule, so a Read after it
 * gets the bytes that were chosen.
 */
#include "desktop/stand_ins/cloud/folder_cloud_games.h"

#include "foundation/main_thread.h"

namespace lookwell {
namespace {

SavedGameStatus StatusOf(bool success) {
  return success ? SavedGameStatus::Success : SavedGameStatus::Failed;
}

}  // namespace

void FolderCloudGames::Authenticate(std::function<void(bool, const std::string&)> done) {
  isSignedIn = isActive && IsSupported() && !faults.signIn;
  MainThread::Run([done, success = isSignedIn] { done(success, success ? "" : "refused"); });
}

void FolderCloudGames::Open(const std::string& name, ConflictRule rule,
                            std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) {
  // The settling itself happens inside this callback and uses the object, hence the guard; the
  // other requests capture only copies.
  MainThread::Run(lifetime.Guard([this, name, rule, done] {
    done(StatusOf(CloudFolder::Attempt(faults.open, [&] { Settle(name, rule); })), {name});
  }));
}

void FolderCloudGames::Read(const SavedGameMetadata& game,
                            std::function<void(SavedGameStatus, const std::string&)> done) {
  std::string bytes;
  const bool read = CloudFolder::Attempt(faults.read, [&] { bytes = folder.Read({game.name}); });
  MainThread::Run([done, read, bytes] { done(StatusOf(read), bytes); });
}

void FolderCloudGames::Commit(const SavedGameMetadata& game, const std::string& description,
                              const std::string& bytes, std::function<void(SavedGameStatus)> done) {
  const bool saved = CloudFolder::Attempt(faults.commit, [&] { folder.Save(game.name, bytes); });
  if (saved) lastDescription = description;
  MainThread::Run([done, saved] { done(StatusOf(saved)); });
}

void FolderCloudGames::Settle(const std::string& name, const ConflictRule& rule) {
  for (const CloudFolder::Version& version : folder.List()) {
    if (version.name != name || version.device == CloudFolder::kHeld) continue;
    // Read anew for each conflict, because the round before may have replaced it: with "A" held
    // against "B" and "C", choosing "B" makes the next round compare "B" with "C". Both reads also
    // mark the bytes as seen, without which Resolve would throw.
    const std::string held = folder.Read({name});
    const std::string unmerged = folder.Read(version);
    folder.Resolve({version}, rule(held, unmerged) == Choice::Held ? held : unmerged);
  }
}

}  // namespace lookwell
