/*
 * Lets the child drag the pistol freely and lays foam wherever its cone reaches. In each frame of
 * work on_step places a held pistol, then on_end_step blows bubbles and adds the cone's shape to
 * the vehicle's foam. The share under foam decides what follows: first the brush is called, and
 * later the pistol leaves. Let go before that, it flies home and reports back to the hints.
 */
#include "games/wash/town/tools/pistol.hpp"

#include "core/helpers/values.hpp"
#include "games/wash/town/controller.hpp"
#include "games/wash/town/tools/rail_tools.hpp"

namespace wf::wash {
namespace {

constexpr double pistol_depth = -100;
constexpr double bob_step = 0.5;
constexpr double bob_reach = 5;
constexpr double flying_speed = 30;
constexpr double speed_after_tutorial = 15;
constexpr Vec2 way_out{2000, -100};

// Shares of the vehicle under foam.
constexpr double understood = 0.15;
constexpr double enough = 0.8;
constexpr double all_over = 0.98;

constexpr Vec2 muzzle{-100, -20};
/// This sets the game's difficulty: three lazy sweeps are enough for any vehicle.
constexpr Vec2 cone_outline[] = {{100, 10}, {-115, -70}, {-75, 120}};
constexpr double cone_angle = 345;
constexpr double cone_growth = 0.05;
constexpr double widest_cone = 1.5;

constexpr Vec2 jet_from{-75, 10};
constexpr Vec2 jet_to{-175, -30};
constexpr int bubbles_a_frame = 40;  // of each of the two swirls

}  // namespace

void FoamCone::on_create() {
  mask = Mask::polygon(cone_outline);
  angle = cone_angle;
  scale = both(0.3);
  visible = false;
}

void FoamCone::aim(Vec2 at) {
  const bool still = at == std::exchange(pos, at);
  // Held still at 1.0, it grows by 0.05 a frame and reaches 1.5 after ten. On the move it shrinks
  // again, but not below 1, so a cone still at 0.3 jumps straight to 1.
  scale = both(std::min(still ? scale.x + cone_growth : std::max(scale.x - cone_growth, 1.0), widest_cone));
}

void FoamPistol::on_create() {
  depth = pistol_depth;
  set_sprite(loadSprite("game_wash/pistolet.png", "spr_gwash_pistol"));
  create<PistolHose>(pos, depth + 1, this);
  spray = create<Spray>(pos, depth - 1, this);
}

void FoamPistol::on_press() {
  if (busy || following() || md) return;
  md = true;
  stop_guiding();
  bob_offset = 0;
  grab_offset = pos - mt_mouse;
  if (!soap_s) soap_s = snd("gc_wash_soapspray", {.loop = true});
  soap_s.set_gain(1, 0.1);
  wash->help_controller->tool_taken(kind);
  // Stored at the first touch, so a release leads to idle hints and not to another tutorial.
  saves().setting.store(keys::wash_tutorial_pistol, false);
}

void FoamPistol::on_release() {
  if (!md) return;
  if (finish) return leave();
  md = false;
  wash->help_controller->wait = false;
  soap_s.stop();
  go_home(flying_speed);
}

void FoamPistol::on_guide_end() { go_home(speed_after_tutorial); }

void FoamPistol::on_step() {
  if (md) {
    pos = mt_mouse + grab_offset;
  } else if (!busy && !guided()) {
    bob();
  }
}

void FoamPistol::bob() {
  // From rest it rises for ten frames to an offset of -5, turns, sinks for twenty frames to 5, and
  // turns again.
  const double step = bobbing_down ? bob_step : -bob_step;
  pos.y += step;
  bob_offset += step;
  if (at_least(std::abs(bob_offset), bob_reach)) bobbing_down = bob_offset < 0;
}

void FoamPistol::on_end_step() {
  if (!working()) return;
  screen_limitations(BannerCorner::top_left);
  blow_bubbles();
  foam();
}

void FoamPistol::blow_bubbles() {
  for (const auto& [direction, turn] : {std::pair{Spread{150, 270}, 2.0}, {Spread{160, 280}, -2.0}}) {
    spray->particles.burst_along({.sprite = builtin("spr_g2_buble"),
                                  .life = {5, 15},
                                  .speed = {15, 25},
                                  .acceleration = -1,
                                  .speed_wobble = 1,
                                  .direction = direction,
                                  .turn = turn,
                                  .size = 0.05,
                                  .size_wobble = 0.2},
                                 pos + jet_from, pos + jet_to, bubbles_a_frame);
  }
}

void FoamPistol::foam() {
  if (!cone) cone = create<FoamCone>(pos + muzzle);
  cone->aim(pos + muzzle);
  const double share = wash->vehicle->prog_set(cone->shape());

  if (at_least(share, understood) && saves().setting.get(keys::wash_tutorial_pistol)) {
    wash->help_controller->is_tutorial = false;
  }
  // The exchange calls for the brush just once, though the share stays high. This must come before
  // the next check, because leave needs the brush to exist, even if one frame takes the share from
  // 0.7 to 0.99.
  if (at_least(share, enough) && !std::exchange(finish, true)) wash->bring_brush();
  if (at_least(share, all_over)) {
    // The patches still bare, two per cent at most, now count as foamed.
    wash->vehicle->fine_grid.mark_all();
    leave();
  }
}

void FoamPistol::go_home(double speed) {
  move_to(start_pos(), speed, [this] { wash->help_controller->tool_back(kind); });
}

void FoamPistol::leave() {
  // Busy from here on, it cannot be taken, does not bob, and is passed over by the hints.
  busy = true;
  md = false;
  stop_guiding();
  cone.destroy();
  soap_s.stop();
  world().find<RailBrush>()->spin_up_soon();
  wash->help_controller->stop_hand();
  move_to(pos + way_out, flying_speed, [this] {
    destroy();
    wash->pistol_gone();
  });
}

void PistolHose::on_step() {
  // Its tap is above the room, so on a wide screen it would still cross a corner after the pistol has left.
  constexpr double fade_step = 0.2;
  if (target && target->box().left > view().right) alpha = approach(alpha, 0, fade_step);
}

HoseCurve PistolHose::curve() const {
  constexpr Vec2 socket{35, 80};
  constexpr Vec2 tap{980, -120};
  const Vec2 start = target->pos + socket;
  // In the room's units, so that it hangs alike on a screen of any density.
  const Rect seen = view();
  // In a view from 0 to 600, a socket at y 300 is half way down, so the sag is half way between
  // 360 and 640, at 500.
  const double sag =
      lerp(seen.top + 0.6 * seen.height(), seen.bottom + 40, share_between(seen.top, seen.bottom, start.y));
  const Vec2 loop{start.x + 160, sag};
  return {start, loop, {(loop.x + tap.x) / 2 + 100, sag}, tap};
}

}  // namespace wf::wash
