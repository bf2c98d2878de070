/*
 * Runs a Box2D world behind the PhysicsWorld, Body and Joint handles, and converts pixels, frames
 * and counter-clockwise degrees to metres, seconds and clockwise radians on the way in, and back
 * on the way out. Bodies and joint records share ownership of the Core, so the simulation lasts
 * until the last of them lets go. Each step advances the simulation and then writes positions and
 * angles to the owning instances. Box2D removes a body's joints along with it, and the listener
 * then empties their records, so a Joint handle finds out instead of dangling.
 */
#include "engine/physics/physics.hpp"

#include <box2d/box2d.h>

#include <ctime>
#include <numbers>

#include "engine/world/instance.hpp"

namespace wf {

/// The world, with what turns room units into the simulation's and back. Box2D runs in the room's own directions:
/// y grows downward, so its positive angles turn clockwise on the screen.
struct PhysicsWorld::Core final : b2DestructionListener {
  explicit Core(const PhysicsSettings& settings) : settings(settings), world(b2Vec2(0, 0)) {
    // Set here and not in the initialiser, because the conversion reads the settings member.
    world.SetGravity(metres_a_second_squared(settings.gravity));
    world.SetDestructionListener(this);
  }
  // The world holds this object's address as its listener, so a copy or a move would leave it
  // pointing at the wrong place.
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;
  ~Core() override;

  b2Vec2 metres(Vec2 pixels) const {
    return {static_cast<float>(pixels.x / settings.pixels_per_metre),
            static_cast<float>(pixels.y / settings.pixels_per_metre)};
  }
  Vec2 pixels(b2Vec2 metres) const { return Vec2{metres.x, metres.y} * settings.pixels_per_metre; }
  double metres(double pixels) const { return pixels / settings.pixels_per_metre; }
  // At 60 frames a second and 40 pixels a metre, 4 pixels a frame are 240 pixels a second, or 6
  // metres a second.
  b2Vec2 metres_a_second(Vec2 pixels_a_frame) const { return metres(pixels_a_frame * settings.frame_rate); }
  Vec2 pixels_a_frame(b2Vec2 metres_a_second) const { return pixels(metres_a_second) / settings.frame_rate; }
  // The frame rate counts twice, as both the speed and its change are per frame. At 60 frames a
  // second and 36 pixels a metre, 0.1 becomes 360 pixels, or 10 metres, a second squared.
  b2Vec2 metres_a_second_squared(Vec2 pixels_a_frame_squared) const {
    return metres(pixels_a_frame_squared * settings.frame_rate * settings.frame_rate);
  }

  // Box2D calls this for joints that go because one of their bodies went, not for those destroyed
  // through DestroyJoint.
  void SayGoodbye(b2Joint* joint) override;
  // No handle here keeps a fixture, so there is nothing to clear.
  void SayGoodbye(b2Fixture* /*fixture*/) override {}

