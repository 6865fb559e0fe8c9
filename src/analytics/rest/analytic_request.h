#pragma once

#include <string>
#include <vector>

#include "analytics/analytics.h"
#include "analytics/rest/analytic_event.h"
#include "analytics/rest/base_request.h"

namespace lookwell {

// How the analytics service is reached.
struct Analytics::Settings {
  std::string destinationPath;
  std::string accept = "application/json";
  MethodType method = MethodType::POST;
};

// Posts one batch of events, with the device's identity as it is at each try.
class AnalyticRequest final : public BaseRequest {
 public:
  using Batch = std::vector<AnalyticEventDTO>;

  AnalyticRequest(const UserAgentService& userAgent, std::string token,
                  Analytics::Settings settings)
      : BaseRequest(std::move(token), userAgent), settings(std::move(settings)) {}

  // The first argument is the Batch.
  void SetParams(std::span<const std::any> arguments) override;
  Task<> Send() override;
  MethodType Method() const override { return settings.method; }
  std::string Accept() const override { return settings.accept; }
  std::string DestinationPath() const override { return settings.destinationPath; }

 private:
  // The document that is posted.
  struct QueryDTO {
    std::string ToText() const;

    Batch AnalyticEvents;
    const UserAgentService& identity;
  };

  Analytics::Settings settings;
  QueryDTO data{{}, userAgentService};
};

}  // namespace lookwell
