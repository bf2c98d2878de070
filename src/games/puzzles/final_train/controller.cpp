#include "games/puzzles/final_train/controller.hpp"

#include <fmt/format.h>

#include "campaigns/railway/voices.hpp"
#include "core/hints/hand_scripts.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/trains_data.hpp"
#include "games/puzzles/railway/release_watch.hpp"

namespace wf::final_train {
namespace {

constexpr double train_depth = 50;
constexpr int start_takes = 3;

}  // namespace

void TrainPuzzle::on_create() {
  bar = create<PartsBar>(pos, depth, PartsBar::Entry::already_open, PartsBar::Look{bar_width, false});
  create<railway_puzzle::ReleaseWatch>({}, depth, Callback{this, &TrainPuzzle::rearm_hint});
  create<railway_puzzle::Depot>(railway_puzzle::Depot::place, railway_puzzle::Depot::background_depth);
  machine_name = get_lvl_transp(world());
  train = create<AssembledTrain>(railway_puzzle::Depot::place, train_depth, this);
  train->set_sprite(
      loadSprite(fmt::format("trains_game/transport/animations/{}_garage.json", machine_name), "anim_transport_poezd"));
  train->set_up();

  for (obj_snd& player : world().all<obj_snd>()) {
    if (player.voice) player.destroy();
  }
  start_voice.start(1);
  rearm_hint();
  pzl_time_spent = time_spent_create(world(), "level_1_assembling");
}

void TrainPuzzle::speak_start() {
  voicePlay(one_take(world(), "lets/ph_lets_assemble_all_1_", start_takes));
  if (train->figure.speed == 0) railway_puzzle::set_parts_active(world(), true);
}

void TrainPuzzle::rearm_hint() { idle_hint.start(seconds(afk_time_help)); }

void TrainPuzzle::show_hint() {
  Ref<TrainCar> top;
  for (TrainCar& car : world().all<TrainCar>()) {
    if (!top || car.pos.y < top->pos.y) top = &car;
  }
  if (!top) return;
  rearm_hint();
  if (any_part_held(world())) return;
  for (CarSlot& slot : world().all<CarSlot>()) {
    if (slot.ind == top->ind && !slot.placed()) {
      helper_dnd(world(), top->pos, slot.pos);
      return;
    }
  }
}

bool TrainPuzzle::part_touched(BarPart& /*part*/) {
  idle_hint.stop();
  if (event_user_runs > 0) helper_destroy(world());
  return true;
}

void TrainPuzzle::part_taken(BarPart& /*part*/) {
  helper_destroy(world());
  railway_puzzle::set_parts_active(world(), false);
}

void TrainPuzzle::part_returned(BarPart& /*part*/) { railway_puzzle::set_parts_active(world(), true); }

void TrainPuzzle::part_placed(BarPart& part) {
  railway_puzzle::set_parts_active(world(), true);
  for (TrainCar& other : world().all<TrainCar>()) {
    if (&other == &part || other.bar_place.y <= part.bar_place.y) continue;
    railway_puzzle::set_parts_active(world(), false);
    other.move_up(bar_item_slot_height);
  }
  part.destroy();
  ++event_user_runs;
  if (!world().exists<TrainCar>()) train->start_armed_step();
}

void TrainPuzzle::finish() {
  if (finish_game) return;
  pzl_time_spent.destroy();
  finish_game = true;
  voice_inspiration(world());
  bar->bar_hide = true;
  world().state<TrainsData>().set_json();
}

}  // namespace wf::final_train