  PhysicsSettings settings;
  b2World world;
  double step_time = 0;
};

// Lives on the heap because Box2D's user data holds its address; a Body can then be moved without
// telling the simulation.
struct Body::Handle {
  b2Body* body;
  // Not owned, and null for a body that stands for no instance.
  Instance* owner;
};

// Shared by address with the joint's user data, so it stays put while the Joint handle moves. Its
// joint turns null when the simulation drops it first.
struct Joint::Record {
  std::shared_ptr<PhysicsWorld::Core> core;
  b2Joint* joint = nullptr;
};

namespace {

// As many as the filter's 16 bits can tell apart.
constexpr int most_groups = 16;

/// The processor time of this thread, which the simulation runs on alone, and which other programs hardly disturb.
double thread_milliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
}

// The sign flips because Box2D's angles turn clockwise here. Angular speeds go through the same
// two functions.
float radians(double degrees) { return static_cast<float>(to_radians(-degrees)); }
double degrees(float radians) { return -to_degrees(radians); }

// Gives a reference because add_body sets the user data before the body exists.
Body::Handle& handle_of(b2Body* body) { return *reinterpret_cast<Body::Handle*>(body->GetUserData().pointer); }
Joint::Record* record_of(b2Joint* joint) { return reinterpret_cast<Joint::Record*>(joint->GetUserData().pointer); }

b2FixtureDef fixture_of(const b2Shape& shape, const Material& material) {
  b2FixtureDef fixture;
  // Holds just the address, so the shape must live until CreateFixture has copied it.
  fixture.shape = &shape;
  fixture.density = static_cast<float>(material.density);
  fixture.friction = static_cast<float>(material.friction);
  fixture.restitution = static_cast<float>(material.restitution);
  fixture.isSensor = material.sensor;
  // Category and mask are the same single bit, so shapes meet within their own group alone. Group
  // 3 gives 1 << 2 = 4; a group below 1 counts as 1 and one above 16 as 16.
  const auto bit = static_cast<uint16>(1U << (std::clamp(material.group, 1, most_groups) - 1));
  fixture.filter.categoryBits = bit;
  fixture.filter.maskBits = bit;
  return fixture;
}

/// Whether the points make a polygon that the simulation can hold: at least three corners well apart, with an area.
bool holdable(std::span<const b2Vec2> points) {
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
  double twice_area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const b2Vec2 a = points[i];
    const b2Vec2 b = points[(i + 1) % points.size()];
    // Summing cross products round the outline gives twice its area, with a sign that depends on
    // the winding; the absolute value below accepts both.
    twice_area += a.x * b.y - a.y * b.x;
  }
  constexpr double least_area = 4 * b2_linearSlop * b2_linearSlop;
  return std::abs(twice_area) / 2 > least_area;
}

}  // namespace

PhysicsWorld::Core::~Core() {
  // The world goes last of all, so nothing of it is still held here: only the listener is unhooked.
  world.SetDestructionListener(nullptr);
}

void PhysicsWorld::Core::SayGoodbye(b2Joint* joint) {
  if (Joint::Record* record = record_of(joint)) record->joint = nullptr;
}

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings) : core_(std::make_shared<Core>(settings)) {}
PhysicsWorld::PhysicsWorld(PhysicsWorld&&) noexcept = default;
PhysicsWorld& PhysicsWorld::operator=(PhysicsWorld&&) noexcept = default;
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step() {
  const PhysicsSettings& settings = core_->settings;
  // At least one, so that the time below is never divided by zero. At 60 frames a second, 4
  // substeps last 1/240 second each.
  const auto substeps = std::max(settings.substeps, 1);
  const auto time = static_cast<float>(1.0 / (settings.frame_rate * substeps));
  const double start = thread_milliseconds();
  for (int i = 0; i < substeps; ++i) {
    core_->world.Step(time, settings.velocity_iterations, settings.position_iterations);
  }
  core_->step_time = thread_milliseconds() - start;
  // Static bodies are written back too. A pos set by hand on a living owner is therefore
  // overwritten here; move the body with set_transform instead.
  for (b2Body* body = core_->world.GetBodyList(); body != nullptr; body = body->GetNext()) {
    Instance* owner = handle_of(body).owner;
    if (owner == nullptr || !owner->alive()) continue;
    owner->pos = core_->pixels(body->GetPosition());
    owner->angle = degrees(body->GetAngle());
  }
}

Body PhysicsWorld::add_body(const BodySpec& spec, Instance* owner) {
  b2BodyDef definition;
  definition.type = spec.motion == Motion::moving ? b2_dynamicBody : b2_staticBody;
  definition.position = core_->metres(spec.pos);
  definition.angle = radians(spec.angle);
  definition.linearDamping = static_cast<float>(spec.linear_damping);
  definition.angularDamping = static_cast<float>(spec.angular_damping);
  // Made before the body, since CreateBody copies the user data out of the definition; the body's
  // own pointer is filled in afterwards.
  auto* handle = new Body::Handle{nullptr, owner};
  definition.userData.pointer = reinterpret_cast<uintptr_t>(handle);
  handle->body = core_->world.CreateBody(&definition);
  return {core_, handle};
}

