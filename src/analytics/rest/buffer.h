/*
 * Gathers events until a full batch, or a direct call, passes them to the queue.
 */
#pragma once

#include <string>
#include <vector>

#include "analytics/event_parameters.h"
#include "analytics/rest/analytic_event.h"

namespace lookwell {

class QueueProcessor;

// Collects events, so that one request carries many.
class Buffer {
 public:
  // The 19th event still waits; the 20th sends all twenty.
  static constexpr std::size_t Capacity = 20;

  explicit Buffer(QueueProcessor& queueProcessor) : queueProcessor(queueProcessor) {}

  static AnalyticEventDTO CreateAEvent(const std::string& eventName,
                                       const EventParameters& parameters);
  void AddToBuffer(const std::string& eventName, const EventParameters& parameters);
  void CheckForSending();
  void ImmediateSending();

 private:
  // Must outlive the buffer, which keeps only a reference.
  QueueProcessor& queueProcessor;
  std::vector<AnalyticEventDTO> packageOfEvents;
};

}  // namespace lookwell
