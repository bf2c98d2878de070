/*
 * Plays the foam animation up to the frame that covers the screen, stops it there for an ad break,
 * and lets `go_on` play the rest.
 */
#include "core/endings/end_screen.hpp"

#include "core/rooms/pause_screen.hpp"

namespace wf {
namespace {

constexpr double screen_depth = -999;
constexpr int covered_frame = 29;

}  // namespace

void FoamEnding::on_create() {
  world().destroy_all<PauseScreen>();
  depth = screen_depth;
  foam = world().graphics().load_skeleton("UI/win_end/wash_screen.json");
  set_sprite(foam.get());
  jingle = snd("snd_end");
}

void FoamEnding::on_step() {
  if (held || figure.frame < covered_frame) return;
  held = true;
  // The pause and the stop come before `begin`, which may call `go_on` at once to undo them.
  jingle.pause();
  figure.speed = 0;
  ad_break.begin(true);
}

void FoamEnding::go_on() {
  jingle.resume();
  figure.speed = 1;
  next_stage();
}

}  // namespace wf
