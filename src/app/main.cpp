/*
 * Runs the game in a window. main hands `play` to run_program, which reads the options and turns
 * exceptions into exit codes. `play` then builds the window, sound, host, input and world in that
 * order, starts the game and loops until the window closes: poll, run a frame, update the sound,
 * show the picture, sleep.
 */
#include <fmt/core.h>

#include <iostream>
#include <thread>
#include <utility>

#include "app/game.hpp"
#include "app/options.hpp"
#include "engine/world/world.hpp"
#include "platform/audio/speakers.hpp"
#include "platform/device/frame_pacer.hpp"
#include "platform/host.hpp"
#include "platform/window/window.hpp"

namespace wf {
namespace {

void print_to_console(const Happening& happening) {
  using enum Happening::Type;
  if (happening.type == log) fmt::print(stderr, "{}\n", happening.name);
  if (happening.type == missing || happening.type == fault) {
    fmt::print(stderr, "{}: {}: {}\n", name_of(happening.type), happening.name, happening.value);
  }
}

int play(const Options& options) {
  Window window(options.launch, options.fullscreen);
  Speakers speakers;
  if (!speakers.audible()) fmt::print(stderr, "There is no sound device: the game plays silently.\n");
  const Host host(options.launch, window, speakers, Journal(print_to_console));
  Controls controls(host.platform().input);
  World world(host.platform(), Rendering::each_frame);
  start_game(world);

  FramePacer pacer;
  std::string_view announced;
  while (!window.closed()) {
    // Read before the poll, which may change it: only the step from suspended to active reports a
    // system pause to the world.
    const bool was_suspended = window.suspended();
    window.poll(controls, world.graphics().frame_size());
    if (was_suspended && !window.suspended()) world.report_system_pause();
    // Taken before the frame runs, because the frame may change the room, and the name printed
    // below should belong to the picture just shown.
    const std::string_view room = world.room().id.name;
    if (!window.suspended()) world.run_frame();
    speakers.set_suspended(window.suspended());
    speakers.update();
    if (window.suspended()) continue;
    window.show();
    // The exchange stores the new name and returns the old one, so frames in rooms A, A, B print A
    // and B once each.
    if (options.announce_rooms && std::exchange(announced, room) != room) std::cout << room << std::endl;
    std::this_thread::sleep_until(pacer.next_start(FramePacer::Clock::now(), world.frame_time()));
  }
  return 0;
}

}  // namespace
}  // namespace wf

int main(int argc, char** argv) { return wf::run_program(wf::Program::game, {argv, argv + argc}, wf::play); }
