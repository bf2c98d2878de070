/*
 * Streams one file and calls back once it has ended, stalled or turned out to be missing.
 * `on_create` picks the file, `on_step` watches it, and both end through `finish`. Leaving the
 * room, except for the pause, drops the player without a callback.
 */
#include "core/sound/pack_player.hpp"

#include "core/helpers/log.hpp"

namespace wf {
namespace {

constexpr int stalled_frames_to_stop = 10;

}  // namespace

void obj_fsnd::on_create() {
  const std::string_view extension = std::filesystem::path(name).has_extension() ? "" : ".ogg";
  for (const std::string& language : {saves().current_mod, std::string("en")}) {
    const std::string path = fmt::format("sound/{}/{}{}", language, name, extension);
    if (!world().platform().assets.exists(path)) continue;
    dlog(world(), name, extension, path);
    // With sound off the stream runs at zero gain, so the callback still comes after the file's
    // full length.
    sound = world().mixer().stream(path, {.gain = saves().sound ? 1.0 : 0.0});
    return;
  }
  finish();
}

void obj_fsnd::on_step() {
  if (!sound) {
    // With `pd` at 2, two steps pass and the third finishes.
    if (pd-- <= 0) finish();
    return;
  }
  // Leaves before the position is compared, so a pause never counts as a stall.
  if (sound.paused()) return;
  const double position = sound.position();
  stalled_frames = position == std::exchange(last_position, position) ? stalled_frames + 1 : 0;
  if (stalled_frames < stalled_frames_to_stop) return;
  dlog(world(), "KIlll true");
  finish();
}

void obj_fsnd::on_room_end() {
  if (!leaving_for_pause()) destroy();
}

void obj_fsnd::finish() {
  destroy();
  on_end();
}

}  // namespace wf
