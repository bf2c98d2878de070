/*
 * Runs the store's prompts from one persistent object and starts the remote configuration at
 * launch. Entering the town may ask for a rating and sets a short timer for the update check. That
 * check picks the kind of prompt from the remote priority and the saved history, and the store's
 * answer comes back to change that history, which decides later prompts.
 */
#include "services/billing.hpp"

#include "core/helpers/log.hpp"
#include "interface/dialogs/dialog.hpp"
#include "platform/services/outside_services.hpp"
#include "services/parental/links.hpp"

namespace wf {
namespace {

constexpr int runs_between_rating_prompts = 3;
constexpr int frames_before_update_check = 10;
constexpr int most_flexible_prompts = 2;
constexpr double seconds_between_flexible_prompts = 2 * 24 * 60 * 60;

}  // namespace

void Billing::on_create() {
  persistent = true;
  world().state<DialogLinks>() = {.scr_rate = scr_rate, .leave_feedback = leave_feedback};
  remote.start();
}

void Billing::on_room_start() {
  sd(world(), world().room().id.name);
  if (!world().in_room(rm_main_menu)) return;
  update_check.start(frames_before_update_check);
  const bool due = saves().run_count % runs_between_rating_prompts == 0 && saves().setting.get(keys::rate) == 0;
  // The exchange stands first, so the first entry to the town uses up the chance even when no
  // prompt is due. With a period of 3, runs 3, 6 and 9 are due until a rating is saved.
  if (std::exchange(first_start, false) && due) world().platform().services.store.prompt_for_rating();
}

void Billing::on_key(Key key) {
  if (key == Key::alt) open_dialog(world(), DialogKind::no_inet);
}

double Billing::now() const {
  return static_cast<double>(std::chrono::system_clock::to_time_t(world().platform().device.now()));
}

void Billing::check_for_update() {
  const SaveMap& shown = saves().updMap;
  const auto prompt = [this](UpdatePrompt kind) {
    world().platform().services.store.prompt_for_update(kind, Handler<UpdateAnswer>(this, &Billing::hear_store));
  };
  if (world().state<RemoteValues>().priority_update != 0) {
    dlog(world(), fmt::format("imde start = {}", shown.get(keys::immediate_start)));
    if (shown.get(keys::immediate_start) != 1) prompt(UpdatePrompt::immediate);
  } else if (shown.get(keys::last_showFlex) + seconds_between_flexible_prompts < now() &&
             shown.get(keys::flexible_start) < most_flexible_prompts) {
    prompt(UpdatePrompt::flexible);
  }
}

void Billing::hear_store(UpdateAnswer answer) {
  SaveMap& shown = saves().updMap;
  switch (answer) {
    case UpdateAnswer::immediate_close: shown.set(keys::immediate_start, 1); break;
    case UpdateAnswer::flexible_close:
      shown.set(keys::last_showFlex, now());
      shown.store(keys::flexible_start, shown.get(keys::flexible_start) + 1);
      break;
    // With the newest version installed the history is cleared, so a later update starts again
    // with its full number of prompts.
    case UpdateAnswer::last_ver:
      dlog(world(), "last version!");
      shown.set(keys::flexible_start, 0);
      shown.set(keys::immediate_start, 0);
      shown.store(keys::last_showFlex, keys::last_showFlex.fallback);
      break;
  }
}

}  // namespace wf
