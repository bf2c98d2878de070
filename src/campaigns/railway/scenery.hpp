#pragma once

#include <optional>
#include <string_view>

#include "core/touch/touchable.hpp"

/// What the railway's games dress and lay out their scenes with: pictures and frozen poses as decor, the banner's
/// corner that dragged pieces keep out of, and what a vehicle's drawing tells about it.
namespace wf {

/// A picture or a pose that only stands there.
class obj_spr_in_room final : public Instance {};

/// A picture from a file, by default in the middle of the room.
Ref<obj_spr_in_room> create_obj_spr(World& world, std::string_view path, std::string_view name, double depth = 0,
                                    int frames = 1, Vec2 at = {512, 288});

struct Pose {
  std::string_view animation;  ///< none keeps the skeleton's first
  double frame = 0;
  double speed = 0;  ///< 0 holds it still
};
/// A skeleton from a file in a pose of its own.
Ref<obj_spr_in_room> create_obj_anim(World& world, std::string_view path, std::string_view name, double depth = 0,
                                     const Pose& pose = {}, Vec2 at = {512, 88});

/// Where the banner may stand in a room, by default in this one, with room to spare beyond the screen's edges. Far
/// outside the room where no banner comes.
Rect get_banner_square(World& world);
Rect get_banner_square(World& world, RoomId room);

enum class PushResult {
  untouched,  ///< it was clear of the box
  moved,
  no_picture,  ///< it has no picture to measure
};
/// Moves a piece to the nearest side of a box (grown by `growth`) that it touches, measuring it by its own picture
/// and scale unless told otherwise. The piece's picture is centred on its position.
PushResult ins_out_of_square(Instance& piece, Rect square, double growth = 0, std::optional<Sprite> picture = {},
                             std::optional<Vec2> scale = {});

/// Whether any animation of the skeleton, by default the instance's own, has the text in its name.
bool check_anim_in_anim(const Instance& instance, std::string_view text);
bool check_anim_in_anim(const Sprite& skeleton, std::string_view text);

/// The top-left corner of what a vehicle's skeleton shows in the second frame of "action", drawn at (512, 288):
/// where the outline of its puzzle goes.
Vec2 get_anim_tran_pos_trains(const Sprite& vehicle);

/// Whether the vehicle drives on tyres or crawlers rather than rails, and so stands on a floor of boards: its rig
/// says "scenery.floor": "boards".
bool get_bg_doski_bool(World& world, std::string_view vehicle);

/// For laying out a scene by hand, on the desktop build: a picture that follows the finger and steps a pixel with
/// each arrow key, and writes down where it stands.
class obj_mt_spr_in_room final : public obj_drag {
 private:
  void on_release() override;
  void on_key(Key key) override;
  void tell_place();
};
Ref<obj_mt_spr_in_room> create_obj_mt_spr(World& world, std::string_view path, std::string_view name, double depth = 0,
                                          Vec2 at = {512, 288});

}  // namespace wf
