#pragma once

#include <string_view>

#include "core/touch/touchable.hpp"
#include "hub/map/map_files.hpp"

namespace wf::hub {

/// A piece of decor in the editor, which can become any entry of the palette.
class obj_new_menu_element final : public mtObj {
 public:
  /// An unknown type becomes the palette's last entry, and none its first.
  explicit obj_new_menu_element(std::string_view type = {});

  bool selected = false;

  Decor record() const;
  /// Takes the next (1) or the previous (-1) entry of the palette.
  void step_type(int step);
  /// Makes it the only selected piece.
  void select();

 private:
  void on_create() override { step_type(0); }
  void on_press() override { select(); }
  void on_draw(Canvas& canvas) override;
  void on_draw_gui(Canvas& canvas) override;

  int ind;
};

}  // namespace wf::hub
