/*
 * Decides whether an ad may be shown, and makes the wait for it end through `end`, whether it
 * closes, fails, takes too long or is never shown.
 */
#include "core/endings/interstitials.hpp"

namespace wf {

bool interstitial_ready(World& world) {
  const auto ads = world.find<Interstitials>();
  return world.state<Switches>().ad && ads && ads->time_inter && ads->int_load;
}

AdBreak::AdBreak(GameObject* owner, std::function<void()> on_over)
    : owner_(*owner), on_over_(std::move(on_over)), fallback_(owner, [this] { give_up(); }) {}

void AdBreak::begin(bool wanted) {
  constexpr double longest_wait = 10;  // seconds
  World& world = owner_.world();
  const auto ads = world.find<Interstitials>();
  if (wanted && interstitial_ready(world) && ads->first_wait_over()) {
    // Started before the ad, so that an ad that ends at once still finds the timer to stop.
    fallback_.start(world.seconds(longest_wait));
    ads->show_interstitial({&owner_, [this] { end(); }});
    return;
  }
  if (ads && owner_.switches().ad && !ads->int_load) ads->load_soon();
  end();
}

void AdBreak::give_up() {
  // Giving up first cancels the ad's own callback, so `end` runs only from here.
  if (const auto ads = owner_.world().find<Interstitials>()) ads->give_up_interstitial();
  end();
}

void AdBreak::end() {
  fallback_.stop();
  on_over_();
}

}  // namespace wf
