#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/canvas.hpp"
#include "engine/graphics/mask.hpp"
#include "engine/motion/path.hpp"
#include "engine/world/ref.hpp"
#include "engine/world/timer.hpp"
#include "platform/input/input.hpp"

namespace wf {

class World;

/// Anything that lives in a room. A kind of object is a class derived from this one, made by `World::create`.
/// Its constructor only stores its arguments: the world, its position and its depth are there from `on_create` on.
class Instance : public Mortal {
 public:
  virtual ~Instance();

  Vec2 pos;
  Vec2 velocity;     ///< added to `pos` in every frame
  double depth = 0;  ///< lower is in front; at equal depth, the first made
  Vec2 scale{1, 1};
  double angle = 0;
  Colour tint = colours::white;
  double alpha = 1;
  bool visible = true;      ///< an invisible instance runs no draw handler, but can be hit
  bool persistent = false;  ///< goes along from room to room
  Figure figure;
  std::optional<Mask> mask;  ///< what is hit, when that is not the figure itself

  World& world() const { return *world_; }
  /// Grows with every instance made.
  std::uint64_t id() const { return id_; }
  /// Where it was made.
  Vec2 start_pos() const { return start_pos_; }
  /// Runs `on_destroy` and leaves the world. The handler that called this may go on to its end.
  void destroy();

  const Sprite& sprite() const { return figure.sprite(); }
  void set_sprite(Sprite sprite) { figure.set_sprite(std::move(sprite)); }
  Placement placement() const { return {pos, scale, angle}; }
  Look look() const { return {scale, angle, tint, alpha, floor_to_int(figure.frame)}; }
  /// The picture's size as it is drawn.
  Vec2 drawn_size() const { return sprite().size() * scale; }
  /// Where a bone of its skeleton is in the room; its own position when there is no such bone.
  Vec2 bone_pos(std::string_view bone) const;
  void draw_self(Canvas& canvas) const { canvas.draw(figure, pos, look()); }

  /// The box of its mask in the room; none when it has neither mask nor picture.
  std::optional<Rect> hit_box() const;
  /// The same, or else an empty box at its position.
  Rect box() const { return hit_box().value_or(Rect::at(pos, {})); }
  bool box_contains(Vec2 point) const;
  bool box_overlaps(const Instance& other) const;
  /// Its exact shape: its mask, or else its picture's pixels or its skeleton's box.
  Shape shape() const { return shape_at(pos); }
  Shape shape_at(Vec2 place) const;

  /// Moves along the path at `speed` pixels a frame, from its far end when that is negative. `on_end` runs after
  /// landing exactly on the last point, and never when the path is replaced or left.
  void follow(Path path, double speed, std::function<void()> on_end = {});
  /// Follows the straight way from here to there.
  void move_to(Vec2 target, double speed, std::function<void()> on_end = {});
  void stop_following() { journey_.reset(); }
  bool following() const { return journey_ != nullptr; }
  /// The journey under way, to read or change its progress and speed; null when there is none.
  Journey* journey() const { return journey_.get(); }

  /// That long a time, in frames of this room.
  int seconds(double time) const;
  /// Its timers, in the order in which they were made: for those who watch the game from outside.
  std::span<const Timer* const> timers() const { return timers_; }
  /// The name that its kind declares for itself, if any: see `kind_name`.
  std::string_view declared_kind_name() const { return declared_kind_name_; }

 protected:
  Instance();

  virtual void on_create() {}
  /// Not run at the end of a room: what must always be given back belongs in a member's destructor.
  virtual void on_destroy() {}
  virtual void on_room_start() {}
  virtual void on_room_end() {}
  /// The run is over. Only those in the current room hear of it.
  virtual void on_game_end() {}

  // A frame, in order. Timers fire after the begin step; paths and velocities move after the step.
  virtual void on_begin_step() {}
  /// A developer's key went down. Only ever on the desktop build.
  virtual void on_key(Key /*key*/) {}
  virtual void on_step() {}
  virtual void on_animation_end() {}
  virtual void on_end_step() {}
  virtual void on_draw(Canvas& canvas) { draw_self(canvas); }
  virtual void on_draw_end(Canvas& /*canvas*/) {}
  /// Draws in the frame buffer's pixels.
  virtual void on_draw_gui(Canvas& /*canvas*/) {}
  /// Whatever is drawn here is shown in place of the finished `frame`.
  virtual void on_present(Canvas& /*canvas*/, const Sprite& /*frame*/) {}

 private:
  friend class Population;
  friend class Timer;
  friend class World;

  void tick_timers();
  void move();
  void animate();

  World* world_ = nullptr;
  std::uint64_t id_ = 0;
  std::string_view declared_kind_name_;
  Vec2 start_pos_;
  bool leaving_ = false;
  std::vector<Timer*> timers_;
  std::unique_ptr<Journey> journey_;
  std::function<void()> on_journey_end_;
};

}  // namespace wf
