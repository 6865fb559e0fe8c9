/*
 * Turns events into the service's form as they arrive and hands them over in batches to the queue,
 * which has the request built and sends it.
 */
#include "analytics/rest/buffer.h"

#include "analytics/rest/analytic_request.h"
#include "analytics/rest/queue_processor.h"
#include "engine/time/clock.h"

namespace lookwell {

AnalyticEventDTO Buffer::CreateAEvent(const std::string& eventName,
                                      const EventParameters& parameters) {
  AnalyticEventDTO event{.EventName = eventName, .DateTime = Clock::Now()};
  for (const auto& [key, value] : parameters) {
    // A parameter must have one value set, so a key without one is skipped.
    if (std::holds_alternative<std::monostate>(value)) continue;
    AnalyticParameterDTO& parameter = event.Parameters.emplace_back();
    parameter.ParamName = key;
    if (const int* integer = std::get_if<int>(&value)) {
      parameter.IntValue = *integer;
    } else if (const float* number = std::get_if<float>(&value)) {
      parameter.FloatValue = *number;
    } else {
      // Flags, 64-bit integers and doubles go as text too: true becomes "True".
      parameter.StringValue = ToString(value);
    }
  }
  return event;
}

void Buffer::AddToBuffer(const std::string& eventName, const EventParameters& parameters) {
  packageOfEvents.push_back(CreateAEvent(eventName, parameters));
  CheckForSending();
}

void Buffer::CheckForSending() {
  if (packageOfEvents.size() >= Capacity) ImmediateSending();
}

void Buffer::ImmediateSending() {
  if (packageOfEvents.empty()) return;
  // Empties the package for the next batch. SetParams expects exactly this vector type inside the
  // std::any.
  queueProcessor.Add<AnalyticRequest>(std::exchange(packageOfEvents, {}));
  queueProcessor.Tick();
}

}  // namespace lookwell
