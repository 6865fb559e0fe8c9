#pragma once

#include <memory>
#include <string>

#include "content/bundles/base_ab_request.h"

namespace lookwell {

// Runs bundle requests one at a time, so that the bundle a player waits for has the connection to
// itself. The queue is one for the whole process. A demand for a queued bundle joins its request,
// and a forced one goes right behind the request that is running. Main thread only.
class AbRequestManager : public Lifetime {
 public:
  using Service = DigitalOceanSpacesService;
  using RequestPtr = std::shared_ptr<BaseAbRequest>;

  // Whether the file exists and opens as a bundle.
  static bool IsAssetBundleValid(const std::string& path);
  static bool IsLevelFileExists(const Service& service, int level);
  // These take an object key or a full path; whatever lies outside their folder is not valid.
  static bool IsDayliLevelFileExists(const Service& service, const std::string& url);
  static bool IsBonusLevelFileExists(const Service& service, const std::string& url);
  static bool IsZoomItLevelFileExists(const Service& service, const std::string& url);

  // Every later request, of any manager, downloads through this service.
  void Init(BaseAbRequest::ServicePtr service);

  // Queues the five normal levels after this one.
  void PreloadLevels(int from);

  void LoadLevel(int level, ProgressHandler progress, CompleteHandler complete,
                 PreloadedHandler preloaded, bool forced);
  void LoadBonusLevel(const std::string& url, ProgressHandler progress, CompleteHandler complete,
                      PreloadedHandler preloaded, bool forced);
  void LoadZoomItLevel(const std::string& url, ProgressHandler progress, CompleteHandler complete,
                       PreloadedHandler preloaded, bool forced);
  void LoadDailyLevel(const std::string& url, ProgressHandler progress, CompleteHandler complete,
                      PreloadedHandler preloaded, bool forced);

  void PushRequest(RequestPtr request, bool forced);
  void ForceRequest(RequestPtr request, ProgressHandler progress, PreloadedHandler preloaded);
  // Starts the head of the queue in the next frame.
  void DequeueRequest();
  // Also stops preloading, until a normal level is next demanded by force.
  void CancellAll();

 private:
  template <class Request>
  void LoadByUrl(const std::string& url, ProgressHandler progress, CompleteHandler complete,
                 PreloadedHandler preloaded, bool forced);
  void Join(RequestPtr request, ProgressHandler progress, CompleteHandler complete,
            PreloadedHandler preloaded, bool forced);
  void OnHeadComplete(const RequestPtr& request, bool isOnDisk);

  bool canPreloadLevels = true;
  bool isAwaitingRequest = false;
};

}  // namespace lookwell
