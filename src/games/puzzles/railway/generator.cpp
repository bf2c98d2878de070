/*
 * Picks the puzzle for the current building and stage in the progress record, creates its
 * controller and destroys itself.
 */
#include "games/puzzles/railway/generator.hpp"

#include "core/progress/railway_stages.hpp"
#include "core/progress/trains_data.hpp"
#include "games/puzzles/final_train/controller.hpp"
#include "games/puzzles/railway/controller.hpp"

namespace wf::railway_puzzle {

void PuzzleRoomOpener::on_create() {
  const auto& record = world().state<TrainsData>();
  const RailwayStage* stage = world().state<RailwayStages>().stage(record.curr_building, record.curr_stage);
  // A stage that is not found gets the vehicle's puzzle too.
  if (stage && stage->final_train) {
    create<final_train::TrainPuzzle>({}, final_train::TrainPuzzle::controller_depth);
  } else {
    create<VehiclePuzzle>({}, VehiclePuzzle::controller_depth);
  }
  destroy();
}

}  // namespace wf::railway_puzzle
