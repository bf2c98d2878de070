#include "games/station/interactive/lever.hpp"

#include <array>

#include "core/helpers/log.hpp"
#include "core/hints/hand_scripts.hpp"
#include "core/progress/trains_data.hpp"
#include "games/station/interactive/controller.hpp"

namespace wf::station {
namespace {

constexpr int wizard = 1;
constexpr double hint_reach = 90;
constexpr double hint_extra = 2;  // seconds more between the lever's own hints than the tutor's

constexpr std::array<std::string_view, 3> hints_at_rest{"ph_help_plant", "ph_continue_1", "ph_continue_4"};
constexpr std::array<std::string_view, 2> hints_while_held{"ph_help_plant", "ph_continue_3"};

Ref<obj_gbuild_controll_int> controller_of(World& world) { return world.find<obj_gbuild_controll_int>(); }

/// Says one of the lines, or nothing, as a coin falls.
template <std::size_t count>
void maybe_say(World& world, const std::array<std::string_view, count>& lines) {
  if (world.random().chance(0.5)) voicePlay(world, fmt::format("help/{}", world.random().pick(lines)));
}

}  // namespace

LeverStops get_obj_anim_interactive_richag_poss(int building, int stage) {
  if (building != wizard) return {};
  if (stage == 5) return {{1, 51, 99, 138, 209}, {38, 74, 118, 174, 248}};
  if (stage == 6) return {{10, 156}, {71, 210}};
  return {{1, 110, 185, 291}, {38, 148, 233, 342}};
}

// --- The layers ---

void obj_anim_interactive_richag::on_create() {
  const auto& record = world().state<TrainsData>();
  auto [stops, continues] = get_obj_anim_interactive_richag_poss(record.curr_building, record.curr_stage);
  pos_stop = std::move(stops);
  pos_continue = std::move(continues);
}

int obj_anim_interactive_richag::frame() const { return static_cast<int>(std::lround(figure.frame)); }

void obj_anim_interactive_richag::step_by(int frames) { figure.frame = frame() + frames; }

void obj_anim_interactive_richag::pass_stop() {
  ypravlenie_on = false;
  figure.speed = 1;
  if (!pos_stop.empty()) pos_stop.erase(pos_stop.begin());
  if (!pos_continue.empty()) pos_continue.erase(pos_continue.begin());
}

void obj_anim_interactive_richag::on_step() {
  if (pos_stop.empty() || ypravlenie_on || frame() < pos_stop.front()) return;
  figure.speed = 0;
  figure.frame = pos_stop.front();
  ypravlenie_on = true;
  if (const auto lever = world().find<obj_richag>()) {
    make_known(*lever);
    lever->visible = true;
  }
}

void obj_anim_interactive_richag::make_known(obj_richag& lever) { lever.anim_ypravlenie = this; }
void obj_anim_interactive_richag_2::make_known(obj_richag& lever) { lever.anim_ypravlenie_2 = this; }
void obj_anim_interactive_richag_3::make_known(obj_richag& lever) { lever.anim_ypravlenie_3 = this; }

void obj_anim_interactive_richag::on_animation_end() {
  if (const auto controller = controller_of(world())) controller->episode_ended();
}
void obj_anim_interactive_richag_2::on_animation_end() { sd(world(), "anim_2_end"); }
void obj_anim_interactive_richag_3::on_animation_end() { sd(world(), "anim_3_end"); }

// --- The lever ---

void obj_richag::on_create() {
  spr_1 = loadSprite("trains_game/interactive/switch_1.png", "spr_richag_1");
  spr_2 = loadSprite("trains_game/interactive/switch_2.png", "spr_richag_2");
  set_sprite(spr_1);
  visible = false;
  const auto controller = controller_of(world());
  if (!controller || !controller->intr_light_tutor_richag) return hint_timer.start(seconds(time_pause_helper));
  if (controller->second_voice_start_end) tutor_timer.start(seconds(1));
}

void obj_richag::on_step() {
  drive();
  if (md) {
    push = side_of_finger();
  } else if (auto_nazhatie_richaga != 0) {
    push = auto_nazhatie_richaga;
  }
}

void obj_richag::drive() {
  if (!anim_ypravlenie) return;
  const std::array known{anim_ypravlenie, anim_ypravlenie_2, anim_ypravlenie_3};
  const int drive = push * zerkalo_pos;
  for (const auto& layer : known) {
    if (!layer) continue;
    if (drive == 1) layer->step_by(1);
    if (drive == -1 && !layer->pos_stop.empty() && layer->frame() > layer->pos_stop.front()) layer->step_by(-1);
  }
  if (!anim_ypravlenie->pos_continue.empty() && anim_ypravlenie->frame() == anim_ypravlenie->pos_continue.front()) {
    pass_stop();
  }
}

void obj_richag::pass_stop() {
  const Ref<obj_anim_interactive_richag> first = anim_ypravlenie;
  for (const auto& layer : {anim_ypravlenie, anim_ypravlenie_2, anim_ypravlenie_3}) {
    if (layer) layer->pass_stop();
  }
  anim_ypravlenie = {};
  push = 0;
  if (std::exchange(auto_nazhatie_richaga, 0) != 0) {
    const auto controller = controller_of(world());
    if (controller && controller->intr_light_tutor_richag) {
      controller->intr_light_tutor_richag = false;
      TrainsData& record = world().state<TrainsData>();
      record.ir_light_tutor_richag = false;
      record.set_json();
    }
    tutor_timer.stop();
    hint_timer.start(seconds(time_pause_helper));
  }
  if (first->pos_stop.empty()) return destroy();
  zerkalo_pos = -zerkalo_pos;
}

void obj_richag::on_press() {
  sd(world(), "richag klik");
  auto_nazhatie_richaga = 0;
  helper_destroy(world());
  if (std::exchange(md, true)) return;
  push = side_of_finger();
}

void obj_richag::on_release() {
  md = false;
  push = 0;
}

void obj_richag::on_draw(Canvas& canvas) {
  if (push == 0) return canvas.draw(spr_1, pos, look());
  Look pushed = look();
  pushed.scale.x *= push == -1 ? -1 : 1;
  canvas.draw(spr_2, pos, pushed);
}

void obj_richag::show_drag_hint() {
  helper_dnd(world(), pos, pos + Vec2{zerkalo_pos == 1 ? -hint_reach : hint_reach, 0});
}

void obj_richag::give_hint() {
  hint_timer.start(seconds(time_pause_helper + hint_extra));
  const auto controller = controller_of(world());
  if (!controller || !controller->second_voice_start_end || !anim_ypravlenie || md) return;
  show_drag_hint();
  maybe_say(world(), hints_at_rest);
}

void obj_richag::tutor() {
  tutor_timer.start(seconds(time_pause_helper));
  const auto controller = controller_of(world());
  if (!controller || !controller->second_voice_start_end || !anim_ypravlenie) return;
  show_drag_hint();
  if (md) return maybe_say(world(), hints_while_held);
  auto_nazhatie_richaga = zerkalo_pos;
  maybe_say(world(), hints_at_rest);
}

}  // namespace wf::station
