/*
 * Lets hub tests play in the town without playing the games themselves. Progress is written to the
 * save first and the launch reads it; from then on a test works through the driver and the guide,
 * and comes back from a game by calling finish_game. Faults that the driver has gathered fail the
 * test at its end.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "core/packs/packs.hpp"
#include "drive/players/town/town_guide.hpp"
#include "hub/coins/purse.hpp"
#include "hub/map/map_space.hpp"
#include "support/gameplay.hpp"

namespace wf::hub {

/// The real town, whose games are all empty rooms that a test ends when it likes.
class TownTest : public testing::Test {
 protected:
  static void start_with_empty_games(World& world) {
    // The regular rooms come first, so that the empty ones added under the same ids afterwards
    // take their place.
    start_game(world);
    for (const RoomId room :
         {rm_puzzle, rm_g3_fueling, rm_wash, rm_g5_repair, rm_building, rm_rescue, rm_log_clean, rm_race_to_shop,
          rm_pit_repair, rm_arrow_control, rm_statue_repair, rm_race, rm_game_puzzle, island_rm_gm_puzzle}) {
      world.add_room({.id = room, .enter = [](World&) {}});
    }
  }

  explicit TownTest(Launch launch = {}) : game(std::move(launch), Rendering::never, start_with_empty_games) {}
  void TearDown() override { EXPECT_THAT(game.faults(), testing::IsEmpty()); }

  /// Starts in town as a child who has had every lesson.
  void start(int unlock_stage, int coins = 0) {
    for (const auto& [key, value] : std::map<std::string, int>{{"menu_tutor_stage", 3},
                                                               {"car_drag_tutor", 1},
                                                               {"green_house_tutor", 1},
                                                               {"menu_unlock_stage", unlock_stage},
                                                               {"coin_cnt", coins}}) {
      // Has to be written before the launch below, which takes the child's progress from this
      // file.
      game.put("user_data.json", key, std::to_string(value));
    }
    game.until(rm_main_menu);
  }

  // Goes through the end of a game by hand. The coins are added while the game's room is still the
  // current one, and the call returns only when the town is open again.
  void finish_game() {
    add_coins_after_game(world());
    remove_label(world());
    room_goto_ext_i(world(), rm_main_menu);
    game.until(rm_main_menu);
  }

  World& world() { return game.world(); }
  int saved(const char* key) { return game.get("user_data.json").at(key).get<int>(); }
  // Only marks the pack as ready; it fetches nothing.
  void install(Pack pack) { world().state<LoadStatus>().mark_ready(pack); }

  std::vector<std::string> gameplay_events() const {
    std::vector<std::string> values;
    for (const auto& event : game.happenings()) {
      if (event.type == Happening::Type::analytics && event.name == "gameplay") values.push_back(event.value);
    }
    return values;
  }

  Driver game;
  // Declared after the driver, since it is constructed from it.
  players::TownGuide guide{game};
};

}  // namespace wf::hub
