/*
 * Runs the building of the house from the saved stage to the last one. begin() starts a stage
 * after a delay if a vehicle has come, or else shows the lever, whose completion starts it. The
 * layers report back when their animations are over; the stage count is then saved, the layers are
 * rebuilt for the new stage, and the lever returns or the reward is paid.
 */
#include "games/greenhouse/building/construction.hpp"

#include "core/helpers/log.hpp"
#include "core/progress/town.hpp"
#include "games/greenhouse/building/layer.hpp"
#include "games/greenhouse/site/site_control.hpp"

namespace wf::greenhouse {
namespace {

constexpr double vehicle_delay = 1;  // seconds
constexpr int house_reward = 15;     // coins

}  // namespace

obj_construction::obj_construction(Ref<obj_g4_control> site) : site(std::move(site)) {}

bool obj_construction::finished() const { return stage >= build_stages; }

void obj_construction::on_create() {
  // Keeps a saved number outside the range from asking for a stage that does not exist.
  stage = std::clamp(get_progress(world()), 0, build_stages);
  make_layers();
  make_lever();
}

void obj_construction::begin() {
  if (finished()) return;
  building = site->car_entry();
  if (building) return until_vehicle.start(seconds(vehicle_delay));
  tracing_controller->show_lever();
}

void obj_construction::make_layers() {
  // The old layers must go first, since start_stage() and on_key() address every layer in the
  // world.
  world().destroy_all<obj_g4_entity>();
  trig_count = 0;
  // The plans come back one first, so each next layer gets a smaller depth and is drawn in front.
  double layer_depth = depth;
  for (const LayerPlan& plan : get_build_movie(stage)) {
    create<obj_g4_entity>(pos + plan.offset, layer_depth--, plan, Callback{this, &obj_construction::hear_report});
    if (plan.trig) ++trig_count;
  }
}

void obj_construction::make_lever() {
  tracing_controller = create<obj_tracing_controller>({}, 0, random_way());
  tracing_controller->on_lever_pressed = {this, [this] { site->is_scroll = false; }};
  tracing_controller->on_lever_done = {this, [this] {
                                         tracing_controller->hide_lever();
                                         start_stage();
                                       }};
  tracing_controller->on_lever_gone = {this, [this] { tracing_controller->replace_way(random_way()); }};
  site->on_toy_pressed = {this, [this] { tracing_controller->cancel_hint(); }};
  site->on_toy_released = {this, [this] { tracing_controller->expect_hint(); }};
}

void obj_construction::start_stage() {
  building = true;
  site->building_zone->calculate_building_collison_mask(ZoneMask::whole_scene);
  if (!is_building_available(world())) resolve_interrupted_building(world());
  for (obj_g4_entity& layer : world().all<obj_g4_entity>()) layer.start();

  // Without a layer that can report, end_stage() would never be called and the child would be
  // stuck here.
  if (std::ranges::none_of(world().all<obj_g4_entity>(), &obj_g4_entity::ends_stage)) {
    dlog(world(), fmt::format("building stage {} has no animation to end on", stage));
    room_goto_ext(rm_main_menu);
  }
}

void obj_construction::hear_report() {
  // A control layer's report is not counted in trig_count. With no trig layers the count goes from
  // 0 to -1 at that report and the stage ends; with two, it ends at the second report.
  if (--trig_count <= 0 && !finished()) end_stage();
}

void obj_construction::end_stage() {
  building = false;
  // The stage is raised before it is saved, and make_layers() then reads the new value.
  set_progress(world(), 0, ++stage);
  make_layers();
  if (finished()) {
    pay_reward();
    remove_building_objects(world());
  } else {
    tracing_controller->show_lever();
  }
  // Replaces the whole-scene mask that start_stage() set for the time of the work.
  site->building_zone->calculate_building_collison_mask();
}

void obj_construction::pay_reward() {
  world().state<TownVisit>().green_house_reward_coins = true;
  SaveMap& user_data = saves().user_data;
  user_data.store(keys::coin_cnt, user_data.get(keys::coin_cnt) + house_reward);
}

void obj_construction::on_key(Key key) {
  if (key != Key::space) return;
  frozen = !frozen;
  for (obj_g4_entity& layer : world().all<obj_g4_entity>()) layer.freeze(frozen);
  frozen ? world().mixer().pause_all() : world().mixer().resume_all();
}

}  // namespace wf::greenhouse
