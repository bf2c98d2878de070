#pragma once

#include "games/greenhouse/yard/carried.hpp"

namespace wf::greenhouse {

/// A letter. It stands up in the child's hand, and lies down when it is let go.
class obj_mail final : public obj_interactive_drag {
 public:
  obj_mail() : obj_interactive_drag({.art = "gh_mail", .bounce = 0.1, .press_snd = "gh_objects_letter"}) {}

  Handler<obj_mail&> on_gone;

 private:
  void on_create() override;
  void show_pose() override;
  void on_press() override;
  void on_release() override;
  void on_animation_end() override;
  void on_destroy() override;
};

/// Lets out a letter whenever it is opened, and takes letters back.
class obj_mailbox final : public obj_interactive {
 public:
  enum State { closed, open, holds_letter };

  obj_mailbox() : obj_interactive("gh_mailbox") { poses = {"idle_close", "idle_open", "idle_mail_open"}; }
  bool on_action(obj_interactive_drag& item) override;

 private:
  void on_first_frame() override;
  void on_tap() override;
  void on_animation_end() override;

  void adopt(obj_mail& letter);
  void let_out_letter();
  void save_mails() const;

  std::vector<Ref<obj_mail>> mails;
};

}  // namespace wf::greenhouse
