#pragma once

#include "interface/buttons/button.hpp"
#include "interface/dialogs/dialog.hpp"

namespace wf {

class obj_dlg_btn final : public obj_btn {
 public:
  using obj_btn::obj_btn;
};

class obj_dlg_text final : public obj_empty {
 public:
  explicit obj_dlg_text(Sprite text) : obj_empty(std::move(text)) { tint = label_colour; }
};

class obj_dlg_pic final : public obj_empty {
 public:
  using obj_empty::obj_empty;
};

/// The middle of the screen, and the scale at which a dialog keeps its size there however the town is zoomed.
Placement dialog_stage(World& world);

/// Makes the buttons, texts and pictures of the frame's kind.
std::vector<Ref<Instance>> get_dialog(obj_dlg& frame);

}  // namespace wf
