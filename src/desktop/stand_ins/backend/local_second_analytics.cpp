/*
 * Appends each reported event to the events file as one record of its name and parameters.
 */
#include "desktop/stand_ins/backend/local_second_analytics.h"

#include <nlohmann/json.hpp>

namespace lookwell {

void LocalSecondAnalytics::ReportEvent(const std::string& name,
                                       const nlohmann::ordered_json& parameters) {
  events.Append({{"name", name}, {"parameters", parameters}});
}

}  // namespace lookwell
