#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "games/police/race.hpp"

namespace wf::police {

/// The countryside behind the road: three layers of hills with houses, trees, bushes, a bench and flowers, and a
/// strip of meadow in each, the farther the slower. What falls behind comes round again ahead, newly dressed.
class Countryside final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_bg_pr";
  using RaceObject::RaceObject;

  /// What a decoration or a hill shows, the same in each layer; each layer has its own picture of it.
  enum Kind : std::uint8_t {
    house_0,
    house_11 = house_0 + 11,
    tree_1,
    tree_2,
    bench,
    flower,
    bush_1,
    bush_2,
    bush_3,
    hill_1,
    hill_2,
    kinds
  };

  struct Decoration {
    Kind kind = house_0;
    Vec2 offset;
    double mirror = 1;
    bool shown = false;
  };
  struct Hill {
    Vec2 base;
    Vec2 drawn;
    double s = 1;
    double parallax = 0;
    Kind kind = hill_1;
    std::vector<Decoration> decorations;
  };
  struct Strip {
    double start_x = -500;
    Vec2 drawn;
    int flower_order = 1;
  };

  /// A layer's pictures. The far two lie paler, under the sky's haze, and their hills and what stands on them are
  /// made at the largest scale at which that layer shows them, so that they are never drawn much smaller than made.
  struct Layer {
    double made_at = 1;
    Sprite loop_strip, flower_1, flower_2;
    std::array<Sprite, kinds> pictures;
  };
  /// Loads the pictures of the three layers, from the far one, for `owner`'s room; loading them again finds them
  /// loaded.
  static std::array<Layer, 3> load_layers(const GameObject& owner);

  std::array<Hill, 9> hill_arr;
  std::array<Strip, 3> strips;

  /// The line of the room below which the meadow strips and the road hide the sky across the whole view, as they now
  /// stand; none if they leave some of it below every line.
  std::optional<double> sky_hidden_below() const;

 private:
  void on_create() override;
  void on_destroy() override;
  void on_end_step() override;
  void on_draw(Canvas& canvas) override;

  void dress(Hill& hill);
  void draw_layer(Canvas& canvas, int layer) const;

  std::array<Layer, 3> layers;
};

/// The meadow in front of the road, nearer than the road and so faster across the screen: a grassy bank with
/// bushes, flowers and stones, which fills what the screen shows below the road's verge. Its top follows the lowest
/// road at each place, a tunnel's lower road included, far enough below it that the verge and whoever stands on the
/// road stay in sight; where the lowest road steps down, the meadow's top slopes rather than steps.
class NearMeadow final : public RaceObject<> {
 public:
  using RaceObject::RaceObject;

  /// Below the lowest road line, at the least, the meadow's top begins.
  static constexpr double below_road = 124;

  /// The meadow's top at that place, as the camera now stands.
  double top_at(double x) const;
  /// The line of the room below which the meadow, once drawn, covers all from `left` to `right`, as the camera now
  /// stands; none while it shows nothing.
  std::optional<double> hides_below(double left, double right) const;

 private:
  void on_create() override;
  void on_end_step() override;
  void on_draw(Canvas& canvas) override;

  Sprite meadow;
  std::array<Sprite, 4> things;
  double pattern_shift = 0;  ///< how far the pattern has run ahead of the road
  double first_x = 0;        ///< the place of the first sampled column
  std::vector<double> tops;  ///< the meadow's top at every sampled column, from the left of the view to its right
};

}  // namespace wf::police
