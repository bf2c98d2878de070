/*
 * Holds the race's copy of the tutorial flag and mixes the game's clock into the random generator.
 */
#include "games/police/race.hpp"

#include "core/saves/saves.hpp"

namespace wf::police {
namespace {

std::uint64_t scrambled(std::uint64_t value) {
  value += 0x9e3779b97f4a7c15ULL;
  // Folding high bits into low ones between wrapping multiplications makes clock readings that lie
  // close together give very different seeds.
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

}  // namespace

RaceRun::RaceRun(World& world) : is_tutorial(world.state<Saves>().police_race.get(keys::race_tutorial)) {}

void reseed_from_clock(World& world) {
  const auto ticks = world.platform().device.now().time_since_epoch().count();
  Random& random = world.random();
  random = Random(scrambled(random.state() ^ static_cast<std::uint64_t>(ticks)));
}

}  // namespace wf::police
