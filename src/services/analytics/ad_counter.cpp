/*
 * Turns the banner's showings, its refusals and its time on screen into ad events. The count rises
 * in `before_banner` and is repeated until `after_banner`.
 */
#include "services/analytics/ad_counter.hpp"

#include "services/analytics/events.hpp"

namespace wf {
namespace {

constexpr int frames_in_a_minute = 1800;
// Indexed by the value of `AdFormat`, so the order must match that enum.
constexpr std::array format_names{"banner", "inter", "reward"};

}  // namespace

void BannerCounter::before_banner() {
  banner_vis = true;
  send_ad_count(world(), "before_banner", ++banner_count);
}

void BannerCounter::after_banner() {
  banner_vis = false;
  send_ad_count(world(), "after_banner", banner_count);
}

void BannerCounter::show_banner() {
  if (banner_vis) send_ad_count(world(), "show_banner", banner_count);
}

void BannerCounter::no_fill(AdFormat format) {
  send_event(world(), "ads_counter", "no_fill", format_names.at(static_cast<std::size_t>(format)));
}

void BannerCounter::on_step() {
  // Frames are counted only while the banner shows, and carry over: 1000 in one showing and 800 in
  // the next make a minute.
  if (!banner_vis || ++time_banner < frames_in_a_minute) return;
  time_banner = 0;
  send_ad_count(world(), "banner_show_time", ++banner_minute);
}

}  // namespace wf
