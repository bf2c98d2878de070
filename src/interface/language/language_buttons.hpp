#pragma once

#include <string>

#include "interface/buttons/common_buttons.hpp"

namespace wf {

/// A flag in the language room. That of the language in use has a green rim.
class obj_btn_lang final : public obj_btn {
 public:
  explicit obj_btn_lang(std::string locale) : locale(std::move(locale)) {}

  const std::string locale;
  bool blink = false;  ///< suggested to a new player, which gives it the rim too

 private:
  void on_create() override;
  void on_action() override;
  void on_draw(Canvas& canvas) override;

  bool sel = false;
};

/// Leaves the language room without a change. A first visit has none, since something must be chosen.
class obj_btn_loc_back final : public BackToTownButton {
 private:
  void on_create() override;
};

/// The flag over the town, which leads to the language room.
class obj_lang_menu final : public obj_btn {
 private:
  void on_create() override;
  void on_action() override { room_goto_ext(rm_langSel); }
  void on_draw(Canvas& canvas) override;

  void keep_in_corner();
};

/// The town's room calls this as it is entered. The flag keeps its size and its place in the screen's top-right corner,
/// however the town is scrolled and zoomed.
inline Ref<obj_lang_menu> add_language_button(World& world) { return world.create<obj_lang_menu>(); }

}  // namespace wf
