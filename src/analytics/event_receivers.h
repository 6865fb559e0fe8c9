#pragma once

#include <map>
#include <span>
#include <string>

#include "analytics/event_parameters.h"

namespace lookwell {

// The ways in which an event leaves the game, for the facade's own use. An SDK that the device
// lacks is passed over.
namespace EventReceivers {

// The back end's predefined names.
constexpr char kLevelStartEvent[] = "level_start";
constexpr char kLevelEndEvent[] = "level_end";
constexpr char kLevel[] = "level";
constexpr char kLevelName[] = "level_name";

// The counts at which most counting events are reported.
constexpr int kCountMilestones[] = {5, 8, 15, 25, 50};

void ToSecondSdk(const std::string& name, const EventParameters& param = {});
// The back end knows integers, doubles and texts: other values are converted, and none is left out.
void ToBackend(const std::string& name, const EventParameters& param = {});
void ToAttribution(const std::string& name, const std::map<std::string, std::string>& values = {});

// The second SDK, the back end, then the dispatcher.
void ToAll(const std::string& name, const EventParameters& param = {});
void ToAll(const std::string& name, const EventParameters& param,
           const EventParameters& backendParam);

// Logs a value that is among the milestones, and answers whether it is.
bool IsMilestone(const char* pattern, int value, std::span<const int> milestones);
// The pattern's "{0}" stands for the value.
void MilestoneToAll(const char* pattern, int value,
                    std::span<const int> milestones = kCountMilestones);

// Whole seconds.
int SecondsInScene();

}  // namespace EventReceivers

}  // namespace lookwell
