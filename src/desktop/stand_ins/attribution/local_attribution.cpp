/*
 * Appends what the game reports to a file, as records told apart by their type, and answers a
 * start with made-up conversion data. InitSdk and the setters only store values that StartSdk
 * uses, so they have to be called before it.
 */
#include "desktop/stand_ins/attribution/local_attribution.h"

#include <nlohmann/json.hpp>

#include "foundation/main_thread.h"

namespace lookwell {

// Writes nothing and does not call the listener yet. The first argument is dropped and reaches no
// record.
void LocalAttribution::InitSdk(const std::string&, const std::string& appId,
                               Handle<IConversionDataListener> listener) {
  storeAppId = appId;
  conversionListener = std::move(listener);
}

void LocalAttribution::StartSdk() {
  records.Append({{"type", "start"},
                  {"app_id", storeAppId},
                  {"customer_user_id", customerUserId},
                  {"debug", isDebug}});
  // The listener and the flag are copied here, so changing either after the start does not alter
  // this answer.
  MainThread::Run([listener = conversionListener, fails = failsConversionData] {
    // The handle is empty if InitSdk gave no listener, and the start is then recorded but not
    // answered.
    if (!listener) return;
    if (fails) return listener->onConversionDataFail("No conversion data could be had");
    listener->onConversionDataSuccess(R"({"status":"Organic"})");
  });
}

void LocalAttribution::StartAdRevenue(bool isRevenueDebug) {
  records.Append({{"type", "start_ad_revenue"}, {"debug", isRevenueDebug}});
}

void LocalAttribution::SendEvent(const std::string& name,
                                 const std::map<std::string, std::string>& values) {
  records.Append({{"type", "event"}, {"name", name}, {"values", values}});
}

void LocalAttribution::LogAdRevenue(const AdRevenue& impression) {
  records.Append({{"type", "ad_revenue"},
                  {"network", impression.monetizationNetwork},
                  {"mediation", impression.mediationNetwork},
                  {"revenue", impression.revenue},
                  {"currency", impression.currency},
                  {"parameters", impression.additionalParameters}});
}

void LocalAttribution::WriteLog(const std::string& label, const std::string& text) {
  records.Append({{"type", "log"}, {"label", label}, {"text", text}});
}

}  // namespace lookwell
