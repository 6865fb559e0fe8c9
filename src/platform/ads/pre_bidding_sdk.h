#pragma once

#include <any>
#include <functional>
#include <string>

namespace lookwell {

// What a bid is asked for. An interstitial has no size.
struct BidRequest {
  enum class Kind { Banner, Interstitial, Video };

  Kind kind = Kind::Interstitial;
  std::string slotId;
  int width = 0;
  int height = 0;
};

// A bid, or the reason why there is none.
struct BidAnswer {
  bool succeeded = false;
  // The response or the error, in the form that the mediation SDK reads.
  std::any platformObject;
  int errorCode = 0;
  std::string errorMessage;
};

// The SDK that is asked for a bid before the mediation SDK loads an ad. It is called on the main
// thread and answers on any.
class PreBiddingSdk {
 public:
  struct Options {
    std::string appId;
    bool isTestMode = false;
    bool isLogging = false;
    // The network whose auctions get the bids.
    std::string adNetwork;
  };

  virtual ~PreBiddingSdk() = default;

  virtual void Initialize(const Options& options) = 0;
  virtual void RequestBid(const BidRequest& request, std::function<void(BidAnswer)> answered) = 0;
};

}  // namespace lookwell
