#pragma once

#include "games/greenhouse/yard/carried.hpp"

namespace wf::greenhouse {

/// A flat stone. A smaller one can be stacked on a bigger one.
class obj_stone_base : public obj_interactive_drag {
 public:
  void restore(const Record& record) override;
  void make_way() override;

 protected:
  enum class Size { small, medium, big };

  obj_stone_base(Size size, std::string_view art, double bounce)
      : obj_interactive_drag({.art = art, .bounce = bounce, .bounce_snd = "gh_objects_stone_ground"}), size(size) {}

 private:
  void on_press() override;
  void on_release() override;
  bool on_the_ground() const override { return connected_to.empty(); }

  obj_stone_base* stone_named(std::string_view name) const;
  obj_stone_base* stone_to_rest_on() const;
  void leave_stack();
  void save_links(std::initializer_list<const obj_stone_base*> stones) const;

  Size size;
  // There is one stone of each kind, so a kind's name stands for a stone.
  std::string connected_to;    // the one that it rests on
  std::string connected_from;  // the one that rests on it
};

class obj_stone_small final : public obj_stone_base {
 public:
  obj_stone_small() : obj_stone_base(Size::small, "stones/stone_1.png", 0.5) {}
};

class obj_stone_medium final : public obj_stone_base {
 public:
  obj_stone_medium() : obj_stone_base(Size::medium, "stones/stone_3.png", 0.3) {}
};

class obj_stone_big final : public obj_stone_base {
 public:
  obj_stone_big() : obj_stone_base(Size::big, "stones/stone_2.png", 0.1) {}
};

}  // namespace wf::greenhouse
