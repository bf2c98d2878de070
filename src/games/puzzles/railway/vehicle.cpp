/*
 * Shows a railway vehicle as its contour or as itself, as contour_shown says, and plays its
 * animation once with an engine sound. Creation freezes the skeleton on one frame and looks up
 * when the engine is due. Then start lets the animation run and keeps the callback, each step
 * checks whether the engine's frame has come, and the animation's end freezes the vehicle again
 * and calls back.
 */
#include "games/puzzles/railway/vehicle.hpp"

#include <fmt/format.h>

#include "campaigns/railway/scenery.hpp"
#include "campaigns/railway/voices.hpp"
#include "campaigns/railway/walking_driver.hpp"
#include "games/puzzles/railway/layout.hpp"

namespace wf::railway_puzzle {
namespace {

constexpr std::string_view first_animation = "action";
constexpr double shown_frame = 1;

}  // namespace

VehicleStage PuzzleVehicle::staging() const {
  return {.vehicle = &railway_vehicle_entry(world(), machine_name),
          .drive_off_animation = std::string(first_animation)};
}

void PuzzleVehicle::on_create() {
  show_skeleton();
  figure.play(first_animation);
  figure.frame = shown_frame;
  figure.speed = 0;
  contour_picture = loadSprite(vehicle().contour, "spr_countor");
  contour_pos = get_anim_tran_pos_trains(sprite());
  // Without a driver engine_delay stays 0, and start sounds the engine itself.
  if (const auto driver = get_pzl_vodila(world(), machine_name, pos)) engine_delay = driver->engine_frame;
}

void PuzzleVehicle::start(Callback when_gone) {
  on_gone = std::move(when_gone);
  started = true;
  figure.speed = 1;
  if (engine_delay == 0) start_engine();
  // Without its art there is no animation to wait for.
  if (figure.frame_count() == 0) on_animation_end();
}

void PuzzleVehicle::start_engine() {
  engine_started = true;
  sndPlay(fmt::format("trains_game/sounds/{}", get_snd_engine_car(world(), machine_name)));
}

void PuzzleVehicle::on_step() {
  // An engine due at a frame that the animation never reaches starts on its last one.
  const int last_frame = std::max(0, figure.frame_count() - 1);
  // With 40 frames and a delay of 60 the engine starts at frame 39. The engine_started flag keeps
  // later steps from sounding it again.
  if (started && !engine_started && figure.frame >= std::min(engine_delay, last_frame)) start_engine();
}

void PuzzleVehicle::on_animation_end() {
  if (!started || !on_gone) return;
  figure.speed = 0;
  figure.frame = std::max(0, figure.frame_count() - 2);
  // on_gone is emptied before the call, so a further animation end stops at the check above.
  std::exchange(on_gone, {})();
}

void PuzzleVehicle::on_draw(Canvas& canvas) {
  draw_shadow(canvas);
  if (contour_shown) return canvas.draw(contour_picture, contour_centre());
  draw_self(canvas);
}

}  // namespace wf::railway_puzzle
