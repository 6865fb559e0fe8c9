#pragma once

#include "analytics/analytics.h"
#include "analytics/rest/buffer.h"
#include "engine/core/lifetime.h"
#include "foundation/container/container.h"

namespace lookwell {

// The provider for our own analytics service. It sends what it holds whenever the game loses focus,
// as the game may not come back.
class VantrelProvider final : public IAnalytics, public IContainerMember {
 public:
  explicit VantrelProvider(Buffer buffer) : buffer(std::move(buffer)) {}

  lookwell::AnalyticsType AnalyticsType() const override {
    return lookwell::AnalyticsType::Vantrel;
  }
  void SetUserData() override {}
  void SendCustomEvent(const std::string& eventName, const EventParameters& param) override;
  void SendTutorialStep(int step) override { SendCustomEvent("tutorial", {{"step", step}}); }
  void SendBufferedEvents() override;

  void Initialization() override;
  void Dispose() override;

 private:
  Buffer buffer;
  Lifetime listening;
  // The dispatcher keeps its providers for longer than the container keeps the buffer's queue.
  bool isDisposed = false;
};

}  // namespace lookwell
