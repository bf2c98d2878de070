#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.hpp"
#include "core/rooms/room_ids.hpp"
#include "engine/world/world.hpp"
#include "platform/headless/headless_platform.hpp"

namespace wf {

class GlContext;

/// What the driver was asked to do did not come about.
struct DriveError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct GameStats {
  int instances = 0;
  int streams = 0;
  GraphicsCounts graphics;
  Rect view;
  std::uint64_t hash = 0;  ///< of all that a fingerprint holds but the sounds: see inspection.hpp
};

/// The real game on a simulated clock, with no window, played by touch:
///
///     Driver game({.size = {1024, 768}, .seed = 7});
///     game.go_to(rm_wash);
///     game.tap(game.await<obj_brush>()->pos);
///     game.play();
///
/// The game starts at the first call that needs it. Coordinates are the room's. Failures throw `DriveError`.
class Driver {
 public:
  using Start = std::function<void(World&)>;
  using Condition = std::function<bool()>;
  static constexpr int usual_wait = 3000;   ///< frames
  static constexpr int usual_game = 30000;  ///< frames

  /// `shot` and `screen` need `Rendering::on_demand`.
  explicit Driver(Launch launch = {}, Rendering rendering = Rendering::never, Start start = start_game);
  ~Driver();

  World& world();
  const Platform& platform() const { return host_.platform(); }
  SimulatedDevice& device() { return host_.device(); }
  bool running() const { return world_ != nullptr; }
  bool has_quit() { return device().has_quit; }
  /// Frames run so far, across restarts.
  std::int64_t frame() const { return host_.frame(); }
  std::string_view room() { return world().room().id.name; }
  bool in_room(RoomId id) { return world().in_room(id); }
  /// Whether the child can play: no start-up, room change, transition or gate is under way.
  bool settled();

  // Time.

  /// Runs every frame; whoever wants to watch or time frames puts their own here.
  std::function<void(World&)> frame_runner = &World::run_frame;

  void wait(int frames = 1);
  /// Runs until the condition holds, which may be at once. `what` names it in the failure.
  void wait_until(const Condition& done, int max = usual_wait, std::string_view what = "the awaited moment");
  /// Runs until that room is current and settled.
  void until(RoomId room, int max = usual_wait);
  /// Runs until there is an instance of that kind, and gives the first.
  template <class T>
  Ref<T> await(int max = usual_wait) {
    wait_until([this] { return world().exists<T>(); }, max, kind_wanted(kind_name<T>()));
    return world().find<T>();
  }

  // Touches and keys. `down`, `move`, `up` and `key` each run one frame.

  void down(Vec2 at, int slot = 0);
  /// The finger stops at the edge of the view.
  void move(Vec2 to, int slot = 0);
  void up(int slot = 0);
  void tap(Vec2 at, int slot = 0);
  /// Moves a finger that is down, in a straight line over the screen, to where `to` shows now.
  void glide(Vec2 to, int frames = 10, int slot = 0);
  /// `down`, `glide` and `up`.
  void drag(Vec2 from, Vec2 to, int frames = 10, int slot = 0);
  void key(Key key);
  /// Lifts every finger that is down; one frame, if there was any.
  void lift_all();
  /// No finger can land outside the view, so `down` fails there. When this is off it lands on the nearest edge.
  bool strict_reach = true;

  // Whole journeys.

  /// Enters a room as the hub would, with that vehicle type, and waits as `until` does. The police race takes a
  /// level in place of the vehicle, 0 for its tutorial.
  void go_to(RoomId room, std::optional<int> vehicle = {});
  /// Enters a room of the railway's chain at that building and stage, counted from 0, within the railway event, as
  /// the railway's router would: the game plays with that stage's vehicle. A room of the island's chain takes an
  /// island and a stage in their place, within the island event, and plays as the island's router hands it on.
  void go_to(RoomId room, int building, int stage);
  /// Enters a room that takes one vehicle, with the railway vehicle of that name: at the first stage that has it.
  void go_to(RoomId room, std::string_view vehicle);
  /// From the hub, reaches that game by touch alone.
  void visit(RoomId room, int max = usual_game);
  /// Wins the current game by touch alone, and runs until the next playable room shows. In the railway's chain that
  /// must be the room that the router chose.
  void play(int max = usual_game);
  /// Has `play` win the game of that room so, rather than by the players' own table.
  void teach(RoomId room, std::function<void(Driver&)> player);
  /// From wherever the game is, reaches the hub by touch and the back key.
  void go_home(int max = usual_wait);
  /// Seeded random taps, drags and holds with up to five fingers, and back keys. It never confirms quitting.
  void monkey(int frames);

  // Saves.

  /// Sets a key of a save file, while the game is not running: `put("user_data.json", "coin_cnt", "100")`.
  void put(std::string_view file, std::string_view key, std::string_view json_text);
  /// A save file as it now is on disk.
  nlohmann::json get(std::string_view file);
  /// Ends the game. The next call that needs it starts it again, on the same saves.
  void stop();
  void restart();

  // Looking.

  /// The picture that the player would see now.
  Image screen();
  void shot(const std::filesystem::path& png);
  GameStats stats();
  std::uint64_t hash() { return stats().hash; }

  const std::vector<Recorded>& happenings() const { return host_.happenings(); }
  std::vector<std::string> names(Happening::Type type) const { return host_.names(type); }
  /// How many happenings of that type there were; with a name, of that name.
  int count(Happening::Type type, std::string_view name = {}) const;
  int heard(std::string_view sound) const { return count(Happening::Type::sound, sound); }
  /// The assets that failed to load, and the faults that the game survived: each once, with its reason.
  std::vector<std::string> missing() const { return complaints(Happening::Type::missing); }
  std::vector<std::string> faults() const { return complaints(Happening::Type::fault); }

  /// Throws a `DriveError` that also says where and when. For players that cannot go on.
  [[noreturn]] void fail(std::string_view why) const;

 private:
  /// The frame by which a journey must be over.
  struct Deadline {
    std::int64_t frame;
    std::string complaint;
  };

  static std::string kind_wanted(std::string_view kind);
  void step();
  void within(int frames, std::string_view journey, const std::function<void()>& travel);
  void require_room(RoomId room);
  void enter(const std::function<void(World&)>& leave);
  /// `until` the room, failing as soon as the game leaves it before it has settled.
  void arrive(RoomId room);
  void go_to_island(RoomId room, int island, int stage);
  void go_to_race(std::optional<int> level);
  void require_slot(int slot) const;
  PicturePoint on_picture(Vec2 point);
  std::vector<std::string> complaints(Happening::Type type) const;

  Rendering rendering_;
  Start start_;
  std::unique_ptr<GlContext> gl_;
  HeadlessPlatform host_;
  std::unique_ptr<World> world_;
  std::map<RoomId, std::function<void(Driver&)>> taught_;
  Random monkey_random_;
  std::optional<Deadline> deadline_;
  bool picture_settled_ = true;  ///< the frame in which a transition ends still shows a trace of it
};

}  // namespace wf
