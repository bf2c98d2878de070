/*
 * Leads the statue repair through clearing, choosing and casting, and runs the hints of the first
 * two. The bin is given offer_molds to call, which opens the bar with the molds in random order; a
 * fitting lion mold calls cast, which brings the pump, and the end of its animation finishes the
 * event. The pieces share the idle timer and the hand: a press stops both, and a miss starts the
 * timer again.
 */
#include "games/city_games/statue/repair.hpp"

#include <array>

#include "core/vehicles/catalogue.hpp"
#include "games/city_games/ending.hpp"

namespace wf::city_games {
namespace {

constexpr double actor_depth = -1;
constexpr double hand_depth = -100;
constexpr Vec2 stand_position{722, 270};
constexpr Vec2 trash_position{866, 364};
constexpr Vec2 above_trash = trash_position - Vec2{0, 50};
constexpr Vec2 pump_position{469, 284};
constexpr double first_hint_seconds = 2;

constexpr double mold_fade_out = 0.3;

}  // namespace

void obj_statue_ts::on_create() {
  set_sprite(get_transport_animation(world(), vehicles::concrete_pump));
  if (play_or_finish(*this, "statue_action")) snd("tmg_g26_concrete_pump_pouring");
}

void obj_statue_ts::on_animation_end() {
  figure.hold_last_frame();
  finish_event(world());
}

void obj_statue_controller::on_create() {
  statue = create<obj_statue_old>(target_point, actor_depth, this);
  trash = create<obj_statue_trash>(trash_position, actor_depth, Callback{this, &obj_statue_controller::offer_molds});
  statue->trash = trash;
  spr_stand = loadSprite("city_minigame/game_statue_repair/sprites/spr_statue_stand.png", "spr_stand_statue");
  hint_after(first_hint_seconds);
}

void obj_statue_controller::offer_molds() {
  stage = Stage::choosing;
  hint_after(first_hint_seconds);
  bar = create<PartsBar>(pos, depth, PartsBar::Entry::sliding_in);
  std::array numbers{0, 1, 2};
  random().shuffle(numbers);
  Vec2 place = PartsBar::first_place + Vec2{view().left, 0};
  for (const int number : numbers) {
    const auto mold = create<obj_statue_mold>(place, actor_depth, this, number);
    // The shuffle can put the lion, number 2, in any of the three places; this reference finds it
    // for the hints and the fade-out.
    if (mold->target_mold()) right_mold = mold;
    place.y += PartsBar::spacing;
  }
  outline = create<obj_statue_el>(target_point, actor_depth);
}

void obj_statue_controller::cast() {
  stage = Stage::casting;
  stop_hints();
  for (obj_statue_mold& mold : world().all<obj_statue_mold>()) mold.retire();
  outline->show_contour = false;
  create<obj_statue_ts>(pump_position, actor_depth);
}

void obj_statue_controller::on_step() {
  // right_mold is empty once the molds have been destroyed, which ends the fading.
  if (stage == Stage::casting && right_mold) fade_molds_out();
}

void obj_statue_controller::fade_molds_out() {
  outline->alpha = approach(outline->alpha, 0, mold_fade_out);
  for (obj_statue_mold& mold : world().all<obj_statue_mold>()) mold.alpha = approach(mold.alpha, 0, mold_fade_out);
  // A full alpha goes 0.7, 0.4, 0.1, 0, so everything is removed in the fourth frame.
  if (right_mold->alpha > 0) return;
  world().destroy_all<obj_statue_mold>();
  outline.destroy();
  bar->bar_hide = true;
}

void obj_statue_controller::on_draw(Canvas& canvas) { canvas.draw(spr_stand, stand_position); }

void obj_statue_controller::stop_hints() {
  idle_hint.stop();
  hand.destroy();
}

void obj_statue_controller::show_hint() {
  if (hand) return;
  const Callback again{this, [this] { hint_after(); }};
  // When the statue is gone but the molds are not yet offered, neither branch applies; offer_molds
  // starts the timer again.
  if (statue) {
    hand = create<obj_statue_help>(statue->pos, hand_depth, above_trash, again);
  } else if (stage == Stage::choosing && !right_mold->md) {
    hand = create<obj_statue_help>(right_mold->pos, right_mold->depth - 1, target_point, again);
    hand->drag_obj = right_mold;
  }
}

}  // namespace wf::city_games
