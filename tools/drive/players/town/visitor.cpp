/*
 * Leads from the town map into a wanted game, or buys areas, by first clearing the tutorials and
 * then opening the locks on the way. Opening a lock may need coins, which are earned by visiting a
 * service, playing its game and coming back, so visit_service(), open_areas() and earn() call one
 * another. The touches themselves are left to the guide. A visit stops once the wanted way is
 * taken, without playing the game there.
 */
#include <fmt/core.h>

#include "core/touch/screen_locker.hpp"
#include "drive/players/players.hpp"
#include "drive/players/town/town_guide.hpp"
#include "hub/coins/area_locker.hpp"
#include "hub/coins/purse.hpp"
#include "hub/events/event_label.hpp"
#include "hub/map/camera.hpp"
#include "hub/map/map_space.hpp"
#include "hub/tutorial/drag_lesson.hpp"
#include "hub/zones/drop_zones.hpp"
#include "hub/zones/zone_labels.hpp"

namespace wf::players {
namespace {

using namespace hub;

constexpr int longest_wait_for_event = 30 * 60 * 30;  // frames

/// Takes a child's way to one game. Whatever lies on that way is played too: the tutorial's games, and as many others
/// as it takes to pay for the locks.
class Visitor {
 public:
  explicit Visitor(Driver& game) : game_(game), guide_(game) {}

  void visit(RoomId room) {
    const auto service = std::ranges::find(services, room, [this](Service it) { return game_of(world(), it); });
    const auto event = event_beginning_in(world(), room);
    // An unreachable room fails here, before any tutorial or paid game is played for it.
    if (service == services.end() && !event && room != rm_building) {
      game_.fail(fmt::format("no way leads from the town to {}", room.name));
    }
    // A tutorial may itself have opened the wanted room, and then nothing is left to do in town.
    if (!follow_tutorials(room)) return;
    if (service != services.end()) return visit_service(*service);
    event ? visit_event(*event) : visit_building_site();
  }

  void buy_areas(int count) {
    follow_tutorials();
    open_areas(count);
  }

 private:
  World& world() { return game_.world(); }

  void play_and_return() {
    game_.play();
    game_.until(rm_main_menu);
  }

  /// False when they have led into the wanted room.
  bool follow_tutorials(std::optional<RoomId> wanted = {}) {
    // The stage is read again after each game, since playing is what moves the tutorial on.
    while (tutor_stage(world()) < TutorStage::buy_area) {
      const Service service = tutor_stage(world()) == TutorStage::tap_service ? Service::service : Service::gas;
      call_in(service);
      // Tested after call_in(), so the wanted room is already open and is left unplayed. With no
      // wanted room this is never true, and buy_areas() plays them all.
      if (game_of(world(), service) == wanted) return false;
      play_and_return();
    }
    if (const auto car = world().find<obj_main_menu_lesson_car>(); car && car->teaching()) take_drag_lesson(car);
    if (world().exists<obj_screen_locker>()) tap_padlock();
    return true;
  }

  void take_drag_lesson(const Ref<obj_main_menu_lesson_car>& car) {
    while (camera(world()).gliding() || !guide_.pick_up(car)) game_.wait();
    guide_.carry_to(to_room(world(), obj_main_menu_lesson_car::destination));
    game_.wait_until([this] { return !camera(world()).gliding(); });
  }

  // Paying.

  void earn(int coins) {
    while (stored_coins(world()) < coins) {
      Service best = Service::gas;
      for (const Service service : services) {
        // Another service replaces gas only if its area is open, as a locked one would send
        // visit_service() through open_areas() back into here. Between equal rewards the earlier
        // choice stays.
        if (area_open(world(), unlock_stage_of(service)) && reward_of(service) > reward_of(best)) best = service;
      }
      visit_service(best);
      play_and_return();
    }
  }

  void open_areas(int stage) {
    while (!area_open(world(), stage)) {
      // The padlock is looked up anew each round, so each price is that of the lock standing now.
      earn(world().find<obj_main_menu_locker>()->price());
      tap_padlock();
    }
  }

