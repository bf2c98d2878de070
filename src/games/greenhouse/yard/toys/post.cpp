/*
 * Lets letters stand up and lie down, and lets a mailbox give them out and take them back. Both
 * change state at the end of an animation, not at the touch that starts it, and the mailbox chains
 * action_mail_open into action_mail_out before a letter appears. It lists the letters it finds on
 * its first frame and those it makes, and saves their ids; a destroyed letter is taken off that
 * list through on_gone.
 */
#include "games/greenhouse/yard/toys/post.hpp"

namespace wf::greenhouse {
namespace {

constexpr int most_letters = 10;
constexpr int lying = 0;
constexpr int upright = 1;

}  // namespace

void obj_mail::on_create() {
  obj_interactive_drag::on_create();
  show_pose();
  calculate_collison_mask();
}

void obj_mail::show_pose() { figure.play(state == lying ? "idle_1" : "idle_0"); }

void obj_mail::on_press() {
  const bool was_in_hand = md;
  obj_interactive_drag::on_press();
  // Only the press that picks up a lying letter raises it: md was false before the base handled
  // the press and is true after.
  if (md && !was_in_hand && state == lying) figure.play("action_1");
}

void obj_mail::on_release() {
  obj_interactive_drag::on_release();
  figure.play("action_0");
}

// Its state is never saved: a letter is always found lying.
void obj_mail::on_animation_end() {
  if (!playing("action_0") && !playing("action_1")) return;
  state = playing("action_0") ? lying : upright;
  show_pose();
  renew_mask_soon();
}

void obj_mail::on_destroy() {
  remove_record(*this);
  on_gone(*this);
}

void obj_mailbox::on_first_frame() {
  show_pose();
  // Letters already in the world must be adopted before the save, or the mailbox's record would
  // lose their ids.
  for (obj_mail& letter : world().all<obj_mail>()) adopt(letter);
  save_mails();
}

void obj_mailbox::adopt(obj_mail& letter) {
  mails.emplace_back(&letter);
  letter.on_gone = {this, [this](obj_mail& gone) {
                      std::erase(mails, &gone);
                      save_mails();
                    }};
}

void obj_mailbox::on_tap() {
  snd("gh_objects_mailbox");
  if (state == closed) {
    // At nine letters the box still lets one out and reaches ten; at ten it opens through
    // action_open, which skips let_out_letter.
    figure.play(std::ssize(mails) < most_letters ? "action_mail_open" : "action_open");
  } else {
    figure.play(state == open ? "action_close" : "action_mail_close");
  }
}

void obj_mailbox::on_animation_end() {
  if (playing("action_mail_open")) {
    figure.play("action_mail_out");
  } else if (playing("action_mail_out")) {
    settle(open);
    let_out_letter();
  } else if (playing("action_mail_in")) {
    settle(holds_letter);
  } else if (playing("action_open")) {
    settle(open);
  } else if (playing("action_close") || playing("action_mail_close")) {
    settle(closed);
  }
}

void obj_mailbox::let_out_letter() {
  const auto letter = create<obj_mail>(bone_pos("bone_mail"));
  adopt(*letter);
  letter->process_falling();
  add_record(*letter, {.pos = letter->pos, .depth = letter->depth});
  save_mails();
}

bool obj_mailbox::on_action(obj_interactive_drag& item) {
  if (state != open || !dynamic_cast<obj_mail*>(&item)) return false;
  figure.play("action_mail_in");
  item.destroy();
  return true;
}

void obj_mailbox::save_mails() const {
  change_record(*this, [this](Record& record) { record.mails = ids_of(mails); });
}

}  // namespace wf::greenhouse
