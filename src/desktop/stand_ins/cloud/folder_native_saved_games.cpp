/*
 * Translates between the records of the native interface, which carry bare pointers, and the
 * versions of a CloudFolder. Each request does its folder work at once under CloudFolder::Attempt,
 * then passes the outcome to MainThread::Run. An optional that stays empty marks failure and
 * reaches the callback as a null pointer.
 */
#include "desktop/stand_ins/cloud/folder_native_saved_games.h"

#include <optional>

#include "foundation/main_thread.h"

namespace lookwell {
namespace {

using Version = CloudFolder::Version;

// The record borrows the strings of the version and is valid only while that version lives.
// Callers therefore build it inside the callback that owns the version.
NativeSavedGame ToRecord(const Version& version) {
  return {version.device.c_str(), version.name.c_str(), version.modifiedUnixSeconds};
}

// The two types list name and device in opposite orders. The time is not carried over and stays 0.
Version ToVersion(const NativeSavedGame& record) { return {record.name, record.deviceName}; }

void AnswerList(NativeSavedGames::ListAnswer answer, std::optional<std::vector<Version>> versions) {
  MainThread::Run([answer, versions = std::move(versions)] {
    if (!versions) return answer(nullptr, 0);
    std::vector<NativeSavedGame> records;
    // An empty list still needs an address, because null means failure.
    records.reserve(versions->size() + 1);
    for (const Version& version : *versions) records.push_back(ToRecord(version));
    answer(records.data(), static_cast<int>(records.size()));
  });
}

}  // namespace

void FolderNativeSavedGames::Fetch(ListAnswer done) {
  std::optional<std::vector<Version>> versions;
  CloudFolder::Attempt(faults.fetch, [&] { versions = folder.List(); });
  AnswerList(done, std::move(versions));
}

void FolderNativeSavedGames::Resolve(std::span<const NativeSavedGame> records,
                                     const std::string& bytes, SuccessAnswer done) {
  std::vector<Version> versions;
  for (const NativeSavedGame& record : records) versions.push_back(ToVersion(record));
  const bool success = CloudFolder::Attempt(faults.write, [&] { folder.Resolve(versions, bytes); });
  MainThread::Run([done, success] { done(success); });
}

void FolderNativeSavedGames::Delete(const std::string& name, SuccessAnswer done) {
  const bool success = CloudFolder::Attempt(faults.write, [&] { folder.Delete(name); });
  MainThread::Run([done, success] { done(success); });
}

void FolderNativeSavedGames::Save(const std::string& bytes, const std::string& name,
                                  RecordAnswer done) {
  std::optional<Version> saved;
  CloudFolder::Attempt(faults.write, [&] { saved = folder.Save(name, bytes); });
  MainThread::Run([done, saved] {
    if (!saved) return done(nullptr);
    const NativeSavedGame record = ToRecord(*saved);
    done(&record);
  });
  // A device other than kHeld means that Save found unseen bytes and wrote a conflict file. The
  // notice then lists the held version, with its time left at 0, and the one just saved.
  if (saved && saved->device != CloudFolder::kHeld && conflictNotice) {
    AnswerList(conflictNotice, std::vector{Version{name}, *saved});
  }
}

void FolderNativeSavedGames::Load(const NativeSavedGame& record, BytesAnswer done) {
  std::optional<std::string> bytes;
  CloudFolder::Attempt(faults.load, [&] { bytes = folder.Read(ToVersion(record)); });
  MainThread::Run([done, bytes] {
    // A game that was never saved loads as a non-null pointer with size 0, which keeps it apart
    // from a failed load.
    bytes ? done(bytes->data(), static_cast<int>(bytes->size())) : done(nullptr, 0);
  });
}

}  // namespace lookwell
