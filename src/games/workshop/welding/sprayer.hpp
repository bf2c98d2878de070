#pragma once

#include "core/game_object.hpp"

namespace wf::welding {

/// Three clouds puff up over the mended seam, and a drop of the vehicle's colour shows in the last.
class PaintClouds final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_w_cloud";

  explicit PaintClouds(Colour colour) : colour(colour) {}

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void bubble();

  Colour colour;
  std::array<Sprite, 3> clouds;
  std::array<double, 3> scale{}, alpha{};
  int grown = 0;
  double drop_alpha = 0;
  bool sprayer_made = false;
  int bubbles = 0;
  Timer until_bubble{this, &PaintClouds::bubble};
};

/// The paint sprayer. It waits with an empty slot until the bulb of the vehicle's colour is put in, then sprays the
/// seam from its end to its start and leaves. Its jet always goes first: for a seam whose start lies right of its end
/// it turns round on the way there.
class Sprayer final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_w_pulver";

  static constexpr Vec2 slot_offset{19, -53};
  static constexpr Vec2 nozzle{-150, 30};  ///< as it faces left

  explicit Sprayer(Colour colour) : colour(colour) {}

  Colour colour;        ///< the vehicle's
  bool loaded = false;  ///< the right bulb is in
  bool painted = false;

  Vec2 slot() const { return pos + slot_offset; }
  /// Where its jet sprays, the way it is turning to face.
  Vec2 jet() const { return pos + Vec2{nozzle.x * facing, nozzle.y}; }
  /// The right bulb is in: to the seam.
  void approach();

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void run(std::size_t point);
  void leave();

  Sprite slot_picture;
  double facing = 1;  ///< 1 facing left, as it comes in; -1 turned round to the right
};

}  // namespace wf::welding
