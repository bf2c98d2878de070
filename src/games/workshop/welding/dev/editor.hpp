#pragma once

#include "core/touch/touchable.hpp"
#include "games/workshop/welding/tables/tables.hpp"
#include "games/workshop/welding/vehicle.hpp"

/// For developers, on the desktop build: with Shift held as the welding room starts, its six cracks of a vehicle can be
/// laid anew and their paint chosen, and then written into the three tables of rows drawn by hand, for the bake.
namespace wf::welding {

class TableEditor;
class WidthHandle;

/// A point of one crack's seam, which the developer drags; the crack's banks there follow it when it is let go.
class SeamPoint final : public obj_drag {
 public:
  static constexpr std::string_view known_as = "obj_w_dev_point";

  SeamPoint(Ref<TableEditor> editor, int variant, int index)
      : variant(variant), index(index), editor(std::move(editor)) {}

  const int variant;
  const int index;  ///< of the seam's four
  Ref<WidthHandle> handle;

 private:
  void on_create() override;
  void on_press() override;
  void on_release() override;

  Ref<TableEditor> editor;
  Vec2 drag_start;
};

/// The crack's width at a seam point: its bank lies a fifth of the way from the point to this handle.
class WidthHandle final : public obj_drag {
 public:
  static constexpr std::string_view known_as = "obj_w_dev_joy";

  static constexpr double reach = 5;

  WidthHandle(Ref<TableEditor> editor, Ref<SeamPoint> point) : editor(std::move(editor)), point(std::move(point)) {}

  /// Stores the banks that it marks.
  void store() const;

 private:
  void on_create() override;
  void on_release() override;

  Ref<TableEditor> editor;
  Ref<SeamPoint> point;
};

/// The editor. Before a vehicle is loaded, the arrows choose it and Enter loads it; then 1 to 6 show one of its
/// cracks, C and G change that crack's colour and the colours offered for it, W shows it welded, Control shows
/// the keys, and S saves.
class TableEditor final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_w_dev";

  /// The order in which C hands out the colours.
  static constexpr std::array<Colour, 6> colour_order{palette[0], palette[3], palette[4],
                                                      palette[2], palette[1], palette[5]};

  std::vector<std::string> vehicle_keys;
  std::size_t highlighted = 0;
  bool loaded = false;  ///< a vehicle's rows are loaded
  EditedVehicle rows;   ///< the loaded vehicle, as it is being edited
  int shown_variant = -1;
  std::size_t next_colour = 0;
  std::string message;  ///< the last that the editor said

  /// Whether that crack's points and handles may be taken.
  bool takes(int variant) const { return shown_variant == variant; }
  void set_banks(int variant, int point, Vec2 seam_point, Vec2 half_width);
  void moved(int variant, int point, Vec2 to);

 private:
  void on_create() override;
  void on_key(Key key) override;
  void on_draw(Canvas& canvas) override;
  void on_draw_end(Canvas& canvas) override;

  void highlight(std::size_t index);
  void load();
  void select(int variant);
  void give_colour();
  void next_combination();
  void save();
  void say(std::string text);
  bool offered(const PaintEntry& entry) const;
  void draw_crack(Canvas& canvas, int variant) const;

  Ref<WeldedVehicle> vehicle;
  std::array<std::array<Ref<SeamPoint>, 4>, variants> points;
  Sprite crack_picture;
  Sprite bead_picture;
  std::int64_t said_at = -message_wait;
  static constexpr std::int64_t message_wait = 1000;
};

}  // namespace wf::welding
