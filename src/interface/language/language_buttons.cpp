#include "interface/language/language_buttons.hpp"

#include "interface/language/language_room.hpp"

namespace wf {
namespace {

constexpr double rim_width = 3;
constexpr Vec2 town_flag_place{-58, 48};  // from the screen's top-right corner
constexpr double town_flag_scale = 0.7;
constexpr double town_flag_depth = -13000;

/// A language that has no flag shows the English texts, and so the English flag.
Sprite load_flag(World& world, std::string_view code) {
  const std::string path = "lang/spr_lang_" + std::string(code) + ".png";
  return loadSprite(world, world.platform().assets.exists(path) ? path : "lang/spr_lang_en.png");
}

}  // namespace

void obj_btn_lang::on_create() {
  set_sprite(loadSprite("lang/spr_lang_" + locale + ".png", "spr_lang_" + locale));
  btn_auto_align = false;
  sel = locale == saves().current_mod;
}

void obj_btn_lang::on_action() { choose_language(world(), locale); }

void obj_btn_lang::on_draw(Canvas& canvas) {
  if (sel || blink) {
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
      canvas.draw(sprite(), pos + corner * rim_width, {.scale = scale, .tint = colours::green});
    }
  }
  draw_self(canvas);
}

void obj_btn_loc_back::on_create() {
  if (saves().current_mod == no_language) return destroy();
  BackToTownButton::on_create();
}

void obj_lang_menu::on_create() {
  set_sprite(load_flag(world(), saves().current_mod));
  depth = town_flag_depth;
  btn_auto_align = false;
  keep_in_corner();
}

void obj_lang_menu::on_draw(Canvas& canvas) {
  keep_in_corner();  // only now has the camera surely stopped moving for this frame
  draw_self(canvas);
}

void obj_lang_menu::keep_in_corner() {
  const double zoom = camera_zoom();
  pos = Vec2{world().camera.right, world().camera.top} + town_flag_place * zoom;
  scale = both(town_flag_scale * zoom * squeeze());
}

}  // namespace wf
