/*
 * Plays the game frame by frame on a simulated platform, turning requests such as a tap, a change
 * of room or a whole game into frames. Each frame goes through `step`, which enforces the deadline
 * that `within` sets, so a wait that never comes true ends in a `DriveError`. Room changes share
 * one path: the request is checked, `enter` leaves once the game is settled, and `arrive` waits
 * for the new room. The world is built by the first call to `world()` and dropped by `stop`, while
 * the platform and its frame count carry on.
 */
#include "drive/driver.hpp"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include <fstream>
#include "campaigns/island/router.hpp"
#include "campaigns/railway/router.hpp"
#include "core/progress/island.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/saves/save_format.hpp"
#include "core/vehicles/catalogue.hpp"
#include "drive/backstage.hpp"
#include "drive/inspection.hpp"
#include "drive/monkey.hpp"
#include "drive/players/players.hpp"
#include "engine/world/kind.hpp"
#include "platform/files/parse_json.hpp"
#include "platform/window/gl_context.hpp"

namespace wf {

// The order of the members matters: `gl_` reads `launch.size` before `host_` moves the launch
// away, and the monkey's generator needs `host_` for the seed. It takes the seed's complement, so
// that it does not start from the same number as whatever uses the seed itself.
Driver::Driver(Launch launch, Rendering rendering, Start start)
    : rendering_(rendering),
      start_(std::move(start)),
      gl_(rendering == Rendering::never ? nullptr : std::make_unique<GlContext>(launch.size)),
      host_(std::move(launch)),
      monkey_random_(~platform().seed) {}

// Defined here, where `GlContext` is a complete type, as its `unique_ptr` needs. Members are
// destroyed in reverse order, so the world goes before the platform and the GL context.
Driver::~Driver() = default;

World& Driver::world() {
  if (!world_) {
    world_ = std::make_unique<World>(platform(), rendering_);
    start_(*world_);
  }
  return *world_;
}

// Two conditions, because `step` notes `picture_settled_` before it runs the frame. If a
// transition ends during frame 50, the game is settled after it but the note still says no; only
// frame 51, which begins settled, makes both true.
bool Driver::settled() { return backstage::settled(world()) && picture_settled_; }

// Looks at `world_` itself, since `world()` would start the game merely to report a failure.
void Driver::fail(std::string_view why) const {
  if (!world_) throw DriveError(std::string(why));
  throw DriveError(fmt::format("{} (in {} at frame {})", why, world_->room().id.name, frame()));
}

// With a deadline set, a game that has quit is a failure, as nothing awaited can still come.
// Without one the call does nothing, so a plain `wait` runs out quietly. The deadline is tested
// before the frame: 3000 frames allowed from frame 100 run as frames 100 to 3099, and the next
// call fails.
void Driver::step() {
  World& game = world();
  if (deadline_ && has_quit()) fail("the game has quit");
  if (deadline_ && frame() >= deadline_->frame) fail(deadline_->complaint);
  if (has_quit()) return;
  picture_settled_ = backstage::settled(game);
  host_.count_frame(game.frame_time());
  frame_runner(game);
}

// Journeys nest, and the earlier deadline wins along with its complaint. With an outer limit at
// frame 5000, an inner journey of 3000 frames begun at 4000 would end at 7000, so the outer one
// stays in force. The outer deadline comes back on failure too, or a caller that catches the error
// would go on under a stale one.
void Driver::within(int frames, std::string_view journey, const std::function<void()>& travel) {
  const std::optional<Deadline> outer = deadline_;
  if (!outer || frame() + frames < outer->frame) {
    deadline_ = {frame() + frames, fmt::format("{} did not come within {} frames", journey, frames)};
  }
  try {
    travel();
  } catch (...) {
    deadline_ = outer;
    throw;
  }
  deadline_ = outer;
}

void Driver::wait(int frames) {
  for (int done = 0; done < frames; ++done) step();
}

void Driver::wait_until(const Condition& done, int max, std::string_view what) {
  // Starts the game even when `done` holds at once and no frame is run.
  world();
  // The condition is tested after the last allowed frame as well: with a `max` of 3 it may come
  // true in the third frame, and only a fourth `step` fails.
  within(max, what, [&] {
    while (!done()) step();
  });
}

std::string Driver::kind_wanted(std::string_view kind) { return fmt::format("an {}", kind); }

void Driver::require_room(RoomId room) {
  if (!world().room_named(room.name)) fail(fmt::format("there is no room {}", room.name));
}

void Driver::until(RoomId room, int max) {
  require_room(room);
  wait_until([&] { return in_room(room) && settled(); }, max, room.name);
}

void Driver::arrive(RoomId room) {
  // A game that ends as it starts may be gone before a frame of it has been seen: the rooms that began tell.
  const std::size_t rooms_before = names(Happening::Type::room).size();
  wait_until(
      [&] {
        const std::vector<std::string> begun = names(Happening::Type::room);
        // Only rooms that began after the call are searched, so an earlier visit to the same room
        // is not taken for this entry.
        const auto entered =
            std::find(begun.begin() + static_cast<std::ptrdiff_t>(rooms_before), begun.end(), room.name);
        // If the wanted room has begun and another has begun after it, the game has already moved
        // on. Failing here names the room that followed, where waiting could use up the whole
        // deadline and say less.
        if (entered != begun.end() && std::next(entered) != begun.end()) {
          fail(fmt::format("{} ended as soon as it began, and {} followed", room.name, *std::next(entered)));
        }
        return in_room(room) && settled();
      },
      usual_wait, room.name);
}

void Driver::require_slot(int slot) const {
  if (slot < 0 || slot >= touch_slots) fail(fmt::format("there is no touch slot {}", slot));
}

// Gives the place as a share of the picture, by the camera as it is now. In a view from (100, 0)
// to (1124, 768), the point (612, 384) becomes (0.5, 0.5), and an x of 2000 is first brought back
// to 1124 and becomes 1.
PicturePoint Driver::on_picture(Vec2 point) {
  const Rect view = world().camera;
  const Vec2 share = (view.nearest(point) - view.top_left()) / view.size();
  return {share.x, share.y};
}

void Driver::down(Vec2 at, int slot) {
  require_slot(slot);
  const Rect view = world().camera;
  if (strict_reach && !view.contains(at)) {
    fail(fmt::format("no finger can reach ({:g}, {:g}): the view is ({:g}, {:g}) to ({:g}, {:g})", at.x, at.y,
                     view.left, view.top, view.right, view.bottom));
  }
  platform().input.finger_down(slot, on_picture(at));
  step();
}

void Driver::move(Vec2 to, int slot) {
  require_slot(slot);
  platform().input.finger_move(slot, on_picture(to));
  step();
}

void Driver::up(int slot) {
  require_slot(slot);
  platform().input.finger_up(slot);
  step();
}

// Takes two frames, so that the game sees the finger down in one and lifted in the next.
void Driver::tap(Vec2 at, int slot) {
  down(at, slot);
  up(slot);
}

// Both ends are fixed as shares of the picture before the first frame, so a camera that scrolls
// along with the finger does not bend the path. From x 0.2 to 0.6 in 4 frames the finger is at
// 0.3, 0.4, 0.5 and 0.6. A count of 0 or less still takes one frame and reaches the end.
void Driver::glide(Vec2 to, int frames, int slot) {
  require_slot(slot);
  const PicturePoint start = platform().input.finger(slot).at;
  const PicturePoint end = on_picture(to);
  const int steps = std::max(frames, 1);
  for (int done = 1; done <= steps; ++done) {
    const double share = static_cast<double>(done) / steps;
    platform().input.finger_move(slot, {std::lerp(start.x, end.x, share), std::lerp(start.y, end.y, share)});
    step();
  }
}

// Runs two frames more than the glide, for landing and lifting: 12 by default.
void Driver::drag(Vec2 from, Vec2 to, int frames, int slot) {
  down(from, slot);
  glide(to, frames, slot);
  up(slot);
}

void Driver::key(Key key) {
  Input& input = platform().input;
  // A key pressed in the last frame needs one to come up in.
  if (input.held(key)) step();
  input.key_down(key);
  input.key_up(key);
  step();
}

void Driver::lift_all() {
  Input& input = platform().input;
  bool any = false;
  for (int slot = 0; slot < touch_slots; ++slot) any = any || input.finger(slot).held;
  if (!any) return;
  input.release_all();
  step();
}

// `leave` runs between frames and only in a settled game, so that it does not cut into a change
// already under way. The frame after it lets the game act on the request before `arrive` begins to
// watch.
void Driver::enter(const std::function<void(World&)>& leave) {
  wait_until([this] { return settled(); }, usual_wait, "a room to leave from");
  leave(world());
  step();
}

void Driver::go_to(RoomId room, std::optional<int> vehicle) {
  require_room(room);
  // Comes before the check of the vehicle, because for the race the number is a level.
  if (room == rm_race) return go_to_race(vehicle);
  if (vehicle && (*vehicle < 0 || *vehicle >= vehicles::count)) fail(fmt::format("there is no vehicle {}", *vehicle));
  const RoomId entered = *world().room_named(room.name);
  enter([&](World& game) { backstage::enter(game, entered, vehicle); });
  arrive(room);
}

void Driver::go_to(RoomId room, int building, int stage) {
  require_room(room);
  if (is_island_room(room)) return go_to_island(room, building, stage);
  if (!is_railway_room(room))
    fail(fmt::format("{} is no room of the railway, and has no building and stage", room.name));
  // The building is checked before the stage, whose upper bound depends on it.
  if (get_cnt_stages(world(), building) <= 0) fail(fmt::format("the railway has no building {}", building));
  if (stage < 0 || stage >= get_cnt_stages(world(), building)) {
    fail(fmt::format("building {} of the railway has no stage {}: it has {}", building, stage,
                     get_cnt_stages(world(), building)));
  }
  // In a building of 5 stages, a room that follows the station clip passes this check for stages 0
  // to 3 but not for 4.
  if (follows_station_clip(room) && stage == get_cnt_stages(world(), building) - 1) {
    fail(fmt::format("stage {} is the last of building {}: its station clip ends the chain, and no {} follows it",
                     stage, building, room.name));
  }
  if (!railway_stage_plays(world(), room, building, stage)) {
    std::vector<std::string_view> played;
    for (const RoomId there : railway_stage_rooms(world(), building, stage)) played.push_back(there.name);
    fail(fmt::format("building {} stage {} of the railway plays {}, not {}", building, stage, fmt::join(played, ", "),
                     room.name));
  }
  const RoomId entered = *world().room_named(room.name);
  enter([&](World& game) { backstage::enter_railway(game, entered, building, stage); });
  arrive(room);
}

void Driver::go_to_island(RoomId room, int island, int stage) {
  if (island < 0 || island >= std::ssize(island_size))
    fail(fmt::format("the island campaign has no island {}", island));
  if (stage < 0 || stage >= island_size.at(island)) {
    fail(fmt::format("island {} has no stage {}: it has {}", island, stage, island_size.at(island)));
  }
  // The two puzzle rooms are told apart by the number of boats that the stage assembles. Other
  // rooms are not checked against the stage here.
  const bool puzzle = room == island_rm_gm_puzzle || room == island_rm_gm_double_puzzle;
  const bool two_boats = island_has_double_puzzle(world(), island, stage);
  if (puzzle && two_boats != (room == island_rm_gm_double_puzzle)) {
    fail(fmt::format("island {} stage {} assembles {}: its puzzle is {}", island, stage,
                     two_boats ? "two boats" : "one boat",
                     two_boats ? island_rm_gm_double_puzzle.name : island_rm_gm_puzzle.name));
  }
  const RoomId entered = *world().room_named(room.name);
  enter([&](World& game) { backstage::enter_island(game, entered, island, stage); });
  arrive(room);
}

void Driver::go_to(RoomId room, std::string_view vehicle) {
  require_room(room);
  if (is_island_room(room)) {
    for (int island = 0; island < std::ssize(island_size); ++island) {
      for (int stage = 0; stage < island_size.at(island); ++stage) {
        const bool puzzle = room == island_rm_gm_puzzle || room == island_rm_gm_double_puzzle;
        // A stage with the right vehicle but the other puzzle is passed over, since `go_to_island`
        // would refuse it.
        const bool fits =
            !puzzle || island_has_double_puzzle(world(), island, stage) == (room == island_rm_gm_double_puzzle);
        if (fits && island_get_trans_name(world(), island, stage) == vehicle) return go_to_island(room, island, stage);
      }
    }
    fail(fmt::format("no stage of the island plays {} with {}", room.name, vehicle));
  }
  if (!is_railway_room(room)) fail(fmt::format("{} takes no railway vehicle", room.name));
  const auto stage = find_railway_stage(world(), room, vehicle);
  if (!stage) fail(fmt::format("no stage of the railway plays {} with {}", room.name, vehicle));
  // Goes through the overload with building and stage, so that its checks apply here too.
  go_to(room, stage->first, stage->second);
}

void Driver::go_to_race(std::optional<int> level) {
  enter([&](World& game) {
    // The level is set just before the race is entered; with none given, it is left as it stands.
    if (level) backstage::set_race_level(game, *level);
    backstage::enter(game, rm_race, std::nullopt);
  });
  arrive(rm_race);
}

void Driver::visit(RoomId room, int max) {
  require_room(room);
  // The waits in here pass the same `max`, but start no earlier than the journey, so the outer
  // deadline holds. All steps together get `max` frames, and the complaint names the room.
  within(max, room.name, [&] {
    wait_until([this] { return settled(); }, max);
    players::visit(*this, *world().room_named(room.name));
    lift_all();
    until(room, max);
  });
}

void Driver::play(int max) {
  within(max, "the end of the game", [&] {
    wait_until([this] { return settled(); }, max);
    const auto taught = taught_.find(world().room().id);
    const std::function<void(Driver&)> player =
        taught != taught_.end() ? taught->second : std::function<void(Driver&)>(players::player_of(room()));
    // An empty player, whether taught or from the table, means that this room has nothing to win.
    if (!player) fail("there is no game to win here");
    // The router's choice and the count of rooms are both taken before the player starts, since
    // winning may change the room while the player is still running.
    const std::optional<RoomId> chosen = backstage::railway_next(world());
    const std::string_view router = is_island_room(world().room().id) ? "island's" : "railway's";
    const int entries = count(Happening::Type::room);
    player(*this);
    lift_all();
    // Being settled is not enough, as the game just won may still be on show: a further room must
    // have begun.
    wait_until([&] { return settled() && count(Happening::Type::room) > entries; }, max);
    if (chosen && !in_room(*chosen)) {
      fail(fmt::format("the game went on to {}, but the {} router chose {}", room(), router, chosen->name));
    }
  });
}

// Replaces an earlier player for the room. It belongs to the driver, so it outlasts a restart of
// the game.
void Driver::teach(RoomId room, std::function<void(Driver&)> player) { taught_[room] = std::move(player); }

void Driver::go_home(int max) {
  within(max, "the town", [&] { players::go_home(*this); });
}

void Driver::monkey(int frames) {
  // Each call begins with no touches of its own, but the generator carries on, so a second call
  // does not repeat the first.
  Monkey monkey(monkey_random_, platform().input);
  for (int left = frames; left > 0; --left) {
    // The question about quitting comes first, even in the last frame, because `back_out` lifts
    // the fingers as well. Otherwise the last frame is kept for letting go: of 100 frames, 99 are
    // for fidgeting.
    if (backstage::asks_to_quit(world())) {
      monkey.back_out();
    } else if (left <= Monkey::frames_to_let_go) {
      monkey.let_go();
    } else {
      monkey.fidget();
    }
    step();
  }
}

void Driver::put(std::string_view file, std::string_view key, std::string_view json_text) {
  if (running()) fail("a save file can only be changed before the game starts");
  if (const WriteResult written = put_save_json(platform().saves, file, key, json_text); !written) fail(written.error);
}

nlohmann::json Driver::get(std::string_view file) {
  const auto text = get_save_json(platform().saves, file);
  if (!text) fail(fmt::format("the save file {} is missing or damaged", file));
  return parse_json(*text);
}

void Driver::stop() {
  // The world goes first, since it was built on the platform that is restarted next.
  world_.reset();
  host_.restart();
}

void Driver::restart() {
  stop();
  world();
}

Image Driver::screen() {
  if (rendering_ == Rendering::never) fail("a picture needs a driver that renders");
  // A new world has drawn nothing to read yet. This is the world's own count, as `Driver::frame`
  // does not go back to 0 on a restart.
  if (world().frame() == 0) step();
  return world().graphics().read_screen();
}

void Driver::shot(const std::filesystem::path& png) {
  const std::string bytes = encode_png(screen());
  std::ofstream file(png, std::ios::binary);
  // Flushing inside the test brings a late write error to light here; the stream's destructor
  // would swallow it. A file that could not be opened fails the same test.
  if (!file.write(bytes.data(), std::ssize(bytes)).flush()) fail(fmt::format("cannot write {}", png.string()));
}

// Hashes everything afresh, the save files on disk included, so `hash()` costs as much as the full
// statistics.
GameStats Driver::stats() {
  World& game = world();
  return {game.count<Instance>(), game.mixer().stream_count(), game.graphics().counts(), game.camera, hash_of(game)};
}

int Driver::count(Happening::Type type, std::string_view name) const {
  return static_cast<int>(std::ranges::count_if(happenings(), [&](const Happening& happening) {
    return happening.type == type && (name.empty() || happening.name == name);
  }));
}

// Compares whole lines, so one asset that failed for two reasons is listed twice. The order is
// that of first occurrence.
std::vector<std::string> Driver::complaints(Happening::Type type) const {
  std::vector<std::string> lines;
  for (const Happening& happening : happenings()) {
    if (happening.type != type) continue;
    std::string line = fmt::format("{}: {}", happening.name, happening.value);
    if (std::ranges::find(lines, line) == lines.end()) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace wf
