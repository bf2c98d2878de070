/*
 * Keeps a cloud of short-lived particles. The burst methods only queue a request with its own copy
 * of the type. A step moves the living, drops the expired and then turns the queue into new
 * particles, so these are first drawn at age 0, where they were born. Particles of one burst share
 * its type, which lives until the last of them is gone. Drawing changes no particle.
 */
#include "engine/graphics/particles.hpp"

namespace wf {
namespace {

// With phase 0 the wobble is 1 at age 0, 0 at age 4, -1 at age 8 and 1 again at age 16.
constexpr double wobble_frames = 16;

template <class Value, class Mix>
Value along(const std::vector<Value>& stops, double progress, Value otherwise, Mix mix) {
  if (stops.empty()) return otherwise;
  // Stops are evenly spaced: with three of them, progress 0.75 gives place 1.5, half-way from the
  // second to the third. At progress 1 there is no next stop, so the index is held at the last.
  const double place = clamp01(progress) * static_cast<double>(stops.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return mix(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - std::floor(place));
}

}  // namespace

void Particles::burst(const ParticleType& type, Vec2 point, int count) { burst_along(type, point, point, count); }

void Particles::burst_along(const ParticleType& type, Vec2 from, Vec2 to, int count) {
  bursts_.push_back({std::make_shared<ParticleType>(type), from, to - from, {}, count});
}

void Particles::burst_within(const ParticleType& type, const Rect& box, int count) {
  bursts_.push_back({std::make_shared<ParticleType>(type), box.top_left(), {box.width(), 0}, {0, box.height()}, count});
}

void Particles::step(Random& random) {
  for (Particle& particle : particles_) particle.move();
  // Life may be a fraction while age counts whole frames: with life 2.5 a particle has ages 0, 1
  // and 2, and goes at 3.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  const auto pick = [&](Spread spread) { return random.real(spread.low, spread.high); };
  for (const Burst& burst : bursts_) {
    const ParticleType& type = *burst.type;
    const int last_frame = std::max(type.sprite.frame_count() - 1, 0);
    for (int i = 0; i < burst.count; ++i) {
      const Vec2 share{pick({0, 1}), pick({0, 1})};
      // These initialisers run in the order written, so moving one changes which random number it
      // gets. A life of at least 1 keeps age / life defined.
      particles_.push_back({.type = burst.type,
                            .pos = burst.corner + burst.side * share.x + burst.other_side * share.y,
                            .life = std::max(1.0, pick(type.life)),
                            .speed = pick(type.speed),
                            .direction = pick(type.direction),
                            .size = pick(type.size),
                            .angle = pick(type.angle),
                            .spin = pick(type.spin),
                            .phase = pick({0, 1}),
                            .frame = random.whole(0, last_frame)});
    }
  }
  bursts_.clear();
}

void Particles::draw(Canvas& canvas) const {
  // Each frame of a strip is a texture, so a cloud drawn in its own order would take a draw call for each particle, and
  // two kinds of particle burst in turn a call for each burst. So the particles of one picture are drawn together, a
  // frame at a time, the older under the newer; kinds that share a picture and its blending share the run.
  std::vector<bool> drawn(particles_.size(), false);
  for (std::size_t first = 0; first < particles_.size(); ++first) {
    if (drawn[first]) continue;
    const ParticleType& type = *particles_[first].type;
    const auto blend = canvas.blend(type.blend);
    const int frames = std::max(type.sprite.frame_count(), 1);
    for (int frame = 0; frame < frames; ++frame) {
      for (std::size_t index = first; index < particles_.size(); ++index) {
        const Particle& particle = particles_[index];
        if (drawn[index] || particle.frame % frames != frame) continue;
        if (particle.type->blend != type.blend || particle.type->sprite != type.sprite) continue;
        particle.draw(canvas);
        drawn[index] = true;
      }
    }
  }
}

void Particles::clear() {
  bursts_.clear();
  particles_.clear();
}

/// Swings between -1 and 1.
double Particles::Particle::wobble() const { return std::abs(4 * wrap(phase + age / wobble_frames, 1) - 2) - 1; }

void Particles::Particle::move() {
  ++age;
  speed = std::max(0.0, speed + type->acceleration);
  direction += type->turn;
  fall += type->gravity;
  // The speed wobble counts for this move alone and is not stored, so it does not build up; where
  // it exceeds the speed, the particle goes backwards. The fall is kept apart, so that turning
  // does not bend it.
  pos += polar(speed + type->speed_wobble * wobble(), direction) + fall;
  size = std::max(0.0, size + type->growth);
  angle += spin;
}

void Particles::Particle::draw(Canvas& canvas) const {
  // A wobble larger than the size would turn it negative: 0.2 - 0.5 is shown as 0.3.
  const double shown_size = std::abs(size + type->size_wobble * wobble());
  const Colour tint = along(type->colours, age / life, colours::white, mix);
  const double alpha = along(type->alphas, age / life, 1.0, [](double a, double b, double t) { return lerp(a, b, t); });
  if (!type->sprite) return canvas.fill_circle(pos, shown_size * ParticleType::dot_radius, {tint, alpha});
  canvas.draw(type->sprite, pos, {both(shown_size), angle, tint, alpha, frame});
}

}  // namespace wf
