/*
 * Sends a line to the journal first and then to the crash-report service.
 */
#include "core/helpers/log.hpp"

#include "platform/services/outside_services.hpp"

namespace wf {

void log_for_crash_report(World& world, std::string_view line) {
  world.platform().journal.log(line);
  world.platform().services.reports.log_for_crash(line);
}

}  // namespace wf
