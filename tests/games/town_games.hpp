#pragma once

#include <fmt/core.h>

#include <functional>
#include <span>

#include "core/hints/timed_hands.hpp"
#include "core/vehicles/catalogue.hpp"
#include "interface/pause/pause.hpp"
#include "interface/pause/pause_button.hpp"
#include "platform/services/outside_services.hpp"
#include "support/gameplay.hpp"
#include "support/lost_assets.hpp"

/// What must hold for every game of the town's buildings.
namespace wf {

inline int coins(Driver& game) { return game.world().state<Saves>().user_data.get(keys::coin_cnt); }
inline bool setting(Driver& game, SaveKey<bool> key) { return game.world().state<Saves>().setting.get(key); }

/// Waits for the next drag hand, and for it to go. Gives what it set out to carry.
inline Ref<Instance> watch_hand(Driver& game, int within) {
  const auto hand = game.await<obj_drag_hand>(within);
  Ref<Instance> carried = hand->drag_instance;
  game.wait_until([&] { return !hand; }, 200, "the hand to go");
  return carried;
}

/// With the demo ads: the first banner takes a few seconds to load.
inline void await_banner(Driver& game) {
  game.wait_until([&] { return game.platform().services.ads.banner_on_display(); }, 900, "a banner");
}

/// Plays the game that is running to its end, which must pay once and lead to the town.
inline void expect_win(Driver& game, int reward) {
  const int before = coins(game);
  game.play();
  EXPECT_TRUE(game.in_room(rm_main_menu));
  EXPECT_EQ(coins(game), before + reward);
  expect_clean(game);
}

/// Each vehicle, at each screen shape, with and without a banner. Each run's first game is a first visit.
inline void expect_every_vehicle_wins(RoomId room, int reward) {
  for (const auto ads : {ServiceSettings::Ads::none, ServiceSettings::Ads::demo}) {
    Launch launch;
    launch.services.ads = ads;
    on_every_screen(
        [&](Driver& game) {
          for (const VehicleType type : vehicles::all) {
            SCOPED_TRACE(testing::Message()
                         << get_transport_name(game.world(), type) << ", ads " << static_cast<int>(ads));
            game.go_to(room, type);
            if (ads == ServiceSettings::Ads::demo) await_banner(game);
            expect_win(game, reward);
            EXPECT_EQ(game.heard(fmt::format("{}_engine_start", get_transport_name(game.world(), type))), 1);
          }
        },
        launch);
  }
}

/// A vehicle whose skeleton fails to load has an empty pose: nothing to measure, and no drive-off to wait for.
inline void expect_won_with_an_empty_pose(RoomId room, int reward) {
  const AssetsWithout assets("transport/g5_dumper/animation");
  Driver game({.assets = assets.path()});
  game.go_to(room, vehicles::dumper);
  for (const Instance& thing : game.world().all<Instance>()) {
    EXPECT_TRUE(std::isfinite(thing.pos.x + thing.pos.y + thing.scale.x + thing.scale.y));
  }
  const int before = coins(game);
  game.play(3000);
  EXPECT_EQ(coins(game), before + reward);
  EXPECT_THAT(game.faults(), testing::IsEmpty());
}

enum class Pausing {
  by_key,     ///< the back key
  by_button,  ///< the pause button on the screen, with another finger if one is at work
};

/// Pauses, whatever the fingers are doing, lets go in the pause and taps that button.
template <class Button>
void pause_and_choose(Driver& game, RoomId then, Pausing how = Pausing::by_key) {
  if (how == Pausing::by_key) {
    game.key(Key::back);
  } else {
    game.tap(game.world().find<obj_PauseBtn>()->pos, game.platform().input.finger(0).held ? 1 : 0);
  }
  game.until(rm_pause);
  game.lift_all();
  game.tap(game.await<Button>()->pos);
  game.until(then);
}

/// Leads a fresh game to some moment, perhaps with a finger down.
using Moment = std::function<void(Driver&)>;

/// At each moment the game can be continued and won, started again and won, or left without pay. It is paused by the
/// button on the screen once, and by the back key twice.
inline void expect_pause_works(RoomId room, int reward, std::span<const Moment> moments) {
  Driver game;
  for (const Moment& reach : moments) {
    SCOPED_TRACE(testing::Message() << "moment " << &reach - moments.data());
    game.go_to(room, vehicles::dumper);
    reach(game);
    pause_and_choose<obj_pBack>(game, room, Pausing::by_button);
    expect_win(game, reward);

    const int earned = coins(game);
    game.go_to(room, vehicles::dumper);
    reach(game);
    pause_and_choose<obj_pRetry>(game, room);
    reach(game);
    pause_and_choose<obj_pHome>(game, rm_main_menu);
    EXPECT_EQ(coins(game), earned);
  }
  expect_clean(game);
}

/// Random touches in short bursts, since in a long one the monkey soon pauses and goes home.
inline void expect_survives_monkey(RoomId room, int reward) {
  constexpr int burst = 50;
  for (const VehicleType type : vehicles::all) {
    Driver game({.seed = static_cast<std::uint64_t>(type + 1)});
    SCOPED_TRACE(get_transport_name(game.world(), type));
    game.go_to(room, type);
    for (int frames = 0; frames < 2000; frames += burst) {
      game.monkey(burst);
      game.wait_until([&] { return game.settled(); });
      if (game.in_room(rm_pause)) game.key(Key::back);
      game.wait_until([&] { return game.settled(); });
      if (!game.in_room(room)) game.go_to(room, type);
    }
    expect_win(game, reward);
  }
}

}  // namespace wf