  void tap_padlock() {
    const auto padlock = world().find<obj_main_menu_locker>();
    const bool guided = world().exists<obj_screen_locker>();
    // While the screen locker is there, the map is not dragged; the camera is left to bring the
    // padlock into view.
    if (guided) game_.wait_until([&] { return world().camera.contains(padlock->pos); });
    while (!padlock->unlocking()) {
      if (!guided) guide_.scroll_to(padlock->pos);
      guide_.tap(padlock);
    }
    // Waits out the unlocking, so that open_areas() doesn't test the stage too early.
    game_.wait_until([&] { return !padlock || !padlock->unlocking(); });
  }

  // Services.

  void visit_service(Service service) {
    open_areas(unlock_stage_of(service));
    while (!get_car_in_queue(world(), service)) {
      // A car that is entering or queueing already counts, so that no second one is fetched while
      // the first is on its way.
      const bool one_is_coming = std::ranges::any_of(world().all<obj_main_menu_car>(), [&](const auto& car) {
        using enum Role::Kind;
        return car.role().is(entering, service) || car.role().is(in_queue, service);
      });
      if (!one_is_coming) bring_car_to(service);
      game_.wait(15);
    }
    // The guide's tap() waits for an open spot inside the view but doesn't scroll, so the label
    // must be brought there first.
    guide_.scroll_to(label_of(world(), service)->pos);
    call_in(service);
  }

  void bring_car_to(Service service) {
    for (const auto& zone : world().all<obj_main_menu_zone>()) {
      if (zone.name != service) continue;
      guide_.pick_up_any(zone.pos);
      guide_.carry_to(zone.pos);
    }
  }

  void call_in(Service service) {
    const auto label = label_of(world(), service);
    // The label's disappearance shows that the tap has worked; until then, each round waits for a
    // queued car and taps again.
    while (label) {
      game_.wait_until([&] { return get_car_in_queue(world(), service) && !label->rewarding(); });
      guide_.tap(label);
      game_.wait(25);
    }
    game_.until(game_of(world(), service));
  }

  // The rest of the town.

  void visit_building_site() {
    open_areas(building_site_stage);
    // A machine still needed is carried to the site; only when none is needed is the site's label
    // tapped.
    if (const auto needed = get_machine_by_progress(world())) {
      const Vec2 site = to_room(world(), building_site_zone.centre());
      guide_.pick_up_any(site, needed);
      guide_.carry_to(site);
    } else {
      tap_until_it_leads_away(world().find<obj_main_menu_site_label>());
    }
  }

  void visit_event(int row) {
    // Kept as a copy, since other games may be played below before its last use.
    const MapEvent event = world().state<MapEvents>()[row];
    // A missing pack ends the visit before any coins are earned for it.
    if (event.purchase && !world().state<LoadStatus>().ready(event.purchase->load_key)) {
      game_.fail(fmt::format("the pack {} is not here", pack_name(event.purchase->load_key)));
    }
    open_areas(event.unlock_stage);
    // Coins are gathered only if the unlock key still reads zero, and nothing is spent here.
    if (event.purchase && user_data(world()).get(event.purchase->unlock_key) == 0) earn(event.purchase->price);

    Ref<obj_main_menu_event_label> found;
    // Besides answering, this stores the label in `found` for the taps that follow.
    const auto comes_up = [&] {
      for (auto& label : world().all<obj_main_menu_event_label>()) {
        if (label.type == event.type && !label.rewarding()) found = &label;
      }
      return static_cast<bool>(found);
    };
    game_.wait_until(comes_up, longest_wait_for_event, "the event");
    tap_until_it_leads_away(found);
  }

  void tap_until_it_leads_away(const Ref<Label>& label) {
    // One tap may not be enough, so once the label stops pulsing it is scrolled to and tapped
    // again, until it is gone.
    while (label) {
      guide_.scroll_to(label->pos);
      guide_.tap(label);
      game_.wait_until([&] { return !label || !label->pulsing(); });
    }
  }

  Driver& game_;
  TownGuide guide_;
};

}  // namespace

void visit(Driver& game, RoomId room) { Visitor(game).visit(room); }

void buy_areas(Driver& game, int count) { Visitor(game).buy_areas(count); }

}  // namespace wf::players
