#include "games/puzzles/final_train/controller.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "campaigns/railway/scenery.hpp"
#include "campaigns/railway/voices.hpp"
#include "core/hints/hand_scripts.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/trains_data.hpp"
#include "games/puzzles/railway/release_watch.hpp"

namespace wf::final_train {
namespace {

constexpr double train_depth = 50;
constexpr int start_takes = 3;
/// Between two cars in the bar, between the lowest and the train under it, and from the view's top.
constexpr double car_gap = 16;
constexpr double over_train = 32;
constexpr double top_margin = 10;
constexpr double banner_margin = 10;
/// No car waits smaller than this share of its cell.
constexpr double smallest_fit = 0.4;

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

void TrainPuzzle::lay_out_bar(std::span<const Ref<TrainCar>> cars) {
  bar->shade_width.reset();
  const std::optional<double> train_top = train->standing_top(view().left, view().left + bar_width);
  bar->shade_bottom = train_top ? std::optional(*train_top - over_train / 2) : std::nullopt;
  if (!train_top || cars.empty()) return;
  // Cars wait one above the other at their full size in the bar where there is room above the train, else side by
  // side in a bar as much wider, and smaller only where neither leaves them room.
  const double stacked = lay_out_cars(cars, false);
  if (stacked < 1 && cars.size() > 1 && lay_out_cars(cars, true) <= stacked) lay_out_cars(cars, false);
  for (const Ref<TrainCar>& car : cars) car->put_back();
}

double TrainPuzzle::lay_out_cars(std::span<const Ref<TrainCar>> cars, bool side_by_side) {
  const double columns = side_by_side ? static_cast<double>(cars.size()) : 1;
  const double width = bar_width * columns;
  const std::optional<double> train_top = train->standing_top(view().left, view().left + width);
  if (!train_top) return 0;
  bar->shade_width = side_by_side ? std::optional(width) : std::nullopt;
  bar->shade_bottom = *train_top - over_train / 2;
  // While ads are on, a car is kept out of the banner's square by the whole of its picture.
  const Rect banner = get_banner_square(world());
  const double gaps = side_by_side ? 0 : car_gap * static_cast<double>(cars.size() - 1);
  // Cars too tall for the room above the train wait smaller.
  double fit = 1;
  for (;; fit -= smallest_fit / 10) {
    fit = std::max(fit, smallest_fit);
    double heights = 0;
    for (const Ref<TrainCar>& car : cars) {
      car->fit = fit;
      heights = side_by_side ? std::max(heights, car->height_in_bar()) : heights + car->height_in_bar();
    }
    double top = *train_top - over_train - (heights + gaps);
    bool clear = top >= view().top + top_margin;
    double x = bar_x();
    for (const Ref<TrainCar>& car : cars) {
      const double height = car->height_in_bar();
      // Side by side, the cars stand on one line just over the train.
      car->bar_place = car->pos = {x, side_by_side ? *train_top - over_train - height / 2 : top + height / 2};
      const Vec2 drawn = car->sprite().size() * car->bar_scale();
      const Rect picture = Rect::around(car->pos, drawn);
      if (switches().ad && picture.left < banner.right && picture.right > banner.left &&
          picture.top < banner.bottom + banner_margin)
        clear = false;
      car->touch_height = height + car_gap;
      if (side_by_side) {
        x += bar_width;
      } else {
        top += height + car_gap;
      }
    }
    if (clear || fit <= smallest_fit) break;
  }
  return fit;
}

double TrainPuzzle::bar_bottom() const { return bar->shade_bottom.value_or(view().bottom); }

double TrainPuzzle::bar_right() const { return view().left + bar->shade_width.value_or(bar_width); }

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
    other.move_up(std::min(bar_item_slot_height, other.bar_place.y - part.bar_place.y));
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
