/*
 * Plays the wanted scenes twice, first in a game that draws nothing and then in one that draws
 * each frame, and prints a row for each. `TimedGame` swaps the driver's frame runner between the
 * phases of a scene, which sorts the cost of a frame into entering, playing or leaving. The drawn
 * game also times a reference frame now and then, and the table gives the game's times as
 * multiples of it. Physics lines come last, for the scenes that had a simulation.
 */
#include <fmt/core.h>

#include "bench/gauges.hpp"
#include "bench/measures.hpp"
#include "bench/reference_frame.hpp"
#include "bench/scenes.hpp"
#include "games/police/controller.hpp"

namespace wf::bench {
namespace {

// What every room is to stay within.
constexpr double most_median = 0.8;  // reference frames
constexpr double most_slow = 2.0;    // reference frames
constexpr double most_entry = 100;   // ms
constexpr double most_resident = 160;
constexpr double most_physics = 2;  // ms

constexpr double slow_share = 0.99;
/// Reference frames are strewn among the game's, so that both meet the same disturbances.
constexpr int frames_per_reference = 10;

struct Readings {
  std::vector<Cost> entering;
  std::vector<Cost> playing;
  std::vector<Cost> leaving;  ///< the end gates, and the way back into town
  std::vector<Cost> reference;
  std::vector<Cost> physics;  ///< the simulation's step in processor time, in the rooms that have one
  std::vector<Cost> drawn;    ///< in `wall`: how many times over the window's area each frame drew
  // The most of each.
  int draw_calls = 0;
  double textures = 0;
  double resident = 0;
};

/// One run of the game, in which scenes are played one after the other.
class TimedGame {
 public:
  TimedGame(const Launch& launch, Rendering rendering) : game_(launch, rendering) {
    // This comes after `game_` because the reference needs a current GL context. One frame of it
    // is drawn here, ahead of the readings.
    if (rendering == Rendering::each_frame) reference_.emplace(launch.size).draw();
    game_.frame_runner = [this](World&) { run_frame(); };
    start_in_open_town(game_);
  }

  World& world() { return game_.world(); }

  Readings read(const Scene& scene) {
    Readings readings;
    // Still under the plain runner, so the frames of the lead-in are run but not recorded.
    scene.lead_in(game_);
    game_.frame_runner = [&](World&) { readings.entering.push_back(run_frame()); };
    scene.enter(game_);
    game_.frame_runner = [&](World&) { read_frame(scene, readings); };
    scene.play(game_);
    // The two runners above hold `readings` by reference and must not outlive this call.
    game_.frame_runner = [this](World&) { run_frame(); };
    return readings;
  }

 private:
  Cost run_frame() {
    return (reference_ ? cost_of_drawing : cost_of)([this] { world().run_frame(); });
  }

  void read_frame(const Scene& scene, Readings& readings) {
    const Cost cost = run_frame();
    // A frame in the scene's own room behind a gate or a transition counts as leaving, like one in
    // another room, and adds nothing to the other figures.
    if (!game_.in_room(scene.room) || !game_.settled()) return readings.leaving.push_back(cost);
    readings.playing.push_back(cost);
    if (const auto race = world().find<police::RaceController>()) {
      const double step = race->parts().physics.step_time();
      readings.physics.push_back({.wall = step});
    }
    const GraphicsCounts counts = world().graphics().counts();
    readings.drawn.push_back({.wall = counts.drawn_over});
    readings.draw_calls = std::max(readings.draw_calls, counts.draw_calls);
    readings.textures = std::max(readings.textures, static_cast<double>(counts.texture_bytes) / mebibyte);
    // The count already includes this frame, so a reference is drawn after playing frames 1, 11,
    // 21 and so on, and even a scene of one frame has something to be compared with.
    if (!reference_ || readings.playing.size() % frames_per_reference != 1) return;
    // The reference's textures belong to the bench, so they are taken off. Memory is sampled just
    // at these frames.
    readings.resident = std::max(readings.resident, resident_memory() - reference_->memory());
    readings.reference.push_back(cost_of_drawing([this] { reference_->draw(); }));
  }

