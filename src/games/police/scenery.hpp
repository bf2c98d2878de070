#pragma once

#include <array>
#include <vector>

#include "games/police/race.hpp"

namespace wf::police {

/// The countryside behind the road: three layers of hills with houses, trees, bushes, a bench and flowers, and a
/// strip of meadow in each, the farther the slower. What falls behind comes round again ahead, newly dressed.
class Countryside final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_bg_pr";
  using RaceObject::RaceObject;

  struct Decoration {
    Sprite picture;
    Vec2 offset;
    double mirror = 1;
    bool shown = false;
  };
  struct Hill {
    Vec2 base;
    Vec2 drawn;
    double s = 1;
    double parallax = 0;
    Sprite picture;
    std::vector<Decoration> decorations;
  };
  struct Strip {
    double start_x = -500;
    Vec2 drawn;
    int flower_order = 1;
  };

  std::array<Hill, 9> hill_arr;
  std::array<Strip, 3> strips;

 private:
  void on_create() override;
  void on_end_step() override;
  void on_draw(Canvas& canvas) override;

  void dress(Hill& hill);
  void draw_layer(Canvas& canvas, int layer) const;

  Sprite loop_strip, hill_1, hill_2, flower_1, flower_2;
  std::array<Sprite, 12> houses;
  Sprite flower, tree_1, tree_2, bench, bush_1, bush_2, bush_3;
};

}  // namespace wf::police
