/*
 * Plays four games in a row on every screen and expects the saved unlock stage to have reached 2.
 */
#include <nlohmann/json.hpp>

#include "support/gameplay.hpp"

namespace wf {
namespace {

TEST(FirstVisit, ANewChildEarnsTheWayToEveryService) {
  on_every_screen([](Driver& game) {
    for (const RoomId room : {rm_g5_repair, rm_g3_fueling, rm_puzzle, rm_wash}) {
      game.visit(room);
      game.play();
    }
    EXPECT_EQ(game.get("user_data.json")["menu_unlock_stage"], 2);
  });
}

}  // namespace
}  // namespace wf
