#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/touch/touchable.hpp"
#include "games/puzzles/layout_row.hpp"

/// For developers, with Shift held as a dock puzzle starts (and only with `--dev`): the single puzzle's places can be
/// dragged and layered, and the double puzzle's boats moved, scaled and given their lifts' offsets. F writes what was
/// set into the project's sources: the places into the boat's rig, which the next bake cuts anew, and the boats into
/// the double puzzle's table. Each file is written whole or not at all, and the log says which.
namespace wf::island_puzzle {

class DockPuzzle;
class SingleDockPuzzle;
class DoubleDockPuzzle;

/// A part's place as an editor shows it: its slot's outline, which a press chooses (tinted red) and drags, the
/// arrows move a unit at a time and the keys 1 to 6 give its stacking layer. With Ctrl held it shows its part over the
/// outline, otherwise its layer.
class PartPlaceMarker : public obj_drag {
 public:
  const int ind;
  int depth_value() const { return static_cast<int>(-(depth + 100)); }
  void set_depth_value(int value) { depth = -100 - value; }
  bool chosen() const { return chosen_; }
  void choose(bool chosen);

 protected:
  PartPlaceMarker(int ind, Sprite outline, Sprite part);

 private:
  void on_press() override;
  void on_key(Key key) override;
  void on_draw(Canvas& canvas) override;

  Sprite part;
  bool chosen_ = false;
};

/// A place of a part, as the single puzzle's editor shows it.
class SinglePlaceMarker final : public PartPlaceMarker {
 public:
  static constexpr std::string_view known_as = "obj_island_pzl_el_dev";

  SinglePlaceMarker(int ind, Sprite outline, Sprite part) : PartPlaceMarker(ind, std::move(outline), std::move(part)) {}
};

/// A place of a part of one of the double puzzle's two boats. The double boats' places are laid out with the single
/// puzzle's editor, so the double one makes none of these.
class DoublePlaceMarker final : public PartPlaceMarker {
 public:
  static constexpr std::string_view known_as = "island_obj_d_pzl_el_dev";

  DoublePlaceMarker(int ind, char type, std::string boat_name, Sprite outline, Sprite part)
      : PartPlaceMarker(ind, std::move(outline), std::move(part)), type(type), boat_name(std::move(boat_name)) {}

  const char type;  ///< 'A' the front boat, 'B' the back one
  const std::string boat_name;
};

/// Writes the single puzzle's places, when F is pressed.
class SingleLayoutEditor final : public GameObject {
 public:
  explicit SingleLayoutEditor(Ref<SingleDockPuzzle> puzzle) : puzzle(std::move(puzzle)) {}

 private:
  void on_key(Key key) override;
  void save();

  Ref<SingleDockPuzzle> puzzle;
};

/// The double puzzle's panel along the left edge.
class DoubleLayoutPanel final : public mtObj {
 public:
  static constexpr std::string_view known_as = "island_obj_d_pzl_dev";

  explicit DoubleLayoutPanel(Ref<DoubleDockPuzzle> puzzle) : puzzle(std::move(puzzle)) {}

 private:
  void on_create() override;
  void on_press() override;
  void on_step() override;
  void on_release() override;
  void on_key(Key key) override;
  void on_draw(Canvas& canvas) override;
  /// With Shift held: where each boat will float once its lift has sunk, and the edges that the boats must keep off.
  void draw_guides(Canvas& canvas) const;
  void save();

  Ref<DoubleDockPuzzle> puzzle;
  int move_obj = -1;  ///< the boat being moved
  int sc_ch = -1;     ///< the boat whose scale knob is held
  int sm_ch = -1;     ///< the boat whose lift knob is held
  Vec2 pre_pos;
};

/// The rig's text with the places of the key's rows given anew: the rig's own "pieces", or those of its "double"
/// puzzle for a key that ends in "_double". An error says why it could not be.
struct RigRows {
  std::string text;
  std::string error;
};
RigRows rig_with_rows(std::string_view rig, std::string_view suffix, const std::vector<puzzles::LayoutRow>& rows);

/// The double puzzle's table with the rows of one stage set anew, written a row a line; the error says why not.
struct TableRows {
  std::string text;
  std::string error;
};
TableRows table_with_stage(std::string_view table, std::string_view key,
                           const std::array<std::array<double, 3>, 2>& boats, const std::array<double, 2>& lifts);

}  // namespace wf::island_puzzle
