/*
 * Runs the ad service on timers and answers its reports, for the banner and for ads that fill the
 * screen. Reports come in through `hear`, which passes them on by format; a load, a refusal or a
 * closing then starts the timer for the next step. A loaded banner is placed some frames later by
 * `place_banner`, and room changes move it, hide it or place it again. An interstitial is loaded
 * ahead, shown on request, and ends by handing back the stored callback. The `ad` switch is tested
 * before a banner or an interstitial is shown, not before one is loaded.
 */
#include "services/ads/mediation.hpp"

#include "platform/services/outside_services.hpp"
#include "services/ads/banner_rules.hpp"
#include "services/analytics/ad_counter.hpp"
#include "services/analytics/events.hpp"
#include "services/remote/remote_values.hpp"

namespace wf {
namespace {

using enum AdReport::Kind;

// In seconds.
constexpr double before_first_banner = 5;
constexpr double before_first_interstitial = 30;
constexpr double before_next_load = 2;
constexpr double after_no_fill = 15;
constexpr double hidden_banner_life = 25;
constexpr double between_interstitials = 30;

// In frames.
constexpr int from_load_to_placing = 10;
constexpr int from_entry_to_placing = 40;

/// What a banner and its frame take, in points of 160 to the inch.
constexpr Vec2 banner_points{325, 55};
constexpr double points_per_inch = 160;

// An absent room, as the one before or after may be, counts as a room without a banner.
bool is_banner_room(const std::optional<RoomId>& room) { return room && wf::is_banner_room(*room); }

BannerCounter& counter(World& world) { return *world.find<BannerCounter>(); }

}  // namespace

AdService& mediation::service() const { return world().platform().services.ads; }

void mediation::on_create() {
  // The timers, the counts and a waiting callback must outlive a change of room.
  persistent = true;
  const Platform& platform = world().platform();
  const ServiceSettings& settings = platform.services.settings();
  // Listening comes before `initialise`, so that a report made during the start is heard too.
  service().listen(Handler<const AdReport&>(this, &mediation::hear));
  service().initialise(platform.build == Build::ios ? settings.app_key_ios : settings.app_key);
  second.start(seconds(1));
  banner_request.start(seconds(before_first_banner));
  interstitial_request.start(seconds(before_first_interstitial));
  measure_banner();
}

void mediation::hear(const AdReport& report) {
  if (report.kind == no_fill) counter(world()).no_fill(report.format);
  if (report.kind == rewarded) send_ad_count(world(), "after_reward", reward_count);
  if (report.format == AdFormat::banner) hear_of_banner(report.kind);
  if (report.format == AdFormat::inter) hear_of_interstitial(report.kind);
}

// The banner.

void mediation::on_room_start() {
  if (world().in_room(rm_free_res)) return;
  // Written on a real entry only: a return from pause must keep the value by which the game has
  // already laid itself out.
  if (!world().room_kept && !resuming_from_pause()) world().state<AdsAtEntry>().start_game_ad = switches().ad;
  if (gates_showing(world())) banner_removal.start(1);
  // Between two banner rooms `on_room_end` has already set the new corner, so only an entry from a
  // room without a banner needs this delayed placing.
  if (!is_banner_room(room_flow().room_pre) && wf::is_banner_room(world().room().id)) {
    banner_placing.start(from_entry_to_placing);
  }
}

void mediation::on_room_end() {
  if (world().in_room(rm_free_res)) return;
  if (!leaving_for_pause() && !world().in_room(rm_pause)) world().state<AdsAtEntry>() = {};
  if (!wf::is_banner_room(world().room().id) || !is_banner_room(room_flow().room_next_)) return hide_banner();
  if (switches().ad) set_banner_position(*room_flow().room_next_);
}

void mediation::hear_of_banner(AdReport::Kind news) {
  if (news == no_fill) banner_request.start(seconds(after_no_fill));
  if (news == impression && service().banner_on_display()) counter(world()).show_banner();
  if (news != loaded) return;
  measure_banner();
  banner_placing.start(from_load_to_placing);
}

// The service may know no size until its first banner has loaded.
void mediation::measure_banner() {
  auto& area = world().state<BannerArea>();
  const auto [width, height] = service().banner_size();
  area.pixels = {static_cast<double>(width), static_cast<double>(height)};
  fit_banner_extent(world());
  if (!service().serves()) return;
  // At 320 dots to the inch, 325 points become 325 * 320 / 160 = 650 pixels, which are then turned
  // into room units. The larger of this and the screen's own banner extent wins, on each axis
  // separately.
  const Vec2 by_density =
      banner_points * world().platform().device.dpi() / points_per_inch * screen().units_per_pixel();
  area.delta = {std::max(by_density.x, screen().banner_endX), std::max(by_density.y, screen().banner_endY)};
}

void mediation::place_banner() {
  if (!switches().ad) return;
  if (service().banner_loaded()) return set_banner_position(world().room().id);
  // A request that is already waiting is left alone, so that entering a room does not cut short
  // the 15 seconds after a refusal.
  if (!banner_request.running()) banner_request.start(1);
}

void mediation::set_banner_position(RoomId room) {
  const BannerPos corner = get_banner_pos(world(), room);
  if (corner == BannerPos::none) return hide_banner();
  service().banner_position = corner;
  // Counted before the banner is made visible, while the service can still tell a new showing from
  // a mere change of corner.
  if (service().banner_loaded() && !service().banner_on_display()) counter(world()).before_banner();
  service().set_banner_visible(true);
  banner_removal.stop();
}

void mediation::hide_banner() {
  if (service().banner_on_display()) counter(world()).after_banner();
  service().set_banner_visible(false);
  banner_removal.start(seconds(hidden_banner_life));
}

void mediation::remove_banner() {
  if (service().banner_on_display()) counter(world()).after_banner();
  service().remove_banner();
}

// Ads that fill the screen.

void mediation::count_second() {
  ++first_inter_cntr;
  second.start(seconds(1));
}

bool mediation::first_wait_over() const {
  // With a timeout of 60, the sixtieth tick of `count_second` ends the wait.
  return first_inter_cntr >= world().state<RemoteValues>().first_inter_timeout;
}

void mediation::load_soon() { interstitial_request.start(seconds(before_next_load)); }

void mediation::load_interstitial() {
  if (!int_load) service().load_interstitial();
}

void mediation::show_interstitial(Callback on_end) {
  // Neither early return stores or calls `on_end`; it is kept only once an ad is about to be
  // shown.
  if (!switches().ad || !time_inter) return;
  if (!int_load) return load_soon();
  waiting = std::move(on_end);
  world().mixer().pause_all();
  service().show_interstitial();
  send_ad_count(world(), "before_inter", ++inter_count);
}

// An answer that comes after the wait was given up must not undo a pause that the child has made since.
Callback mediation::end_wait() {
  if (waiting) world().mixer().resume_all();
  return std::exchange(waiting, std::nullopt).value_or(Callback());
}

void mediation::hear_of_interstitial(AdReport::Kind news) {
  // Only these two kinds change the flag here; any other report leaves it as it was.
  if (news == loaded || news == no_fill) int_load = news == loaded;
  if (news == no_fill) interstitial_request.start(seconds(after_no_fill));
  if (news != closed && news != not_shown) return;

  // The first call resumes the sound and empties `waiting`, the second runs the callback taken
  // from it, so a repeated report cannot run it twice.
  end_wait()();
  load_soon();
  interstitial_gap.start(seconds(between_interstitials));
  // An ad that was not shown is still loaded, and its gap is not used up. The load started above
  // then finds `int_load` set and asks for nothing.
  if (news == not_shown) return;
  time_inter = int_load = false;
  send_ad_count(world(), "after_inter", inter_count);
}

void mediation::show_rewarded() {
  if (!service().rewarded_ready()) return;
  // Raised here and sent again unchanged with the reward, so that both events of one ad carry the
  // same number.
  send_ad_count(world(), "before_reward", ++reward_count);
  service().show_rewarded();
}

}  // namespace wf
