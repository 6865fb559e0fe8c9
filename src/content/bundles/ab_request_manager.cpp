/*
 * Queues bundle downloads and starts them from the front. A demand joins the queued request with
 * the same key or else pushes a new one. DequeueRequest starts the front request a frame later,
 * and its completion removes it and calls DequeueRequest again, so the front has to keep its place
 * while it runs. The queue, the service and the set of downloaded keys are shared by the whole
 * process.
 */
#include "content/bundles/ab_request_manager.h"

#include <algorithm>
#include <set>
#include <vector>

#include "content/bundles/ab_requests.h"
#include "content/bundles/asset_bundle_manager.h"
#include "data/config/config_manager.h"
#include "data/config/object_key.h"
#include "data/save/storage_utils.h"
#include "engine/application.h"
#include "engine/core/process_state.h"
#include "foundation/delay_call.h"

namespace lookwell {
namespace {

constexpr int kPreloadedLevels = 5;

struct Queue {
  // The first is running, or about to.
  std::vector<AbRequestManager::RequestPtr> AbRequests;
  // The keys that are known to have reached the disk in this run.
  std::set<std::string> Downloaded;
  BaseAbRequest::ServicePtr service;
};

Queue& Shared() { return ProcessState<Queue>(); }

AbRequestManager::RequestPtr FindQueued(const std::string& key) {
  const auto& queue = Shared().AbRequests;
  const auto found = std::ranges::find(queue, key, &BaseAbRequest::Key);
  return found == queue.end() ? nullptr : *found;
}

}  // namespace

// Opening the file is the test. The reference is given back at once, which closes the bundle only
// if nobody else has it open; a null entry is ignored by Unload.
bool AbRequestManager::IsAssetBundleValid(const std::string& path) {
  const auto entry = AssetBundleManager::LoadAssetBundle(path);
  AssetBundleManager::Unload(entry, false);
  return entry != nullptr;
}

bool AbRequestManager::IsLevelFileExists(const Service& service, int level) {
  return IsAssetBundleValid(PathOfKey(service.NormalAssetBundleDir, LevelAbRequest::GetKey(level)));
}

bool AbRequestManager::IsDayliLevelFileExists(const Service& service, const std::string& url) {
  return IsAssetBundleValid(PathInside(service.DailyAssetBundleDir, url));
}

bool AbRequestManager::IsBonusLevelFileExists(const Service& service, const std::string& url) {
  return IsAssetBundleValid(PathInside(service.BonusAssetBundleDir, url));
}

bool AbRequestManager::IsZoomItLevelFileExists(const Service& service, const std::string& url) {
  return IsBonusLevelFileExists(service, url);
}

// A request takes the service when it is created, so this must come before the first load, and
// requests already queued keep the earlier service.
void AbRequestManager::Init(BaseAbRequest::ServicePtr service) {
  Shared().service = std::move(service);
}

void AbRequestManager::PreloadLevels(int from) {
  if (!canPreloadLevels) return;
  // Written so that no number from a save or a month file overflows.
  const int last =
      std::min(from, ConfigManager::NormalLevelsCount() - kPreloadedLevels) + kPreloadedLevels;
  // With 100 normal levels, from 10 makes last 15 and asks for levels 11 to 15; from 98 makes it
  // min(98, 95) + 5 = 100 and asks for 99 and 100; from 100 asks for none.
  for (int previous = from; previous < last; ++previous) {
    const int level = previous + 1;
    const auto key = LevelAbRequest::GetKey(level);
    if (Shared().Downloaded.contains(key)) continue;
    LoadLevel(
        level, {}, {}, [key] { Shared().Downloaded.insert(key); }, false);
  }
}

void AbRequestManager::LoadLevel(int level, ProgressHandler progress, CompleteHandler complete,
                                 PreloadedHandler preloaded, bool forced) {
  if (forced) canPreloadLevels = true;
  const auto queued = FindQueued(LevelAbRequest::GetKey(level));
  // A completed request stays in the queue while its completion is being announced, and its
  // handlers are cleared right after. A demand made at that moment needs a new request.
  if (queued && !queued->IsComplete()) return Join(queued, progress, complete, preloaded, forced);

  const auto request =
      std::make_shared<LevelAbRequest>(Shared().service, progress, preloaded, level);
  request->AddHandlers({}, complete, {});
  PushRequest(request, forced);
}

template <class Request>
void AbRequestManager::LoadByUrl(const std::string& url, ProgressHandler progress,
                                 CompleteHandler complete, PreloadedHandler preloaded,
                                 bool forced) {
  const auto queued = FindQueued(Request::GetKey(url));
  if (queued) return Join(queued, progress, complete, preloaded, forced);

  const auto request = std::make_shared<Request>(Shared().service, progress, url, preloaded);
  request->AddHandlers({}, complete, {});
  PushRequest(request, forced);
}

void AbRequestManager::LoadBonusLevel(const std::string& url, ProgressHandler progress,
                                      CompleteHandler complete, PreloadedHandler preloaded,
                                      bool forced) {
  // ZoomIt requests inherit the key of bonus requests, so the two kinds join each other when their
  // urls are equal.
  LoadByUrl<BonusLevelAbRequest>(url, progress, complete, preloaded, forced);
}

void AbRequestManager::LoadZoomItLevel(const std::string& url, ProgressHandler progress,
                                       CompleteHandler complete, PreloadedHandler preloaded,
                                       bool forced) {
  LoadByUrl<ZoomItLevelAbRequest>(url, progress, complete, preloaded, forced);
}

void AbRequestManager::LoadDailyLevel(const std::string& url, ProgressHandler progress,
                                      CompleteHandler complete, PreloadedHandler preloaded,
                                      bool forced) {
  LoadByUrl<DailyLevelAbRequest>(url, progress, complete, preloaded, forced);
}

void AbRequestManager::PushRequest(RequestPtr request, bool forced) {
  auto& queue = Shared().AbRequests;
  // Index 0 may be running, so a forced request goes to index 1: forcing D into [A, B, C] gives
  // [A, D, B, C].
  queue.insert(forced && !queue.empty() ? queue.begin() + 1 : queue.end(), std::move(request));
  // A size of one means the queue was empty, so no earlier completion will come to start this
  // request.
  if (queue.size() == 1) DequeueRequest();
}

void AbRequestManager::ForceRequest(RequestPtr request, ProgressHandler progress,
                                    PreloadedHandler preloaded) {
  request->AddHandlers(std::move(progress), {}, std::move(preloaded));
  auto& queue = Shared().AbRequests;
  const auto place = std::ranges::find(queue, request);
  if (place != queue.end() && place != queue.begin()) {
    // Moves the request to index 1 and keeps the order of those it passes: in [A, B, C, D],
    // forcing D gives [A, D, B, C].
    std::rotate(queue.begin() + 1, place, place + 1);
  }
}

void AbRequestManager::DequeueRequest() {
  if (Shared().AbRequests.empty() || isAwaitingRequest || Application::IsQuitRequested()) return;
  if (StorageUtils::IsStorageFull()) return CancellAll();

  isAwaitingRequest = true;
  const RequestPtr head = Shared().AbRequests.front();
  // The handler is stored in the request's own event, so a shared pointer here would make the
  // request keep itself alive.
  head->Complete.Subscribe(*this, [this, request = std::weak_ptr(head)](bool isOnDisk) {
    OnHeadComplete(request.lock(), isOnDisk);
  });
  // The pause keeps a request's start out of the completion of the one before.
  DelayCall::SkipFrames(1, [head] { head->Execute(); });
}

void AbRequestManager::CancellAll() {
  // The list is taken out of the queue first, since handlers that a cancellation sets off may
  // change the queue during the loop.
  for (const auto& request : std::exchange(Shared().AbRequests, {})) request->Cancel();
  canPreloadLevels = false;
}

void AbRequestManager::Join(RequestPtr request, ProgressHandler progress, CompleteHandler complete,
                            PreloadedHandler preloaded, bool forced) {
  // The completion handler is added in either case, the progress and preloaded handlers only for a
  // forced demand.
  request->AddHandlers({}, std::move(complete), {});
  if (forced) ForceRequest(std::move(request), std::move(progress), std::move(preloaded));
}

void AbRequestManager::OnHeadComplete(const RequestPtr& request, bool isOnDisk) {
  // The flag must fall before DequeueRequest, which returns at once while it is set. A failed
  // request leaves the queue too, but its key is not recorded.
  isAwaitingRequest = false;
  if (isOnDisk) Shared().Downloaded.insert(request->Key());
  std::erase(Shared().AbRequests, request);
  DequeueRequest();
}

}  // namespace lookwell
