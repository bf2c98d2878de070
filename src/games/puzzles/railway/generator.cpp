#include "games/puzzles/railway/generator.hpp"

#include "core/progress/railway_stages.hpp"
#include "core/progress/trains_data.hpp"
#include "games/puzzles/final_train/controller.hpp"
#include "games/puzzles/railway/controller.hpp"

namespace wf::railway_puzzle {

void obj_pzl_controler_generator::on_create() {
  const auto& record = world().state<TrainsData>();
  const bool no_final_train = record.curr_building == 7 || record.curr_building == 16;
  if (record.curr_stage == get_cnt_stages(record.curr_building) - 1 && !no_final_train) {
    create<final_train::obj_puzzle_poezd_controll>({}, final_train::obj_puzzle_poezd_controll::controller_depth);
  } else {
    create<obj_puzzle_controll>({}, obj_puzzle_controll::controller_depth);
  }
  destroy();
}

}  // namespace wf::railway_puzzle
