/*
 * Holds two small tools for the developer's menu: a picture that can be moved about to find its
 * coordinates, and an icon that proves touches arrive. The first reads held keys in its step and
 * single presses in on_key, and both change the same position. The second only counts presses, and
 * its drawing turns that count into a colour.
 */
#include "app/dev/probes.hpp"

#include "core/helpers/log.hpp"
#include "games/puzzles/final_train/sets.hpp"

namespace wf {
namespace {

constexpr double placer_depth = -100;
constexpr double long_step = 10;
/// The train whose cars it shows in turn.
constexpr std::string_view shown_train = "all_locomotive_orientexpres";

constexpr std::array icon_colours{Colour::packed(665335), Colour::packed(442621), Colour::packed(385091)};

}  // namespace

void debug_14::on_create() {
  depth = placer_depth;
  set_sprite(builtin("spr_deb"));
}

void debug_14::on_step() {
  // A held key is seen again at each step, so the picture keeps following the pointer and a line
  // is logged each time.
  if (world().key_held(Key::t)) {
    pos = world().touch_pos(0);
    sd(world(), "DEBUG 14 ACTIVE 'T' !!!!!", pos.x, pos.y);
  }
  if (world().key_held(Key::y)) sd(world(), "DEBUG 14 ACTIVE 'Y' !!!!!");
}

void debug_14::on_key(Key key) {
  const double step = world().key_held(Key::y) ? long_step : 1;
  switch (key) {
    case Key::left: pos.x -= step; break;
    case Key::right: pos.x += step; break;
    case Key::up: pos.y -= step; break;
    case Key::down: pos.y += step; break;
    case Key::c: show_next_picture(); break;
    case Key::x: sd(world(), "DEBUG 14 ACTIVE 'X' !!!!!", pos.x, pos.y); break;
    default: break;
  }
}

void debug_14::show_next_picture() {
  sd(world(), "PRESS 'C'");
  const final_train::TrainSet* train = final_train::train_set(world(), shown_train);
  const std::size_t cars = train ? train->cars.size() : 0;
  // Place 0 stands for the plain sprite and the cars take 1 to `cars`. Three cars give 1, 2, 3, 0
  // and so on. Without a train the modulus is 1, so the result stays 0 and `train` is not
  // dereferenced below.
  picture = (picture + 1) % (cars + 1);
  if (picture == 0) return set_sprite(builtin("spr_deb"));
  set_sprite(loadSprite(fmt::format("{}.png", train->cars.at(picture - 1).picture)));
}

void obj_test_icon::on_create() {
  scale = both(0.5);
  set_sprite(builtin("spr_test_icon_1"));
}

void obj_test_icon::on_draw(Canvas& canvas) {
  Look base = look();
  // The count wraps round the colours: with three of them, the fourth press brings back the first
  // colour.
  base.tint = icon_colours.at(presses % icon_colours.size());
  canvas.draw(builtin("spr_test_icon_0"), pos, base);
  draw_self(canvas);
}

}  // namespace wf
