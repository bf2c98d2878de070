/*
 * Passes events and errors on to the platform's report service.
 */
#include "services/analytics/events.hpp"

#include "engine/world/world.hpp"
#include "platform/services/outside_services.hpp"

namespace wf {

void send_event_texts(World& world, std::string_view name, std::span<const std::string> parameters) {
  world.platform().services.reports.send_event(name, parameters);
}

void error_analytics_event(World& world, std::string_view name) { world.platform().services.reports.send_error(name); }

// A count of 3 sends the moment with 3, then the moment with "tick", which stays the same whatever
// the count.
void send_ad_count(World& world, std::string_view moment, int count) {
  send_event(world, "ads_counter", moment, count);
  send_event(world, "ads_counter", moment, "tick");
}

}  // namespace wf
