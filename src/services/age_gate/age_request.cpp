/*
 * Carries the ad service's wish for an age to the age gate, and reports the consent once.
 * `ConsentListener` moves the shared state to requested, and `redirect_to_age_gate` moves it on to
 * shown as it changes the room. No step leads back, so later reports cannot open the gate again.
 */
#include "services/age_gate/age_request.hpp"

#include "platform/services/outside_services.hpp"
#include "services/analytics/events.hpp"

namespace wf {
namespace {

using enum AgeRequest::State;

constexpr std::string_view consent_file = "consent_info";
constexpr std::string_view consent_reported = "[consent]\ninit=1\n";

}  // namespace

bool redirect_to_age_gate(World& world) {
  auto& state = world.state<AgeRequest>().show_age_window;
  if (state != requested) return false;
  state = shown;
  world.change_room(rm_age_input);
  return true;
}

void ConsentListener::on_create() {
  persistent = true;
  world().platform().services.ads.listen(Handler<const AdReport&>(this, &ConsentListener::hear));
}

void ConsentListener::hear(const AdReport& report) {
  auto& state = world().state<AgeRequest>().show_age_window;
  if (report.kind == AdReport::Kind::age_gate && state == not_requested) state = requested;
  if (report.kind == AdReport::Kind::consent_get) report_consent_once();
}

void ConsentListener::report_consent_once() {
  const Platform& platform = world().platform();
  // The saved file marks the event as sent, also for later runs. Missing or different contents
  // count as not yet sent.
  if (platform.saves.read(consent_file) == consent_reported) return;
  send_event(world(), "ads_counter", "consent", platform.services.ads.consent());
  write_save(platform, consent_file, consent_reported);
}

}  // namespace wf
