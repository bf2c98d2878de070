#pragma once

#include <vector>

#include "core/game_object.hpp"
#include "games/common/stamp_layer.hpp"
#include "games/workshop/repair/spots/places.hpp"

namespace wf::workshop {

/// A rusty place on the vehicle. The grinder strips it to bare metal, and the airbrush covers that with fresh paint,
/// which dries into the vehicle's own.
class obj_g5_damage final : public GameObject {
 public:
  enum class State { rust, grinding, polished, painting, drying };

  /// It is made at the vehicle's origin, and moves to its place.
  obj_g5_damage(VehicleType type, int ind) : ind(ind), type(type) {}

  const int ind;
  State state = State::rust;
  std::vector<Vec2> outline;  ///< in the room; never empty
  Sprite rust;
  Sprite polish;
  Sprite fresh;

  /// A tool starts on it, and is done with it.
  void begin_work();
  void end_work();
  /// Lets the next picture show this strongly in an ellipse of the room.
  void reveal(const Rect& patch, double strength);

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  const Sprite& next_picture() const { return state == State::grinding ? polish : fresh; }
  Vec2 next_centre() const { return state == State::grinding ? polish_centre : fresh_centre; }
  void draw_revealed(Canvas& canvas) const;

  VehicleType type;
  Vec2 polish_centre;
  Vec2 fresh_centre;
  StampLayer psurf;  // how much of the next picture shows
  double dry = 2;    // the fresh paint starts to fade when this falls below 1
};

}  // namespace wf::workshop
