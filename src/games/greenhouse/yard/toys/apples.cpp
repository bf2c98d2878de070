/*
 * Grows apples on the tree's spots and binds each one to its spot until a press picks it. An apple
 * whose spot_index is set hangs: the tree moves it at every step, and a building stage does not
 * shift it. Once the index is cleared it behaves as an ordinary item. The tree keeps references to
 * hanging and picked apples alike, and an apple reports its own end through on_gone, so that the
 * saved list of ids follows.
 */
#include "games/greenhouse/yard/toys/apples.hpp"

namespace wf::greenhouse {
namespace {

constexpr double tree_scale = 0.8;
constexpr double growth_time = 3;  // seconds
constexpr int most_apples = 10;
constexpr int spot_count = obj_apple_tree::apple_spots.size();

}  // namespace

void obj_apple::on_create() {
  obj_item::on_create();
  type = random().chance(0.5) ? "_0" : "_1";
  // It can be picked while it is still growing, so it has its full size to the finger from the start.
  figure.play("idle" + type);
  calculate_collison_mask();
  show_pose();
}

void obj_apple::restore(const Record& record) {
  obj_item::restore(record);
  if (record.spot_index >= 0 && record.spot_index < spot_count) spot_index = record.spot_index;
  // The state follows the spot and not the record, so an apple with an index outside 0 to 4 comes
  // back as picked.
  state = spot_index ? hanging : picked;
}

void obj_apple::show_pose() {
  figure.play((state == hanging ? "action" : "idle") + type);
  keep_mask();
}

void obj_apple::on_animation_end() { figure.play("idle" + type); }

void obj_apple::on_press() {
  obj_item::on_press();
  if (!spot_index || gates_showing(world())) return;
  spot_index.reset();
  state = picked;
  just_picked = true;
  snd("gh_objects_apple");
  change_record(*this, [](Record& record) {
    record.state = picked;
    record.spot_index.reset();
  });
}

void obj_apple::on_release() {
  const bool off_the_branch = std::exchange(just_picked, false);
  obj_item::on_release();
  // A mere tap would leave it in the air.
  if (off_the_branch && is_click) process_falling();
}

void obj_apple::make_way() {
  if (!spot_index) obj_item::make_way();
}

void obj_apple::on_destroy() {
  remove_record(*this);
  on_gone(*this);
}

void obj_apple_tree::on_create() {
  Fixture::on_create();
  scale = both(tree_scale);
}

void obj_apple_tree::restore(const Record& record) {
  Fixture::restore(record);
  // An empty list counts too, so a tree picked bare is not refilled at once on the next visit.
  has_borne = record.apples.has_value();
}

void obj_apple_tree::on_first_frame() {
  // Adoption comes before growing, because is_free knows only the adopted apples.
  for (obj_apple& apple : world().all<obj_apple>()) adopt(apple);
  for (int spot = 0; spot < spot_count && !has_borne; ++spot) grow_on(spot);
  save_apples();
  growth.start(seconds(growth_time));
}

void obj_apple_tree::adopt(obj_apple& apple) {
  apples.emplace_back(&apple);
  apple.on_gone = {this, [this](obj_apple& gone) {
                     std::erase(apples, &gone);
                     save_apples();
                   }};
}

// The apples shake with the tree.
Vec2 obj_apple_tree::spot_pos(int spot) const {
  const Vec2 from_foot = apple_spots.at(spot) - Vec2{0, drawn_size().y / 2};
  // At rest the factor is 1. If a wobble widens the scale from 0.8 to 0.88, it is 1.1, and an
  // offset of 75 becomes 82.5.
  return pos + from_foot * (jiggled_scale() / tree_scale);
}

bool obj_apple_tree::is_free(int spot) const {
  return std::ranges::none_of(apples, [spot](const auto& apple) { return apple && apple->spot_index == spot; });
}

void obj_apple_tree::grow_on(int spot) {
  if (!is_free(spot)) return;
  const auto apple = create<obj_apple>(spot_pos(spot));
  apple->depth = depth - 1;
  apple->spot_index = spot;
  adopt(*apple);
  add_record(*apple, {.pos = apple->pos, .depth = apple->depth, .state = obj_apple::hanging, .spot_index = spot});
  save_apples();
}

void obj_apple_tree::grow_somewhere() {
  growth.start(seconds(growth_time));
  // Picked apples count towards the limit as well. A spot that is taken grows nothing this time,
  // and the next try comes after another three seconds.
  if (std::ssize(apples) < most_apples) grow_on(random().whole(0, spot_count - 1));
}

void obj_apple_tree::on_step() {
  Fixture::on_step();
  for (const auto& apple : apples) {
    if (apple && apple->spot_index) apple->pos = spot_pos(*apple->spot_index);
  }
}

void obj_apple_tree::on_tap() {
  Fixture::on_tap();
  for (const auto& apple : apples) {
    if (apple && apple->spot_index) apple->save_position();
  }
}

void obj_apple_tree::save_apples() const {
  change_record(*this, [this](Record& record) { record.apples = ids_of(apples); });
}

}  // namespace wf::greenhouse
