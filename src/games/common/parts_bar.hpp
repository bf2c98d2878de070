#pragma once

#include <optional>

#include "core/game_object.hpp"

namespace wf {

/// The dark board along the left edge of the screen, on which pieces wait, small, for the child to pull them out.
class PartsBar final : public GameObject {
 public:
  static constexpr double full_width = 170;
  /// Where the first piece hangs, from the top left. It leaves room for the banner.
  static constexpr Vec2 first_place{full_width / 2, 170};
  static constexpr double spacing = 160;

  enum class Entry { already_open, sliding_in };
  struct Look {
    double width;
    bool board;  ///< a board with a frame under the shade, or the shade alone
  };
  static constexpr Look town_look{full_width, true};

  explicit PartsBar(Entry entry, Look look = town_look)
      : look(look), bar_width(entry == Entry::already_open ? look.width : 0) {}

  bool bar_hide = false;  ///< it slides away
  bool shown() const { return bar_width == shade_width.value_or(look.width); }
  /// Where the shade ends as it comes to rest: above something that stands under it, or none for the view's bottom.
  /// It draws up or down to there.
  std::optional<double> shade_bottom;
  /// Where the shade ends now.
  double bottom() const;
  /// How wide it comes to rest: wider than its look while pieces wait side by side in it, or none for its look's.
  /// It slides out or in to there.
  std::optional<double> shade_width;

 private:
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  const Look look;
  double bar_width;
  std::optional<double> drawn_bottom;  ///< none while it reaches the view's bottom
};

/// Where a piece in the bar can be taken: the same cell for all, so that a small one is as easy to take as a big one.
Mask bar_touch_area(const GameObject& piece);

/// How a piece at `pos` is drawn: fitted into its cell at `bar_place`, and growing to its real size as it is pulled out
/// to the right.
Placement pulled_from_bar(const Sprite& picture, Vec2 pos, Vec2 bar_place, Vec2 cell = {162, 132});

}  // namespace wf
