/*
 * Registers the warehouse's room and gives the railway's neighbours a way to ask whether a stage
 * has stock rows, without including these tables.
 */
#include "games/stock/rooms.hpp"

#include "campaigns/railway/neighbours.hpp"
#include "games/common/game_room.hpp"
#include "games/stock/controller.hpp"

namespace wf {

void add_stock_rooms(World& world) {
  add_game_room<stock::WarehouseController>(world, rm_game_stock);
  world.state<RailwayNeighbours>().has_stock_config = [](World& asking, int building, int stage) {
    return asking.state<stock::StockTables>().has_stage(building, stage);
  };
}

}  // namespace wf
