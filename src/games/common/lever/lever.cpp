/*
 * Drives the knob through its states: the controller sets it coming, arrival makes it ready,
 * reaching the last vertex finishes it, and the controller sends it going. While a finger holds
 * it, it is drawn along one stretch of the groove at a time, with `point` naming the vertex ahead,
 * and a release walks it back over corners it has passed. It also moves the panel as they come and
 * go, and tells the controller of presses, the finish and its disappearance.
 */
#include "games/common/lever/lever.hpp"

#include "core/helpers/log.hpp"
#include "games/common/lever/slide.hpp"
#include "games/common/lever/tracing_controller.hpp"

namespace wf {
namespace {

using Entrance = TracingSettings::Entrance;

constexpr int checkpoint = 2;  // once it heads for this vertex, a release keeps what lies before the last one
constexpr double glide_share = 0.2;
constexpr double assist_reach = 30;
constexpr double finish_reach = 20;  // from the knob's box
constexpr double assist_speed = 5;
constexpr double return_speed = 7;

constexpr double slide_in_share = 0.2;
constexpr double slide_out_share = 0.05;
constexpr double slide_out_to = 300;  // beyond the view's width
constexpr double out_of_sight = 200;
constexpr double plain_fade_rate = 0.1;
constexpr double first_hint_seconds = 2;

}  // namespace

obj_lever::obj_lever(Ref<obj_tracing_controller> controller, LeverWay way)
    : way(std::move(way)), controller(std::move(controller)) {}

void obj_lever::on_create() {
  set_sprite(loadSprite("city_minigame/tracing/nozzle.png", "spr_lever"));
  // Until it is called in, it must not shield whatever lies under it.
  mt_enable = false;
}

void obj_lever::on_step() {
  // Asked for in every state: where the finger sets the fade, this keeps the last finger position
  // fresh, so that the first fading frame measures one frame of movement.
  const double fade_step = fade_rate();
  if (state == State::going) return go_out(fade_step);
  if (state == State::coming) return come_in(fade_step);
  if (md) follow_finger();
}

void obj_lever::on_press() {
  if (md || state != State::ready) return;
  md = true;
  controller->on_lever_pressed();
}

void obj_lever::on_release() {
  if (!md) return;
  md = false;
  snd(lever_back_sound);
  controller->expect_hint();
  // A second way back would start by cutting across to a corner that it has already left behind.
  if (!returning) slide_back();
}

void obj_lever::follow_finger() {
  controller->cancel_hint();
  if (returning) return;
  const int last = way.vertex_cnt() - 1;
  if (point < last && distance(pos, segment_end()) < 0.5) ++point;
  if (point == last && distance(box().nearest(segment_end()), segment_end()) < finish_reach) return finish();
  if (following()) return;

  // Projecting the finger onto the stretch keeps the knob in the groove. While the finger is
  // still, a gap of 100 shrinks to 80, then 64.
  pos = lerp(pos, nearest_on_segment(mt_mouse, segment_start(), segment_end()), glide_share);
  if (distance(pos, segment_end()) < assist_reach) {
    move_to(segment_end(), assist_speed);
    snd(lever_move_sound);
  }
}

void obj_lever::finish() {
  state = State::finished;
  // Cleared so that lifting the finger later does not start a slide back.
  md = false;
  move_to(segment_end(), assist_speed, [this] {
    snd(lever_move_sound);
    controller->on_lever_done();
  });
}

void obj_lever::slide_back() {
  // Heading for vertex 3, it goes back by vertex 2 to vertex 1 and then heads for 2 again; heading
  // for vertex 1, it goes by vertex 0 to the start.
  const int restart = point < checkpoint ? 0 : checkpoint;
  std::vector<Vec2> way_back{pos};
  for (; point > restart; --point) way_back.push_back(segment_start());
  way_back.push_back(segment_start());
  returning = true;
  follow(Path::through(way_back), return_speed, [this] { returning = false; });
}

void obj_lever::come_in(double fade_step) {
  const TracingSettings& settings = controller->minigame_settings;
  obj_lever_path& panel = *controller->path_id;
  bool arrived = false;
  if (settings.entrance == Entrance::slide) {
    // The slide closes in on a point 1 short of the target, so exact equality would not do.
    arrived = std::abs(std::round(pos.x) - way.lever_pos.x) <= 1;
    show_hide_obj(panel, settings.start_pos_lever_path.x, slide_in_share);
    show_hide_obj(*this, way.lever_pos.x, slide_in_share);
  } else {
    arrived = at_least(alpha, 1);
    panel.alpha = alpha = approach(alpha, 1, fade_step);
  }
  if (!arrived) return;
  state = State::ready;
  controller->expect_hint(first_hint_seconds);
}

void obj_lever::go_out(double fade_step) {
  controller->cancel_hint();
  obj_lever_path& panel = *controller->path_id;
  if (controller->minigame_settings.entrance == Entrance::fade) {
    if (at_most(alpha, 0)) return controller->on_lever_gone();
    panel.alpha = alpha = approach(alpha, 0, fade_step);
    return;
  }
  const double width = screen().game_width;
  if (pos.x >= width + out_of_sight) return controller->on_lever_gone();
  // The panel's target is set back by the gap between the two, read before the lever moves, so
  // that they keep their distance.
  show_hide_obj(panel, width + slide_out_to - (pos.x - panel.pos.x), slide_out_share);
  show_hide_obj(*this, width + slide_out_to, slide_out_share);
}

double obj_lever::fade_rate() {
  if (!controller->minigame_settings.fades_with_finger) return plain_fade_rate;
  // A finger at rest gives 0, and the fade stands still.
  const double mouse_speed = distance(std::exchange(last_finger, mt_mouse), mt_mouse);
  sd(world(), fmt::format("Mouse Speed: {}", mouse_speed));
  return plain_fade_rate * mouse_speed * world().frame_time();
}

}  // namespace wf
