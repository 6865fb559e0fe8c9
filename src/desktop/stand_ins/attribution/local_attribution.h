#pragma once

#include "desktop/stand_ins/attribution/local_id.h"
#include "desktop/stand_ins/json_lines_file.h"
#include "platform/attribution/attribution_sdk.h"

namespace lookwell {

// The attribution SDK on a desktop: every install is organic, and what it is told goes to a file.
class LocalAttribution final : public AttributionSdk {
 public:
  explicit LocalAttribution(const std::filesystem::path& sdkFolder)
      : records(sdkFolder / "attribution.jsonl"), deviceId(sdkFolder / "attribution.id") {}

  void SetIsDebug(bool value) override { isDebug = value; }
  void InitSdk(const std::string& devKey, const std::string& appId,
               Handle<IConversionDataListener> listener) override;
  void SetCustomerUserId(const std::string& userId) override { customerUserId = userId; }
  void StartSdk() override;
  void StartAdRevenue(bool isRevenueDebug) override;
  std::string DeviceId() override { return deviceId.Value(); }
  void SendEvent(const std::string& name,
                 const std::map<std::string, std::string>& values) override;
  void LogAdRevenue(const AdRevenue& impression) override;
  void WriteLog(const std::string& label, const std::string& text) override;

  bool failsConversionData = false;
  // Each has a "type": "start", "start_ad_revenue", "event", "ad_revenue" or "log".
  JsonLinesFile records;

 private:
  LocalId deviceId;
  bool isDebug = false;
  std::string storeAppId;
  std::string customerUserId;
  Handle<IConversionDataListener> conversionListener;
};

}  // namespace lookwell