int PhysicsWorld::body_count() const { return core_->world.GetBodyCount(); }
int PhysicsWorld::joint_count() const { return core_->world.GetJointCount(); }
double PhysicsWorld::step_time() const { return core_->step_time; }
const PhysicsSettings& PhysicsWorld::settings() const { return core_->settings; }

// The moved-from handle is left null, so its destructor destroys nothing.
Body::Body(Body&& other) noexcept : core_(std::move(other.core_)), body_(std::exchange(other.body_, nullptr)) {}

Body& Body::operator=(Body&& other) noexcept {
  if (this != &other) {
    reset();
    core_ = std::move(other.core_);
    body_ = std::exchange(other.body_, nullptr);
  }
  return *this;
}

Body::~Body() { reset(); }

void Body::reset() {
  if (body_ == nullptr) return;
  // The order matters: the body goes while its handle and the world still exist, and the core is
  // released last because this may be the final hold on it. Joints on this body are destroyed
  // along with it.
  core_->world.DestroyBody(body_->body);
  delete body_;
  body_ = nullptr;
  core_.reset();
}

// The points are relative to the body. An empty handle or an outline that is not holdable adds
// nothing and gives no sign of it.
void Body::add_polygon(std::span<const Vec2> points, const Material& material) {
  if (body_ == nullptr) return;
  std::vector<b2Vec2> corners;
  for (const Vec2 point : points) corners.push_back(core_->metres(point));
  if (!holdable(corners)) return;
  b2PolygonShape shape;
  // Box2D wraps the points in their convex hull, so a dent in the outline is filled.
  shape.Set(corners.data(), static_cast<int32>(corners.size()));
  const b2FixtureDef fixture = fixture_of(shape, material);
  body_->body->CreateFixture(&fixture);
}

void Body::add_box(Vec2 size, Vec2 centre, const Material& material) {
  const Vec2 half = size / 2;
  // Goes round the box from the top left; corners out of order would spoil the area that holdable
  // sums up.
  const std::array corners{centre - half, centre + Vec2{half.x, -half.y}, centre + half,
                           centre + Vec2{-half.x, half.y}};
  add_polygon(corners, material);
}

void Body::add_circle(double radius, const Material& material) {
  if (body_ == nullptr) return;
  b2CircleShape shape;
  shape.m_radius = static_cast<float>(core_->metres(radius));
  const b2FixtureDef fixture = fixture_of(shape, material);
  body_->body->CreateFixture(&fixture);
}

void Body::clear_shapes() {
  if (body_ == nullptr) return;
  // Without shapes the simulation would take its mass away too, and it would hang in the air.
  b2MassData mass;
  body_->body->GetMassData(&mass);
  while (b2Fixture* fixture = body_->body->GetFixtureList()) body_->body->DestroyFixture(fixture);
  // Puts back what was read before the loop, as removing fixtures makes Box2D work out the mass
  // again.
  body_->body->SetMassData(&mass);
  // A sleeping body is not simulated, so it would not react to the loss of its shapes.
  body_->body->SetAwake(true);
}

bool Body::has_shapes() const { return body_ != nullptr && body_->body->GetFixtureList() != nullptr; }

// Call this after adding shapes: a fixture with a density makes Box2D compute the mass anew from
// all fixtures, which would undo it.
void Body::set_mass(double mass, Vec2 centre) {
  if (body_ == nullptr) return;
  b2MassData data;
  body_->body->GetMassData(&data);  // its inertia is about the body's origin, and is kept so
  data.mass = static_cast<float>(mass);
  data.center = core_->metres(centre);
  body_->body->SetMassData(&data);
}

double Body::mass() const { return body_ == nullptr ? 0 : body_->body->GetMass(); }

Vec2 Body::position() const { return body_ == nullptr ? Vec2{} : core_->pixels(body_->body->GetPosition()); }
double Body::angle() const { return body_ == nullptr ? 0 : degrees(body_->body->GetAngle()); }

