#pragma once

#include <array>

#include "games/greenhouse/yard/carried.hpp"

namespace wf::greenhouse {

/// Grows on the tree, until the child picks it.
class obj_apple final : public obj_item {
 public:
  static constexpr int hanging = 0;
  static constexpr int picked = 1;

  obj_apple() : obj_item({.art = "gh_apples", .bounce = 0.35, .bounce_snd = "gh_objects_apple_drop"}) {}

  std::optional<int> spot_index;  ///< where it hangs
  Handler<obj_apple&> on_gone;

  void restore(const Record& record) override;
  void make_way() override;

 private:
  void on_create() override;
  void show_pose() override;
  void on_press() override;
  void on_release() override;
  void on_animation_end() override;
  void on_destroy() override;
  bool on_the_ground() const override { return !spot_index; }

  std::string type;  // which of the two looks it has
  bool just_picked = false;
};

/// Keeps growing apples, until the yard has enough of them.
class obj_apple_tree final : public Fixture {
 public:
  /// From the middle of the crown.
  static constexpr std::array<Vec2, 5> apple_spots{{{0, -25}, {75, 35}, {-80, -70}, {-50, 35}, {70, -65}}};

  obj_apple_tree() : Fixture("apple_tree.png", "gh_objects_leaves") {}
  void restore(const Record& record) override;

 private:
  void on_create() override;
  void on_first_frame() override;
  void on_step() override;
  void on_tap() override;

  Vec2 spot_pos(int spot) const;
  bool is_free(int spot) const;
  void adopt(obj_apple& apple);
  void grow_on(int spot);
  void grow_somewhere();
  void save_apples() const;

  bool has_borne = false;  // in an earlier visit
  std::vector<Ref<obj_apple>> apples;
  Timer growth{this, &obj_apple_tree::grow_somewhere};
};

}  // namespace wf::greenhouse
