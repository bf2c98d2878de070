/*
 * Brings remote numbers into the game's state and reports them. Start puts the defaults in place,
 * hands the same numbers to the service and asks for a fetch result. A success leads to a reading
 * one frame later and a report of it; a first failure sets a delayed report of the defaults, which
 * a success in time cancels.
 */
#include "services/remote/remote_reader.hpp"

#include "core/helpers/values.hpp"
#include "platform/services/outside_services.hpp"
#include "services/analytics/events.hpp"

namespace wf {
namespace {

constexpr double seconds_before_default_report = 100;

// Whole numbers lose their decimals and others get two: 300 gives "300" and 2.5 gives "2.50".
std::string as_text(double value) { return fmt::format("{:.{}f}", value, value == std::trunc(value) ? 0 : 2); }

}  // namespace

// The timers' callbacks hold this reader's address, so it must not be copied or moved.
RemoteReader::RemoteReader(GameObject* owner)
    : owner_(*owner),
      reading_(owner, [this] { read_values(); }),
      default_report_(owner, [this] { report_defaults(); }) {}

void RemoteReader::start() {
  const bool new_player = owner_.saves().user_data.get(keys::new_ab_change_pl_user) == 1;
  // A new player has 1 as the default for change_place and accepts 1 or 2; for others the list is
  // 2 and 2, so a remote 1 is refused.
  remote_vars_ = {
      {"priority_update", &RemoteValues::priority_update, {0}},
      {"menu_lock", &RemoteValues::menu_lock, {1, 2}},
      {"first_inter_timeout", &RemoteValues::first_inter_timeout, {300}},
      {"change_place", &RemoteValues::change_place, {new_player ? 1.0 : 2.0, 2}},
  };

  World& world = owner_.world();
  RemoteConfig::Numbers defaults;
  for (const Variable& variable : remote_vars_) {
    defaults[std::string(variable.name)] = world.state<RemoteValues>().*variable.value = variable.valid.front();
  }
  world.platform().services.remote.initialise(std::move(defaults),
                                              Handler<bool>(&owner_, [this](bool fetched) { hear_fetch(fetched); }));
  reading_.start(1);
}

void RemoteReader::hear_fetch(bool fetched) {
  if (fetched) {
    owner_.world().state<RemoteValues>().remote_init = true;
    default_report_.stop();
    reading_.start(1);
  } else if (!std::exchange(fetch_failed_, true)) {
    default_report_.start(owner_.seconds(seconds_before_default_report));
  }
}

void RemoteReader::read_values() {
  for (const Variable& variable : remote_vars_) {
    const bool present = take(variable);
    // A missing value is reported as "undefined" and is left out of the first-launch event.
    if (owner_.world().state<RemoteValues>().remote_init) report(variable, "", present, present);
  }
}

void RemoteReader::report_defaults() {
  for (const Variable& variable : remote_vars_) report(variable, "default_", take(variable), true);
}

bool RemoteReader::take(const Variable& variable) {
  World& world = owner_.world();
  const auto value = world.platform().services.remote.number(variable.name);
  // A refused value still counts as present: a menu_lock of 3 leaves the old number in place, and
  // the report then shows that old number.
  if (value && (variable.valid.size() == 1 || contains(variable.valid, *value))) {
    world.state<RemoteValues>().*variable.value = *value;
  }
  return value.has_value();
}

void RemoteReader::report(const Variable& variable, std::string_view prefix, bool present, bool also_as_first_launch) {
  World& world = owner_.world();
  const std::string text =
      std::string(prefix) + (present ? as_text(world.state<RemoteValues>().*variable.value) : "undefined");
  send_event(world, "Received_remote", variable.name, text);
  if (also_as_first_launch && owner_.saves().run_count == 1) {
    send_event(world, "Received_remote_first_launch", variable.name, text);
  }
}

}  // namespace wf
