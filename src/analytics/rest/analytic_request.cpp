/*
 * Turns a batch of events and the device's identity into one JSON document, posts it and judges
 * the outcome. SetParams must supply the batch before Send, which writes the document anew at each
 * try. Optional fields are written only when set.
 */
#include "analytics/rest/analytic_request.h"

#include <nlohmann/json.hpp>

#include "analytics/user_agent/user_agent_service.h"

namespace lookwell {
namespace {

using Json = nlohmann::ordered_json;

// Widening 0.1f as it is would write 0.10000000149011612.
double ShortestDouble(float value) { return std::stod(ToString(EventValue(value))); }

Json ToJson(const AnalyticParameterDTO& parameter) {
  Json json{{"param_key", parameter.ParamName}};
  // Tests presence, not value, so a 0 is still written.
  if (parameter.IntValue) json["param_int_value"] = *parameter.IntValue;
  if (parameter.StringValue) json["param_string_value"] = *parameter.StringValue;
  if (parameter.FloatValue) json["param_float_value"] = ShortestDouble(*parameter.FloatValue);
  return json;
}

Json ToJson(const AnalyticEventDTO& event) {
  Json params = Json::array();
  for (const auto& parameter : event.Parameters) params.push_back(ToJson(parameter));
  return {{"event_key", event.EventName},
          {"params", std::move(params)},
          {"event_date", EventDataTimeConverter::Write(event.DateTime)}};
}

}  // namespace

void AnalyticRequest::SetParams(std::span<const std::any> arguments) {
  // Throws std::bad_any_cast if the argument holds any type but Batch.
  if (!arguments.empty()) data.AnalyticEvents = std::any_cast<Batch>(arguments.front());
}

Task<> AnalyticRequest::Send() {
  const std::string document = data.ToText();
  const Task<std::string> post = SendPost(document);
  const std::string reply = co_await post;
  // SendPost sets isComplete even after a failure, but then answers the document itself. So an
  // unchanged text means failure, and clearing the flag makes the queue try again.
  isComplete = reply != document;
}

std::string AnalyticRequest::QueryDTO::ToText() const {
  Json batch = Json::array();
  for (const AnalyticEventDTO& event : AnalyticEvents) batch.push_back(ToJson(event));
  Json root{{"events", std::move(batch)},
            {"idfa", identity.IDFA()},
            {"idfv", identity.IDFV()},
            {"firebase_id", identity.FirebaseID()},
            {"appsflyer_id", identity.AppsflyerID()},
            {"device_language", identity.DeviceLanguage()},
            {"device_region", identity.DeviceRegion()}};
  // The key is absent, not false, outside the sandbox.
  if (identity.Sandbox()) root["sandbox"] = true;
  // Throwing on bad UTF-8 would block the queue behind this batch for good.
  return root.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace lookwell