  Driver game_;
  std::optional<ReferenceFrame> reference_;
};

char mark(double value, double most) { return value > most ? '!' : ' '; }

void print_heading() {
  fmt::print("Times in ms, memory in MiB; x is in reference frames, and ! marks a missed target.\n");
  fmt::print(
      "{:17} {:>6} {:>6} {:>9} {:>6} {:>5}  {:>5} {:>6} {:>5}  {:>6} {:>6}  {:>6}  {:>5} {:>6} {:>8} {:>8}  {:>5}\n",
      "room", "frames", "logic", "reference", "median", "x", "cpu x", "99th", "x", "worst", "entry", "exit", "calls",
      "pixels", "textures", "resident", "load");
}

void print_physics(std::string_view name, const Readings& drawn) {
  if (drawn.physics.empty()) return;
  const double usual = median(drawn.physics);
  const double slow = percentile(drawn.physics, slow_share);
  const double most = worst(drawn.physics);
  fmt::print("{}'s physics: median {:.3f} ms, 99th {:.3f}, worst {:.3f}{} over {} steps (target {:.0f})\n", name, usual,
             slow, most, mark(most, most_physics), drawn.physics.size(), most_physics);
}

// `logic` comes from the game that draws nothing and gives one column, the median time of its
// frames; the readings beside it are from the drawn game. With a reference of 5 ms, a usual frame
// of 4.5 ms shows as 0.90 and is marked, being over 0.8.
void print_row(std::string_view name, const Readings& logic, const Readings& drawn) {
  const double reference = median(drawn.reference);
  const double usual = median(drawn.playing);
  const double slow = percentile(drawn.playing, slow_share);
  const double entry = worst(drawn.entering);
  fmt::print("{:17} {:6} {:6.3f} {:9.1f} ", name, drawn.playing.size(), median(logic.playing), reference);
  fmt::print("{:6.1f} {:5.2f}{} {:5.2f} ", usual, usual / reference, mark(usual / reference, most_median),
             median(drawn.playing, &Cost::processor) / median(drawn.reference, &Cost::processor));
  fmt::print("{:6.1f} {:5.2f}{} {:6.1f} {:6.1f}{} ", slow, slow / reference, mark(slow / reference, most_slow),
             worst(drawn.playing), entry, mark(entry, most_entry));
  fmt::print("{:6.1f}{} ", worst(drawn.leaving), mark(worst(drawn.leaving), most_entry));
  fmt::print("{:5} {:6.2f} {:8.1f} {:8.1f}{} {:5.1f}\n", drawn.draw_calls, median(drawn.drawn), drawn.textures,
             drawn.resident, mark(drawn.resident, most_resident), machine_load());
}

}  // namespace

void measure_rooms(const Launch& launch, const std::function<bool(std::string_view)>& wanted) {
  // The same seed and touches give the same game, so the logic can be timed apart in one that draws nothing.
  std::vector<std::pair<Scene, Readings>> rehearsed;
  {
    // The block ends this game before the second one starts.
    TimedGame unseen(launch, Rendering::never);
    for (const Scene& scene : all_scenes(unseen.world())) {
      // Asked for unplayable scenes as well, because the caller may learn from the asking which
      // names exist.
      if (!wanted(scene.name)) continue;
      rehearsed.emplace_back(scene, scene.unplayable.empty() ? unseen.read(scene) : Readings{});
    }
  }
  if (rehearsed.empty()) return;
  print_heading();
  TimedGame seen(launch, Rendering::each_frame);
  std::vector<std::pair<std::string_view, Readings>> simulated;
  for (const auto& [scene, logic] : rehearsed) {
    if (!scene.unplayable.empty()) {
      fmt::print("{:17} {}\n", scene.name, scene.unplayable);
      continue;
    }
    // The scenes run in the order of the rehearsal, skipping the same ones, which keeps the two
    // games alike.
    Readings drawn = seen.read(scene);
    print_row(scene.name, logic, drawn);
    if (!drawn.physics.empty()) simulated.emplace_back(scene.name, std::move(drawn));
  }
  for (const auto& [name, drawn] : simulated) print_physics(name, drawn);
}

}  // namespace wf::bench
