/*
 * Starts the real program as a process of its own and measures it from outside: the time until a
 * room is shown, the memory it holds, and the processor time it spends when left alone.
 * LaunchedGame leads the program's output into a pipe, and await reads it until the room's name
 * comes, which is the signal that the timings rest on. Saves go to temporary folders. Results are
 * printed beside their targets, and a missed target stops nothing.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "bench/gauges.hpp"
#include "bench/measures.hpp"
#include "bench/scenes.hpp"
#include "core/rooms/room_ids.hpp"
#include "platform/files/temporary_folder.hpp"
#include "platform/owned.hpp"

namespace wf::bench {
namespace {

constexpr int launches = 5;
constexpr double most_idle = 40;  // percent of a core
constexpr auto idle_settling = std::chrono::seconds(3);
constexpr auto idle_watched = std::chrono::seconds(10);

/// The real program, in a window of its own if there is a display. It is ended when this goes.
class LaunchedGame {
 public:
  explicit LaunchedGame(std::vector<std::string> arguments) {
    // The program is looked for in the folder of this one, whatever the working directory is.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("wheelford");
    arguments.insert(arguments.begin(), {program, "--announce-rooms"});
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // The pointers lead into the strings of `arguments`, so they are taken after the insert, which
    // may move those strings.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0 || (process_ = fork()) < 0) throw std::runtime_error("cannot start " + program);
    if (process_ == 0) {
      if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
      dup2(ends[1], STDOUT_FILENO);
      dup2(ends[1], STDERR_FILENO);
      execv(program.c_str(), argv.data());
      // Reached only if execv fails. _exit leaves output buffers copied from the parent unwritten;
      // the parent then finds the pipe at its end, and await throws.
      _exit(EXIT_FAILURE);
    }
    // Otherwise the parent would hold the pipe open itself, and await would wait for ever on a
    // game that has ended.
    close(ends[1]);
    output_.reset(fdopen(ends[0], "r"));
  }
  LaunchedGame(const LaunchedGame&) = delete;
  LaunchedGame& operator=(const LaunchedGame&) = delete;
  ~LaunchedGame() {
    kill(process_, SIGKILL);
    // Collects the killed process, so that it does not stay behind as a zombie.
    waitpid(process_, nullptr, 0);
  }

  /// Returns when the first picture of that room has been shown.
  void await(RoomId room) {
    std::array<char, 256> line{};
    while (std::fgets(line.data(), line.size(), output_.get())) {
      if (line.data() == fmt::format("{}\n", room.name)) return;
    }
    // At the end of the output fgets leaves the buffer as it was, so the message carries the last
    // line that the game wrote.
    throw std::runtime_error(fmt::format("the game ended before it showed {}: {}", room.name, line.data()));
  }

  double resident() const { return resident_memory(std::to_string(process_)); }

  /// The processor time of all its threads so far, those that have ended too, in seconds.
  double processor() const {
    std::ifstream file(fmt::format("/proc/{}/stat", process_));
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The fields after the name, which is in brackets, from the state on: user time and system time are the 12th and
    // 13th of them.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
      if (i >= 12) ticks += std::stod(field);
    }
    // The kernel counts in clock ticks: at 100 a second, 250 ticks are 2.5 s.
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  }

 private:
  pid_t process_ = 0;
  Owned<std::FILE, std::fclose> output_;
};

std::vector<std::string> options_of(const Launch& launch, const std::filesystem::path& saves) {
  return {"--lang=en",  "--assets", launch.assets,
          "--save-dir", saves,      fmt::format("--size={}x{}", launch.size.width, launch.size.height)};
}

void time_launch(const Launch& launch, const char* option, RoomId room, const char* what, double target) {
  const TemporaryFolder saves;
  std::vector<std::string> arguments = options_of(launch, saves.path());
  if (option != nullptr) arguments.emplace_back(option);
  std::vector<Cost> costs;
  double resident = 0;
  for (int i = 0; i < launches; ++i) {
    std::optional<LaunchedGame> game;
    // The time runs from before the process starts until the room is shown. Ending the game is not
    // in it: that happens when `game` goes at the end of each round, so that no two launches
    // overlap.
    costs.push_back(cost_of([&] { game.emplace(arguments).await(room); }));
    // Overwritten in each round, so the figure printed is that of the last launch.
    resident = game->resident();
  }
  fmt::print("{}: {:.0f} ms (median of {}, worst {:.0f}; target {:.0f}), {:.0f} MiB resident, load {:.1f}\n", what,
             median(costs), launches, worst(costs), target, resident, machine_load());
}

/// The real program left alone in town, from the saves in that folder.
void time_idle_town(const Launch& launch, const std::filesystem::path& saves, const char* what) {
  LaunchedGame game(options_of(launch, saves));
  game.await(rm_main_menu);
  std::this_thread::sleep_for(idle_settling);
  const double before = game.processor();
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(idle_watched);
  const double spent = game.processor() - before;
  // The real time is measured, since a sleep may last longer than asked. 4 s of processor time in
  // 10 s are 40 %; several busy threads together can pass 100 %.
  const double share = 100 * spent / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  fmt::print("Idle town, {}: {:.1f} % of a core{} over {} s (target {:.0f}), in {}, load {:.1f}\n", what, share,
             share > most_idle ? "!" : "", idle_watched.count(), most_idle,
             std::getenv("DISPLAY") ? "a window" : "no window", machine_load());
}

}  // namespace

void measure_idle_town(const Launch& launch) {
  {
    const TemporaryFolder saves;
    time_idle_town(launch, saves.path(), "first visit");
  }
  const TemporaryFolder saves;
  {
    // A Driver opens the areas and leaves its saves in the folder. It has a block of its own, so
    // that it is gone before the real program starts from the same saves.
    Launch prepared = launch;
    prepared.saves = saves.path();
    Driver game(prepared);
    start_in_open_town(game);
  }
  time_idle_town(launch, saves.path(), "every area open");
}

void measure_launch(const Launch& launch) {
  time_launch(launch, nullptr, rm_start, "Launch to the first picture", 400);
  time_launch(launch, "--dev", rm_main_menu, "Launch with --dev to the town", 600);
  fmt::print("Baked assets in MiB, at 1x and, with the pictures at 2x, at 2x:\n");
  for (const Footprint& part : footprints_of(launch.assets)) {
    fmt::print("{:24} {:6.1f} {:6.1f}\n", part.part, part.plain, part.doubled);
  }
}

}  // namespace wf::bench
