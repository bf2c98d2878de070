/*
 * Carries one pause through two changes of room. Creation silences the game, keeps its last frame
 * and leaves for rm_pause, where on_room_start builds the screen. A choice is only recorded there;
 * it is carried out when on_room_start runs again in the game's room, after which the object
 * destroys itself. goto_room links these steps, and room_kept stays true from creation until the
 * game's room is back.
 */
#include "interface/pause/pause.hpp"

#include "core/touch/screen_locker.hpp"

namespace wf {
namespace {

constexpr Vec2 picture_offset{0, -70};
constexpr Vec2 buttons_offset{0, 130};
constexpr Vec2 button_spacing{150, 0};
constexpr double button_scale = 1.25;
constexpr double picture_depth = -19;
constexpr double button_depth = -20;
constexpr Paint dimming{colours::black, 0.6};

/// A little scene of the kind of game that is paused.
Sprite get_pause_picture(World& world, RoomId paused) {
  if (paused == rm_puzzle || paused == rm_g5_repair) {
    return loadSprite(world, "menu/pause/spr_pause_0.png", "spr_pause_picture_1");
  }
  if (paused == rm_g3_fueling) return loadSprite(world, "menu/pause/spr_pause_2.png", "spr_pause_picture_2");
  if (paused == rm_wash) return loadSprite(world, "menu/pause/spr_pause_1.png", "spr_pause_picture_3");
  return loadSprite(world, "menu/pause/spr_pause_3.png", "spr_pause_picture_4");
}

}  // namespace

void obj_pause::on_create() {
  track_back_key = true;
  // The object must outlive both room changes, since on_room_start has work to do in each of the
  // two rooms.
  persistent = true;
  visible = false;
  set_sprite(loadSprite("menu/pause/spr_pause_frame_0.png", "spr_pause"));
  // Read before the change of room below: it is where choose() returns to, and it also decides the
  // picture.
  goto_room = world().room().id;
  world().mixer().pause_all();
  scr_sprite = world().graphics().keep_frame();
  world().room_kept = true;
  room_flow() = {.room_pre = goto_room, .room_next_ = rm_pause};
  world().change_room(rm_pause);
}

// The choice takes effect only in apply_choice, so a second one made before the room changes
// replaces the first.
void obj_pause::choose(PauseChoice choice) {
  mode = choice;
  room_flow().room_next_ = goto_room;
  world().change_room(goto_room);
}

void obj_pause::on_room_start() {
  if (world().in_room(rm_pause)) {
    build_screen();
  } else {
    apply_choice();
  }
  room_flow().room_pre = rm_pause;
}

void obj_pause::on_room_end() {
  // Leaving for the pause room, or leaving that room, is the normal course, and the object lives
  // on.
  if (world().in_room(rm_pause) || leaving_for_pause()) return;
  // The game ended in the very frame in which it was paused, and its own change has won.
  world().room_kept = false;
  world().mixer().resume_all();
  destroy();
}

void obj_pause::build_screen() {
  // The locker's callback makes the same choice as the back key, and its depth is one more than
  // that of the frame.
  create<obj_screen_locker>({}, 0, Callback{this, [this] { choose(PauseChoice::resume); }})->depth = depth + 1;
  // The buttons stand 130 below pos, at x offsets of -150, 0 and 150.
  const Vec2 row = pos + buttons_offset;
  create<obj_pBack>(row - button_spacing, button_depth);
  create<obj_pRetry>(row, button_depth);
  create<obj_pHome>(row + button_spacing, button_depth);
  create<obj_empty>(row, picture_depth, loadSprite("menu/pause/spr_frame.png", "spr_pause_substrate"));
  create<obj_empty>(pos + picture_offset, picture_depth, get_pause_picture(world(), goto_room));
  visible = true;
}

void obj_pause::apply_choice() {
  // Cleared before the switch, so that retry and home do not ask for their change of room while
  // the old one is still marked as kept.
  world().room_kept = false;
  switch (mode) {
    case PauseChoice::resume: resume_game(); break;
    case PauseChoice::retry:
      // The game's room is already the current one here, so going to it again is what starts the
      // game afresh.
      room_goto_ext_i(goto_room, Transition::fade, Release::no);
      disable_particles(world());
      ss_stop(world());
      break;
    case PauseChoice::home:
      room_goto_ext_i(rm_main_menu);
      disable_particles(world());
      break;
  }
  destroy();
}

void obj_pause::resume_game() {
  world().mixer().resume_all();
  // Whatever was held when the pause began has long been let go.
  for (mtObj& object : world().all<mtObj>()) {
    // The try is inside the loop, so objects after a faulty one still get their release.
    try {
      object.send_release();
    } catch (const EmptyRef& fault) {  // one object's slip must not leave the game paused for good
      world().platform().journal.note(Happening::Type::fault, "release after the pause", fault.what());
    }
  }
}

void obj_pause::on_draw(Canvas& canvas) {
  // The order matters: the still comes first, the dimming covers it, and the pause frame goes on
  // top undimmed.
  canvas.draw_again(scr_sprite.get());
  canvas.fill(world().camera, dimming);
  draw_self(canvas);
}

void PauseChoiceButton::on_create() {
  set_sprite(builtin(picture));
  scale = both(button_scale);
  btn_auto_align = false;
}

}  // namespace wf
