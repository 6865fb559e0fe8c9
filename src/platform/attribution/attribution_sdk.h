#pragma once

#include <map>
#include <string>

#include "engine/core/handle.h"

namespace lookwell {

// Hears from the attribution SDK where an install or a launch came from. Payloads are JSON.
class IConversionDataListener {
 public:
  virtual ~IConversionDataListener() = default;

  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

// One paid impression.
struct AdRevenue {
  std::string monetizationNetwork;
  std::string mediationNetwork;
  double revenue = 0;
  std::string currency;
  std::map<std::string, std::string> additionalParameters;
};

// The SDK that ties installs, events and ad revenue to campaigns. Main thread only, except where
// stated.
class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;

  virtual void SetIsDebug(bool isDebug) = 0;
  virtual void InitSdk(const std::string& devKey, const std::string& appId,
                       Handle<IConversionDataListener> listener) = 0;
  virtual void SetCustomerUserId(const std::string& userId) = 0;
  virtual void StartSdk() = 0;
  virtual void StartAdRevenue(bool isDebug) = 0;
  virtual std::string DeviceId() = 0;

  virtual void SendEvent(const std::string& name,
                         const std::map<std::string, std::string>& values) = 0;
  // Any thread may call these two. The log is the SDK's own.
  virtual void LogAdRevenue(const AdRevenue& impression) = 0;
  virtual void WriteLog(const std::string& label, const std::string& text) = 0;
};

}  // namespace lookwell
