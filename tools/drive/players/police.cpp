#include "drive/players/players.hpp"
#include "games/police/car/car.hpp"
#include "games/police/car/repair.hpp"
#include "games/police/help.hpp"
#include "games/police/junk.hpp"
#include "games/police/pickups.hpp"
#include "games/police/road/tunnel.hpp"
#include "interface/pause/pause_button.hpp"

namespace wf::players {

using namespace police;

namespace {

constexpr double edge_margin = 20;    // a finger keeps this far inside the view
constexpr double button_margin = 12;  // and clear of the pause button
constexpr double ramp_lead = 190;     // a ramp rises only well ahead of the car

bool reachable(Driver& game, Vec2 point) {
  World& world = game.world();
  const bool on_pause = std::ranges::any_of(world.all<obj_PauseBtn>(), [&](const obj_PauseBtn& button) {
    return button.box().grown(button_margin).contains(point);
  });
  return world.camera.grown(-edge_margin).contains(point) && !on_pause;
}

/// What the child would tap now, if anything: whatever the race spotlights first, then what helps the car.
std::optional<Vec2> next_tap(Driver& game) {
  World& world = game.world();
  const auto car = world.find<PoliceCar>();
  if (!car) return std::nullopt;
  const auto tap_if = [&](const Instance& thing) -> std::optional<Vec2> {
    return reachable(game, thing.pos) ? std::optional(thing.pos) : std::nullopt;
  };
  if (car->repair && car->repair->visible) {
    if (const auto at = tap_if(*car->repair)) return at;
  }
  for (const Junk& junk : world.all<Junk>()) {
    if (junk.loose() && junk.pos.x > car->pos.x - 40) {
      if (const auto at = tap_if(junk)) return at;
    }
  }
  if (car->chasing) {
    for (const Flash& flash : world.all<Flash>()) {
      if (const auto at = tap_if(flash)) return at;
    }
    for (const Ramp& ramp : world.all<Ramp>()) {
      if (!ramp.active && ramp.pos.x > car->pos.x + ramp_lead) {
        if (const auto at = tap_if(ramp)) return at;
      }
    }
    for (const TunnelSign& sign : world.all<TunnelSign>()) {
      if (sign.mt_enable && sign.pos.x > car->pos.x + 100) {
        if (const auto at = tap_if(sign)) return at;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

void play_race(Driver& game) {
  game.await<PoliceCar>();
  while (game.in_room(rm_race) && game.world().exists<PoliceCar>()) {
    if (const auto at = next_tap(game)) {
      game.tap(*at);
    } else {
      game.wait();
    }
  }
}

}  // namespace wf::players
