#pragma once

#include <vector>

#include "core/game_object.hpp"
#include "hub/map/road_point.hpp"

namespace wf::hub {

class obj_road_point;
using Markers = std::vector<Ref<obj_road_point>>;

/// The colours of the editor's lines and notes.
namespace editor_colours {
inline constexpr Colour dark_green = Colour::packed(32768);
inline constexpr Colour lime = Colour::packed(65280);
inline constexpr Colour cyan = Colour::packed(16776960);
inline constexpr Colour purple = Colour::packed(8388736);
}  // namespace editor_colours

/// A road point in the editor. Dragging from one to another with the right button links or unlinks them; with H held
/// it changes the first one's check list. D, F, R, G, H and N show its numbers while they are held, and Q hides it.
class obj_road_point final : public GameObject {
 public:
  double depth_inc = 0;
  double targ_angle = 0;
  double img_angle = 0;
  Markers next_points;
  Markers prev_points;
  Markers points_to_check;
  PointId ind = 0;  ///< its place in the file as loaded or last saved
  bool avail = true;
  bool locked = false;
  Tag spec_id;
  bool selected = false;

  void link_to(obj_road_point& other);
  void unlink_from(obj_road_point& other);

 private:
  void on_create() override { set_sprite(builtin("spr_road_point")); }
  void on_destroy() override;
  void on_key(Key key) override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void on_draw_gui(Canvas& canvas) override;

  bool shown() const;
  void end_link_drag();
  void toggle_link(obj_road_point& other);
  void draw_links(Canvas& canvas) const;
  void draw_check_dots(Canvas& canvas) const;

  bool r_d = false;  // a link is being dragged from it
};

}  // namespace wf::hub
