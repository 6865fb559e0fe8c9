#pragma once

#include "platform/ads/pre_bidding_sdk.h"

namespace lookwell {

// The pre-bidding SDK on a desktop: it bids on every slot, and a bid is the slot's id.
class HousePreBidding final : public PreBiddingSdk {
 public:
  void Initialize(const Options&) override { isInitialized = true; }
  void RequestBid(const BidRequest& request, std::function<void(BidAnswer)> answered) override;

  bool failsBids = false;

 private:
  bool isInitialized = false;
};

}  // namespace lookwell
