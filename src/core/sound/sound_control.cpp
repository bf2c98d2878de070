/*
 * Keeps one of two looping tunes going as rooms change, with a room in neither list counted as a
 * game. The other tune is stopped first, and a wanted tune that the mixer still has is kept, not
 * started anew.
 */
#include "core/sound/sound_control.hpp"

#include "core/helpers/values.hpp"

namespace wf {
namespace {

/// The music of the room before plays on through these.
constexpr std::array neutral_rooms{rm_start, rm_pause, rm_free_res, rm_win_end_gate};
constexpr std::array menu_rooms{rm_main_menu, rm_langSel,         rm_parental, rm_age_input,
                                rm_menu_dev,  rm_new_menu_editor, rm_test_room};

constexpr double menu_priority = 1;
constexpr double game_priority = 0.85;

}  // namespace

void MusicControl::on_room_start() {
  const RoomId room = world().room().id;
  if (contains(neutral_rooms, room)) return;
  const bool in_game = !contains(menu_rooms, room);
  const std::string_view tune = in_game ? snd_game_music : snd_menu_bg;
  Mixer& mixer = world().mixer();
  mixer.stop(in_game ? snd_menu_bg : snd_game_music);
  if (const Sound playing = mixer.find(tune)) {
    if (in_game) playing.resume();
  } else if (saves().music) {
    snd(tune, {.loop = true, .priority = in_game ? game_priority : menu_priority});
  }
}

// Leaving the pause room stops nothing, and `ss_stop` itself spares the way in, so the interrupted
// room's effects stay listed.
void MusicControl::on_room_end() {
  if (!world().in_room(rm_pause)) ss_stop(world());
}

}  // namespace wf
