#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/geometry.hpp"

namespace wf {

class Instance;

/// How a physics world behaves. Lengths are room pixels, times are frames of the room; the engine below counts in
/// metres and seconds, and this is where the two meet.
struct PhysicsSettings {
  double pixels_per_metre = 32;
  Vec2 gravity;  ///< pixels a frame, each frame
  int frame_rate = 30;
  int substeps = 1;  ///< steps of the simulation in each frame
  int velocity_iterations = 8;
  int position_iterations = 3;
};

/// What a shape is made of. Shapes of different groups pass through each other; shapes of one group always meet.
struct Material {
  double density = 0;  ///< per square metre; 0 for a body that does not move
  double friction = 0.2;
  double restitution = 0;
  int group = 1;        ///< 1 to 16
  bool sensor = false;  ///< felt, never pushed against
};

enum class Motion { fixed, moving };

struct BodySpec {
  Motion motion = Motion::moving;
  Vec2 pos;
  double angle = 0;  ///< degrees, counter-clockwise on the screen
  double linear_damping = 0;
  double angular_damping = 0;
};

/// A spring between two bodies: how often it swings, and how soon it settles (1 at once, 0 never).
struct Spring {
  double frequency = 0;  ///< in hertz; 0 is rigid
  double damping_ratio = 0;
};

class Body;
class Joint;

/// A world of bodies that fall, collide and hang on joints. Its owner steps it once a frame; after the step every
/// body's owner stands where its body is. Contacts are only read after a step, never answered inside it.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(const PhysicsSettings& settings);
  PhysicsWorld(PhysicsWorld&&) noexcept;
  PhysicsWorld& operator=(PhysicsWorld&&) noexcept;
  ~PhysicsWorld();

  /// One frame: the substeps, and then every owner's position and angle taken from its body.
  void step();

  /// The owner, if given, follows the body. The body goes when the handle does; bodies outlive the world's handle.
  Body add_body(const BodySpec& spec, Instance* owner = nullptr);

  int body_count() const;
  int joint_count() const;
  /// The processor time that the simulation took over the last step's substeps, in milliseconds.
  double step_time() const;
  const PhysicsSettings& settings() const;

  struct Core;

 private:
  friend class Body;
  std::shared_ptr<Core> core_;
};

/// A body of a physics world. Its handle owns it, and removing it removes the joints that hang on it.
class Body {
 public:
  Body() = default;
  Body(Body&& other) noexcept;
  Body& operator=(Body&& other) noexcept;
  ~Body();

  explicit operator bool() const { return body_ != nullptr; }
  void reset();

  // Shapes, in the body's own pixels, turned with it. A polygon is convex and has 3 to 8 points.
  void add_polygon(std::span<const Vec2> points, const Material& material);
  void add_box(Vec2 size, Vec2 centre, const Material& material);
  void add_circle(double radius, const Material& material);
  /// Takes every shape away: the body still moves, but meets nothing.
  void clear_shapes();
  bool has_shapes() const;

  /// Replaces the mass that the shapes gave, with its centre at that point of the body. The turning inertia about the
  /// body's origin stays as the shapes gave it.
  void set_mass(double mass, Vec2 centre = {});
  double mass() const;

  Vec2 position() const;
  double angle() const;  ///< degrees, counter-clockwise on the screen
  void set_transform(Vec2 pos, double angle);
  /// Pixels a frame.
  Vec2 velocity() const;
  void set_velocity(Vec2 velocity);
  /// Degrees a frame, counter-clockwise.
  double spin() const;
  void set_spin(double spin);
  /// An impulse in newton-seconds at a point of the room.
  void apply_impulse(Vec2 impulse, Vec2 at);

  Instance* owner() const;
  /// The owners of the bodies that this one touches now.
  std::vector<Instance*> touching() const;
  bool touches(const Body& other) const;
  /// Its shapes as they stand in the room: a polygon of corners, or a circle's centre and a point of its rim.
  std::vector<std::vector<Vec2>> outlines() const;

  // For joints.
  struct Handle;

 private:
  friend class PhysicsWorld;
  friend class Joint;
  Body(std::shared_ptr<PhysicsWorld::Core> core, Handle* body) : core_(std::move(core)), body_(body) {}

  std::shared_ptr<PhysicsWorld::Core> core_;
  Handle* body_ = nullptr;
};

/// A joint between two bodies. Its handle owns it; it also goes, and the handle turns empty, with either body.
class Joint {
 public:
  Joint() = default;
  Joint(Joint&& other) noexcept;
  Joint& operator=(Joint&& other) noexcept;
  ~Joint();

  explicit operator bool() const;
  void reset();

  /// `b` slides along `axis` (in `a`'s frame) on a spring and turns freely about `anchor`; a motor may turn it.
  static Joint wheel(Body& a, Body& b, Vec2 anchor, Vec2 axis, Spring spring);
  /// Holds two points, one on each body, at the distance that they have now, on a spring.
  static Joint distance(Body& a, Body& b, Vec2 anchor_a, Vec2 anchor_b, Spring spring, bool bodies_collide);

  /// Of a wheel joint: the most torque, in newton-metres, and the speed of `b` against `a` in radians a second. A
  /// positive speed turns `b` clockwise on the screen, as a wheel turns that rolls to the right.
  void set_motor(double max_torque, double speed);
  void enable_motor(bool on);
  bool motor_enabled() const;

  struct Record;

 private:
  explicit Joint(std::shared_ptr<Record> record) : record_(std::move(record)) {}

  std::shared_ptr<Record> record_;
};

}  // namespace wf
