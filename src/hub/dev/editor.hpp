#pragma once

#include <optional>
#include <vector>

#include "hub/dev/decor_piece.hpp"
#include "hub/dev/road_marker.hpp"

namespace wf::hub {

/// The map editor: the selection, the view, and the keys that change the roads and the decor. docs/hub.md lists them.
class obj_new_menu_editor_ctrl final : public mtObj {
 private:
  void on_create() override;
  void on_back_key() override { world().change_room(rm_main_menu); }
  void on_key(Key key) override;
  void on_global_press() override;
  void on_release() override;
  void on_step() override;
  void on_draw_end(Canvas& canvas) override;
  void on_draw_gui(Canvas& canvas) override;

  Vec2 cursor() const { return world().touch_pos(0); }
  bool held(Key key) const { return world().key_held(key); }
  Ref<obj_new_menu_element> sel_element() const;
  void select(Markers points);

  void turn_wheel(int notch);
  void zoom(int notch);
  void nudge(Vec2 way);
  void remove_selected();
  void ask_for_tag();
  void ask_for_depth();
  void copy();
  void paste();
  void add_test_car();
  void save();

  Markers sel_point;
  std::vector<RoadPoint> copied_point;
  double cam_scale = 1;
  std::optional<Vec2> selecting_from;
  std::optional<Vec2> panning_by;  // the point of the map that the middle button holds
};

}  // namespace wf::hub
