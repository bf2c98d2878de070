#pragma once

#include <string>

#include "core/game_object.hpp"
#include "engine/world/kind.hpp"

/// What comes towards the ship over the sea: barriers to steer round, boats to hoot away, and at last the port. Their
/// size is how near they are; the ship grows them as it advances and carries them aside as it turns.
namespace wf::navigation {

/// The port that a voyage ends in.
Sprite port_picture(const GameObject& object);

class Voyage;

/// A plain picture with a tint: a barrier's fog, and the sea's layers.
class TintedPicture : public GameObject {
 public:
  void f_static_sprite_set(Sprite picture, Colour colour) {
    set_sprite(std::move(picture));
    tint = colour;
  }
  /// How far a fog has risen above its barrier.
  double y_correction = 0;

 private:
  void on_draw(Canvas& canvas) override {
    if (sprite()) draw_self(canvas);
  }
};

/// Every tinted picture answers to the name of the still one.
inline const KindFamily tinted_pictures{typeid(TintedPicture), "island_obj_game_static"};

/// A picture that stands still: a barrier's fog.
class StillPicture final : public TintedPicture {
 public:
  static constexpr std::string_view known_as = "island_obj_game_static";
};

/// The same, for a picture that moves: the sea's waves and its band of haze.
class MovingPicture final : public TintedPicture {
 public:
  static constexpr std::string_view known_as = "island_obj_game_static_anim";
};

/// What the controller and the ship ask of every target.
class NavigationTarget : public GameObject {
 public:
  /// "1" a mountain, "3" a reef, "5" an island, "7" a boat, "8" the port.
  std::string type;
  /// How fast a passed target sinks away below the horizon.
  double move_out_speed_y = 0;

  /// How near it is: the size it is drawn at, mirrored or not.
  double nearness() const { return std::abs(scale.x); }
  bool is_boat() const { return type == "7"; }

 protected:
  Voyage* controller() const;
};

/// A mountain, a reef or an island, with a fog that lifts off it as it comes out of the haze.
class Barrier final : public NavigationTarget {
 public:
  static constexpr std::string_view known_as = "island_obj_g5_barrier";

  Ref<TintedPicture> barrier_fog;
  std::string name;  ///< as the controller's list of barriers has it

  /// The fog gathers on it again, as when it first shows.
  void reset_fog();

 private:
  void on_create() override;
  void on_destroy() override { barrier_fog.destroy(); }
  void on_step() override;
};

/// A boat that swims across the ship's way and waits there until the horn sends it on.
class CrossingBoat final : public NavigationTarget {
 public:
  static constexpr std::string_view known_as = "island_obj_g5_boat";

  static constexpr double leaving_speed = 8.65;

  double start_x = 0;
  int move_direction = 1;   ///< towards the middle: 1 from the left, -1 from the right
  double line_speed = 0;    ///< px a frame
  bool v_move_out = false;  ///< the horn has sent it on

  double entering_speed() const;
  /// Puts it back at the edge that it first came from, small and swimming in, as it was made.
  void come_in_again();
  /// The horn: on it goes, across and out of view, unless it is still too far to hear.
  void move_out();

 private:
  void on_create() override;
  void on_step() override;
};

/// The port, far off at the start, which the ship sails into at the end.
class Port final : public NavigationTarget {
 public:
  static constexpr std::string_view known_as = "island_obj_g5_port";

 private:
  void on_create() override;
};

}  // namespace wf::navigation
