/*
 * Runs the dependency check and then settles the analytics instance id, keeping the outcome in one
 * process-wide state. Init starts CheckDependencies, which stores the status, starts the work on
 * the id and raises Inited. The id comes from the preferences if a former run left one there, else
 * from the suite. Code that depends on the outcome should go through WhenInited, because Inited is
 * not raised a second time for late subscribers.
 */
#include "data/backend/firebase_manager.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "platform/backend/backend_suite.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace lookwell {
namespace {

constexpr const char* kInstanceIdKey = "FbInstanceID";
// The copy that the REST analytics reads.
constexpr const char* kSharedInstanceIdKey = "firebase-instance-id";

struct State {
  bool isInited = false;
  bool isGetFBInstanceID = false;
  // Starting from an unavailable status makes isAvailable answer false until the check has ended.
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
  Event<bool> inited;
  Event<const std::string&> gotInstanceId;
};

// The game sends no messages to single devices, so it has no use for the token.
void OnTokenReceived(const std::string&) {}

// Has three outcomes: without the suite the id is cleared, a cached id is reused, and otherwise a
// new one is fetched. Only the last sets isGetFBInstanceID and raises the event, so a listener
// that needs the id in any run must also look at FbInstanceID.
Task<> InitAppsFlyerAndSetUpInstanceID(bool activated) {
  if (!activated) {
    // Clears the main key alone. The shared copy stays, which is how LastKnownInstanceId still has
    // an answer after such a start.
    FirebaseManager::SetFbInstanceID("");
    co_return;
  }
  if (const auto cached = FirebaseManager::FbInstanceID(); !cached.empty()) {
    Preferences::SetString(kSharedInstanceIdKey, cached);
    co_return;
  }

  const auto request = Platform::Get<BackendSuite>().AnalyticsInstanceId();
  const std::string id = co_await request;
  // Written before SetFbInstanceID, whose Save then comes after both keys have been set.
  Preferences::SetString(kSharedInstanceIdKey, id);
  FirebaseManager::SetFbInstanceID(id);
  // Set before the event, so a handler that asks isGetFBInstanceID already gets true.
  ProcessState<State>().isGetFBInstanceID = true;
  FirebaseManager::OnGetFBAnalyticInstanceId().Raise(id);
}

Task<> CheckDependencies() {
  auto& state = ProcessState<State>();
  const auto check = Platform::Get<BackendSuite>().CheckDependencies();
  state.dependencyStatus = co_await check;

  const bool available = FirebaseManager::isAvailable();
  if (!available) {
    Log::Error("{}Could not resolve all Firebase dependencies: {}", FirebaseManager::taglog,
               ToString(state.dependencyStatus));
  }
  // Not awaited: fetching an id may take longer than this function, so handlers of Inited can't
  // count on FbInstanceID being filled.
  InitAppsFlyerAndSetUpInstanceID(available);
  // Must precede the raise. A handler that calls WhenInited from within it is then answered at
  // once, instead of subscribing to an event that has already gone out.
  state.isInited = true;
  state.inited.Raise(available);
}

}  // namespace

void FirebaseManager::Init() {
  Platform::Get<BackendSuite>().TokenReceived.Subscribe(Lifetime::Process(), OnTokenReceived);
  CheckDependencies();
}

bool FirebaseManager::isInited() { return ProcessState<State>().isInited; }

bool FirebaseManager::isAvailable() { return dependencyStatus() == DependencyStatus::Available; }

DependencyStatus FirebaseManager::dependencyStatus() {
  return ProcessState<State>().dependencyStatus;
}

Event<bool>& FirebaseManager::Inited() { return ProcessState<State>().inited; }

void FirebaseManager::WhenInited(const Lifetime& owner, std::function<void(bool)> handler) {
  if (isInited()) {
    handler(isAvailable());
  } else {
    Inited().Subscribe(owner, std::move(handler));
  }
}

std::string FirebaseManager::FbInstanceID() { return Preferences::GetString(kInstanceIdKey, ""); }

void FirebaseManager::SetFbInstanceID(const std::string& id) {
  Preferences::SetString(kInstanceIdKey, id);
  Preferences::Save();
}

std::string FirebaseManager::LastKnownInstanceId() {
  return Preferences::GetString(kSharedInstanceIdKey);
}

bool FirebaseManager::isGetFBInstanceID() { return ProcessState<State>().isGetFBInstanceID; }

Event<const std::string&>& FirebaseManager::OnGetFBAnalyticInstanceId() {
  return ProcessState<State>().gotInstanceId;
}

}  // namespace lookwell