// A jump, not a movement: velocity and spin stay as they were.
void Body::set_transform(Vec2 pos, double angle) {
  if (body_ != nullptr) body_->body->SetTransform(core_->metres(pos), radians(angle));
}

Vec2 Body::velocity() const {
  return body_ == nullptr ? Vec2{} : core_->pixels_a_frame(body_->body->GetLinearVelocity());
}

void Body::set_velocity(Vec2 velocity) {
  if (body_ != nullptr) body_->body->SetLinearVelocity(core_->metres_a_second(velocity));
}

double Body::spin() const {
  if (body_ == nullptr) return 0;
  // Degrees a frame, counter-clockwise. A clockwise turn of pi radians a second at 60 frames a
  // second reads as -180 / 60 = -3.
  return degrees(body_->body->GetAngularVelocity()) / core_->settings.frame_rate;
}

void Body::set_spin(double spin) {
  if (body_ != nullptr) body_->body->SetAngularVelocity(radians(spin * core_->settings.frame_rate));
}

void Body::apply_impulse(Vec2 impulse, Vec2 at) {
  if (body_ == nullptr) return;
  // The impulse is not converted: it is in kilogram metres a second, while `at` is a point in room
  // pixels. An impulse of 6 through the centre of 2 kilograms adds 3 metres a second.
  const b2Vec2 push(static_cast<float>(impulse.x), static_cast<float>(impulse.y));
  body_->body->ApplyLinearImpulse(push, core_->metres(at), true);
}

Instance* Body::owner() const { return body_ == nullptr ? nullptr : body_->owner; }

// Box2D settles what touches during a step, so a body just moved by set_transform still shows its
// earlier contacts until the next one.
std::vector<Instance*> Body::touching() const {
  std::vector<Instance*> owners;
  if (body_ == nullptr) return owners;
  for (b2ContactEdge* edge = body_->body->GetContactList(); edge != nullptr; edge = edge->next) {
    // A contact also exists while just the bounding boxes overlap.
    if (!edge->contact->IsTouching()) continue;
    Instance* other = handle_of(edge->other).owner;
    // Several pairs of shapes can touch at once, so an owner is listed once however many there
    // are.
    if (other != nullptr && std::ranges::find(owners, other) == owners.end()) owners.push_back(other);
  }
  return owners;
}

bool Body::touches(const Body& other) const {
  if (body_ == nullptr || other.body_ == nullptr) return false;
  for (b2ContactEdge* edge = body_->body->GetContactList(); edge != nullptr; edge = edge->next) {
    if (edge->other == other.body_->body && edge->contact->IsTouching()) return true;
  }
  return false;
}

// A polygon gives its corners in room pixels. A circle gives two points, its centre and one on its
// rim, from which radius and angle can be read.
std::vector<std::vector<Vec2>> Body::outlines() const {
  std::vector<std::vector<Vec2>> shapes;
  if (body_ == nullptr) return shapes;
  const b2Transform& place = body_->body->GetTransform();
  for (const b2Fixture* fixture = body_->body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
    // Added before the type is known, so a shape of another kind leaves an empty outline.
    std::vector<Vec2>& outline = shapes.emplace_back();
    const b2Shape* shape = fixture->GetShape();
    if (shape->GetType() == b2Shape::e_circle) {
      const auto* circle = static_cast<const b2CircleShape*>(shape);
      const b2Vec2 centre = b2Mul(place, circle->m_p);
      outline.push_back(core_->pixels(centre));
      outline.push_back(core_->pixels(centre + b2Mul(place.q, b2Vec2(circle->m_radius, 0))));
    } else if (shape->GetType() == b2Shape::e_polygon) {
      const auto* polygon = static_cast<const b2PolygonShape*>(shape);
      for (int i = 0; i < polygon->m_count; ++i) outline.push_back(core_->pixels(b2Mul(place, polygon->m_vertices[i])));
    }
  }
  return shapes;
}

Joint::Joint(Joint&& other) noexcept = default;
Joint& Joint::operator=(Joint&& other) noexcept {
  if (this != &other) {
    reset();
    record_ = std::move(other.record_);
  }
  return *this;
}
Joint::~Joint() { reset(); }

