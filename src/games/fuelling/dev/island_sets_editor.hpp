#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/touch/touchable.hpp"
#include "engine/graphics/colour.hpp"

namespace wf::fuelling {

/// Where the table of the island colour sets is written, in the project's sources.
inline constexpr std::string_view island_sets_source = "src/games/fuelling/island_fuel_sets.cpp";

/// The variant of every stage, island by island.
using IslandSets = std::vector<std::vector<int>>;

/// The table's source with each island's row holding its sets; or why it cannot be written.
struct SetsSource {
  std::optional<std::string> text;
  std::string fault;
};
SetsSource with_island_sets(std::string_view source, const IslandSets& sets);

/// For developers: which of its two colour sets the boat fuelling offers at each stage of an island, to be flipped
/// and written into the table's source. Closed, it is a small square at the right: its upper half picks how many
/// presses the pedal takes, its lower half opens it over the whole screen.
class ColourSetsEditor final : public mtObj {
 public:
  static constexpr std::string_view known_as = "island_obj_fuel_dev";

  explicit ColourSetsEditor(int dev_tap_cnt) : dev_tap_cnt(dev_tap_cnt) {}

  int dev_tap_cnt;  ///< the presses that the boat fuelling is to take
  /// The colour of the boat fuelling's first nozzle, while it has one: the current stage's card shows it.
  std::optional<Colour> dev_active_color;
  bool wind = false;  ///< open
  int isl_selected = 0;
  IslandSets arr_combs;
  /// What the last save came to.
  std::string said;

  /// Writes the table as it is shown, whole, or nothing; and says which.
  void save();

  /// The box of each stage's card, and of the editor's buttons, on the screen as it is now.
  Rect card(int stage) const;
  Rect close_box() const;
  Rect save_box() const;
  Rect island_box() const;
  Rect tap_count_box(int count) const;
  Rect island_choice_box(int island) const;

 private:
  enum class DropDown { none, tap_counts, islands };

  void on_create() override;
  void on_step() override;
  void on_press() override;
  void on_release() override;
  void on_draw_end(Canvas& canvas) override;

  void close();
  void open();
  void draw_closed(Canvas& canvas) const;
  void draw_open(Canvas& canvas) const;
  void draw_card(Canvas& canvas, int stage) const;
  std::optional<int> pointed_choice() const;
  /// Where the mouse is, held or not.
  Vec2 pointer() const { return world().touch_pos(0); }

  IslandSets saved_;  // as the source holds them
  DropDown drop_ = DropDown::none;
  std::optional<int> drop_selected_;
};

/// On the developer's build with Shift held, the editor over the boat fuelling that is starting.
Ref<ColourSetsEditor> island_fuel_dev_for(World& world, int dev_tap_cnt);

}  // namespace wf::fuelling
