/*
 * Marks the packs that are already present when it is created, then fetches the others in the
 * order of `for_load`. A room start picks the first missing pack, a short timer leads to the
 * request, and the service's events end it. After a success another timer picks again; after a
 * failure nothing happens until the next room start.
 */
#include "core/packs/downloader.hpp"

#include "core/helpers/log.hpp"
#include "platform/services/outside_services.hpp"

namespace wf {
namespace {

constexpr int frames_before_request = 10;
constexpr int frames_before_next_pick = 5;

/// Whether this program has every room to which the town's event for that pack leads. Without, the pack is of no use.
bool playable(const World& world, Pack pack) {
  // True only if all the rooms listed are found, so one absent room rules the whole pack out.
  const auto has = [&](auto... rooms) { return (world.room_named(rooms.name).has_value() && ...); };
  switch (pack) {
    case Pack::police_game: return has(rm_race);
    case Pack::trains_game: return has(rm_game_puzzle, rm_game_stock, rm_gm_building, rm_game_driver, rm_game_wash);
    case Pack::island_game: return has(island_rm_gm_puzzle, island_rm_gm_fuel, island_rm_gm_wash, island_rm_g5_cabine);
  }
  return false;
}

}  // namespace

void PackDownloader::on_create() {
  persistent = true;
  PackService& service = world().platform().services.packs;
  service.on_event = Handler<const PackEvent&>(this, &PackDownloader::hear);
  for (const Pack pack : for_load) {
    const std::string_view answer = service.remote_assets_check(pack_name(pack));
    const bool ready = answer == PackService::ready && playable(world(), pack);
    if (ready) world().state<LoadStatus>().mark_ready(pack);
    sd(world(), answer, fmt::format("remote: content {} - {}", ready ? "download" : "dont download", pack_name(pack)));
  }
}

void PackDownloader::pick() {
  // Keeps to one pack at a time: `to_download` must not change while a request is waiting or under
  // way.
  if (load || pick_timer.running() || start_timer.running() || world().in_room(rm_start)) return;
  const auto& status = world().state<LoadStatus>();
  const auto* missing =
      std::ranges::find_if(for_load, [&](Pack pack) { return !status.ready(pack) && playable(world(), pack); });
  if (missing == for_load.end()) return;
  to_download = *missing;
  start_timer.start(frames_before_request);
}

void PackDownloader::start_download() {
  // Offline, the choice is dropped without a request, and a later room start chooses afresh.
  if (!world().platform().device.online()) to_download.reset();
  if (!to_download) return;
  const std::string_view name = pack_name(*to_download);
  const std::string_view answer = world().platform().services.packs.remote_assets_download(name);
  load = answer == PackService::started;
  sd(world(), answer, fmt::format("remote: {} content {} download", name, load ? "start" : "can't"));
}

void PackDownloader::hear(const PackEvent& event) {
  if (event.status == PackEvent::Status::download) return;
  if (event.status == PackEvent::Status::complete) {
    // `load` is true only while `to_download` holds a pack, so past this line it can be read.
    if (!load) return;
    world().state<LoadStatus>().mark_ready(*to_download);
    sd(world(), fmt::format("remote: content download after try - {}", pack_name(*to_download)));
    // The delay lets `load` be cleared below first; `pick` does nothing while it is set.
    pick_timer.start(frames_before_next_pick);
  }
  load = false;
  to_download.reset();
}

}  // namespace wf
