#include "games/police/race.hpp"

#include "core/saves/saves.hpp"
#include "games/police/parts.hpp"
#include "games/police/road/segment.hpp"

namespace wf::police {
namespace {

constexpr double fade_width = 0.8;  // of the view's width, from its middle

std::uint64_t scrambled(std::uint64_t value) {
  value += 0x9e3779b97f4a7c15ULL;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

}  // namespace

RaceRun::RaceRun(World& world) : is_tutorial(world.state<Saves>().policeracing_save.get(keys::race_tutorial)) {}

void reseed_from_clock(World& world) {
  const auto ticks = world.platform().device.now().time_since_epoch().count();
  Random& random = world.random();
  random = Random(scrambled(random.state() ^ static_cast<std::uint64_t>(ticks)));
}

double road_height(const Segment& segment, double x) { return segment.pos.y + (x - segment.pos.x) * segment.rise; }

Ref<Segment> nearest_segment(World& world, Vec2 point) {
  Ref<Segment> nearest;
  double best = 0;
  for (Segment& segment : world.all<Segment>()) {
    const double gap = distance(segment.pos, point);
    if (!nearest || gap < best) {
      nearest = &segment;
      best = gap;
    }
  }
  return nearest;
}

Ref<Segment> segment_crossed(World& world, double x, double top, double bottom) {
  for (Segment& segment : world.all<Segment>()) {
    if (segment.crossed_by(x, top, bottom)) return &segment;
  }
  return nullptr;
}

double pan_gain(const RaceCamera& camera, double x) {
  const double middle = camera.x + camera.width / 2;
  return 1 - clamp01(std::abs(x - middle) / (camera.width * fade_width));
}

void draw_physics(Canvas& canvas, World& world, bool shown, const Body& body) {
  if (!shown || !world.desktop()) return;
  for (const auto& outline : body.outlines()) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
      canvas.line(outline[i], outline[(i + 1) % outline.size()], {colours::red}, 2);
    }
  }
}

}  // namespace wf::police
