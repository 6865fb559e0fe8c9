/*
 * Reads the tunable values from the cache file, lays those of a remote fetch over them and writes
 * the result back to the cache. LoadAsync waits for the fetch, then either hands over to
 * ActivateAndApply or ends the fetch as failed through ReceiptRejected. How the fetch stands is
 * kept in ProcessState, not in the object, so the static queries answer without one.
 */
#include "data/config/firebase_config.h"

#include "engine/core/log.h"
#include "engine/core/outside_text.h"
#include "engine/core/process_state.h"
#include "foundation/main_thread.h"
#include "platform/backend/backend_suite.h"
#include "platform/backend/remote_config.h"
#include "platform/parse_json.h"
#include "platform/platform.h"

namespace lookwell {
namespace {

struct FetchState {
  bool isLoaded = false;
  bool hasRemoteValues = false;
  Event<bool> loaded;
};

RemoteConfig& Remote() { return Platform::Get<BackendSuite>().Remote(); }

void LogFailure(const RemoteConfig::FetchInfo& fetch) {
  if (fetch.status == RemoteConfig::FetchStatus::Pending) {
    Log::Info("[Firebase] Latest Fetch call still pending.");
  } else if (fetch.reason == RemoteConfig::FailureReason::Throttled) {
    Log::Info("[Firebase] Fetch throttled until {}", fetch.throttledEndTime.ToString());
  } else if (fetch.reason == RemoteConfig::FailureReason::Error) {
    Log::Info("[Firebase] Fetch failed for unknown reason");
  }
}

}  // namespace

bool FirebaseConfig::isLoaded() { return ProcessState<FetchState>().isLoaded; }

bool FirebaseConfig::HasRemoteValues() { return ProcessState<FetchState>().hasRemoteValues; }

Event<bool>& FirebaseConfig::Loaded() { return ProcessState<FetchState>().loaded; }

FirebaseConfig::FirebaseConfig() : BaseConfig(ConfigsRoot() / "firebaseConfig.json") {
  // This has to wait for the constructor's body: while the base is being built, data does not
  // exist yet and virtual calls do not reach this class's overrides.
  LoadFromFile();
}

Task<> FirebaseConfig::LoadAsync() {
  const auto fetch = Remote().Fetch();
  try {
    co_await fetch;
  } catch (const OperationCancelled&) {
    Log::Info("[Firebase] Fetch canceled.");
  } catch (const std::exception&) {
    Log::Info("[Firebase] Fetch encountered an error.");
  }

  // The catches above only log, because the status of the last fetch decides which way to go,
  // whether or not the wait threw.
  const auto outcome = Remote().LastFetch();
  if (outcome.status == RemoteConfig::FetchStatus::Success) {
    // The task is not awaited, so the end of LoadAsync does not mean that the values are in;
    // Loaded() tells that.
    ActivateAndApply();
  } else {
    LogFailure(outcome);
    ReceiptRejected();
  }
}

bool FirebaseConfig::TryParse(const std::string& text) {
  try {
    // FromJson returns a whole new object, so a text that throws leaves data as it was.
    data = FirebaseData::FromJson(text);
    return true;
  } catch (const JsonError& error) {
    Log::Error("The cached remote values do not read: {}", error.what());
    return false;
  }
}

void FirebaseConfig::ReceiptRejected() {
  if (!std::exchange(ProcessState<FetchState>().isLoaded, true)) Loaded().Raise(false);
}

void FirebaseConfig::Save() {
  const auto text = data.ToJson();
  Log::Info("{}", OutsideReply(text));
  Save(text);
}

Task<> FirebaseConfig::ActivateAndApply() {
  const auto activation = Remote().Activate();
  co_await activation.Completion();

  Log::Info("[Firebase] Firebase Remote data loaded and ready (last fetch time {}).",
            Remote().LastFetch().fetchTime.ToString());
  try {
    GetValuesFromFirebase();
    Log::Info("[Firebase] Fetch completed successfully!");
    MainThread::Run(Guard([this] { OnDownloaded(true); }));
  } catch (const std::exception& error) {
    // Whatever went wrong, the run must hear that the fetch has ended.
    Log::Error("[Firebase] {}", OutsideText(error.what()));
    ReceiptRejected();
  }
}

void FirebaseConfig::GetValuesFromFirebase() {
  data.TakeValuesFrom(Remote());
  data.NewBonusLvlLogic = false;
  // Saving comes before the state changes: if it throws, isLoaded is still false, and
  // ReceiptRejected raises Loaded() with false.
  Save();
  // Both flags are set before the event, so its handlers already find them true.
  ProcessState<FetchState>().isLoaded = true;
  ProcessState<FetchState>().hasRemoteValues = true;
  Loaded().Raise(true);
  OnValuesUpdated();
}

}  // namespace lookwell
