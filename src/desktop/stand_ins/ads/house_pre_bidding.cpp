/*
 * Makes up the answer to a bid request from two flags and delivers it on the SDK thread.
 */
#include "desktop/stand_ins/ads/house_pre_bidding.h"

#include "desktop/stand_ins/sdk_thread.h"

namespace lookwell {

void HousePreBidding::RequestBid(const BidRequest& request,
                                 std::function<void(BidAnswer)> answered) {
  constexpr int kNoFill = 1;
  BidAnswer answer{.succeeded = true, .platformObject = request.slotId};
  // A request made before Initialize gets no bid, just as when failsBids is set.
  if (failsBids || !isInitialized) {
    answer = {.platformObject = kNoFill, .errorCode = kNoFill, .errorMessage = "No bid"};
  }
  SdkThread::Post([answered = std::move(answered), answer] { answered(answer); });
}

}  // namespace lookwell