Joint::operator bool() const { return record_ && record_->joint != nullptr; }

void Joint::reset() {
  if (!record_) return;
  // Where a body's end already took the joint, the record holds null and nothing is destroyed
  // twice. DestroyJoint needs the world, so the record, which holds the core, goes afterwards.
  if (b2Joint* joint = std::exchange(record_->joint, nullptr)) record_->core->world.DestroyJoint(joint);
  record_.reset();
}

// Gives an empty joint if either body is empty. Both must belong to the same world, as the joint
// is made in the first body's.
Joint Joint::wheel(Body& a, Body& b, Vec2 anchor, Vec2 axis, Spring spring) {
  if (!a || !b) return {};
  PhysicsWorld::Core& core = *a.core_;
  b2WheelJointDef definition;
  definition.Initialize(a.body_->body, b.body_->body, core.metres(anchor),
                        b2Vec2(static_cast<float>(axis.x), static_cast<float>(axis.y)));
  // Derives the stiffness from the masses the bodies have now, so set them first; a later set_mass
  // leaves the spring as it is. It must follow Initialize, which fills in bodyA and bodyB.
  b2LinearStiffness(definition.stiffness, definition.damping, static_cast<float>(spring.frequency),
                    static_cast<float>(spring.damping_ratio), definition.bodyA, definition.bodyB);
  auto record = std::make_shared<Record>(Record{a.core_});
  definition.userData.pointer = reinterpret_cast<uintptr_t>(record.get());
  record->joint = core.world.CreateJoint(&definition);
  return Joint(std::move(record));
}

// The length at rest is the distance between the anchors at this moment. A frequency of zero or
// less makes a rigid rod.
Joint Joint::distance(Body& a, Body& b, Vec2 anchor_a, Vec2 anchor_b, Spring spring, bool bodies_collide) {
  if (!a || !b) return {};
  PhysicsWorld::Core& core = *a.core_;
  b2DistanceJointDef definition;
  definition.Initialize(a.body_->body, b.body_->body, core.metres(anchor_a), core.metres(anchor_b));
  definition.collideConnected = bodies_collide;
  if (spring.frequency > 0) {
    // A spring may stretch and give; without this room the joint holds its length rigidly.
    definition.minLength = 0;
    // Must come after Initialize, which sets both limits to the present length.
    definition.maxLength = FLT_MAX;
    b2LinearStiffness(definition.stiffness, definition.damping, static_cast<float>(spring.frequency),
                      static_cast<float>(spring.damping_ratio), definition.bodyA, definition.bodyB);
  }
  auto record = std::make_shared<Record>(Record{a.core_});
  definition.userData.pointer = reinterpret_cast<uintptr_t>(record.get());
  record->joint = core.world.CreateJoint(&definition);
  return Joint(std::move(record));
}

namespace {

b2WheelJoint* as_wheel(const std::shared_ptr<Joint::Record>& record) {
  // Checks the type before the cast, so the motor calls do nothing on a distance joint or an empty
  // handle.
  if (!record || record->joint == nullptr || record->joint->GetType() != e_wheelJoint) return nullptr;
  return static_cast<b2WheelJoint*>(record->joint);
}

}  // namespace

// Torque and speed go in unconverted, as newton metres and radians a second, so a positive speed
// turns clockwise on the screen. This does not switch the motor on; enable_motor does.
void Joint::set_motor(double max_torque, double speed) {
  if (b2WheelJoint* wheel = as_wheel(record_)) {
    wheel->SetMaxMotorTorque(static_cast<float>(max_torque));
    wheel->SetMotorSpeed(static_cast<float>(speed));
  }
}

void Joint::enable_motor(bool on) {
  if (b2WheelJoint* wheel = as_wheel(record_)) wheel->EnableMotor(on);
}

bool Joint::motor_enabled() const {
  const b2WheelJoint* wheel = as_wheel(record_);
  return wheel != nullptr && wheel->IsMotorEnabled();
}

}  // namespace wf
