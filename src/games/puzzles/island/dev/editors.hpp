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
class obj_island_pzl_controller;
class island_obj_d_pzl_controller;

/// A place of a part, as the single puzzle's editor shows it.
class obj_island_pzl_el_dev final : public obj_drag {
 public:
  obj_island_pzl_el_dev(int ind, Sprite outline, Sprite part);

  const int ind;
  int depth_value() const { return static_cast<int>(-(depth + 100)); }
  void set_depth_value(int value) { depth = -100 - value; }
  void choose(bool chosen);

 private:
  void on_press() override;
  void on_key(Key key) override;
  void on_draw(Canvas& canvas) override;

  Sprite part;
  bool chosen = false;
};

/// Writes the single puzzle's places, when F is pressed.
class SingleLayoutEditor final : public GameObject {
 public:
  explicit SingleLayoutEditor(Ref<obj_island_pzl_controller> puzzle) : puzzle(std::move(puzzle)) {}

 private:
  void on_key(Key key) override;
  void save();

  Ref<obj_island_pzl_controller> puzzle;
};

/// The double puzzle's panel along the left edge.
class island_obj_d_pzl_dev final : public mtObj {
 public:
  explicit island_obj_d_pzl_dev(Ref<island_obj_d_pzl_controller> puzzle) : puzzle(std::move(puzzle)) {}

 private:
  void on_create() override;
  void on_press() override;
  void on_step() override;
  void on_release() override;
  void on_key(Key key) override;
  void on_draw(Canvas& canvas) override;
  void save();

  Ref<island_obj_d_pzl_controller> puzzle;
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
