/*
 * Carries out one line of a driver script. `run_command` takes the first word, finds it in the
 * table of commands, checks the number of words left against that command's usage, and runs the
 * `Call` method that the table points to. The method takes its arguments off the front of the same
 * `Words`, turns them into work for the driver, and writes any results into the answer. A word
 * that does not fit ends in a `DriveError`.
 */
#include "drive/commands.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/art/loading.hpp"
#include "core/progress/switches.hpp"
#include "engine/world/kind.hpp"
#include "platform/number_text.hpp"

namespace wf {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view blanks = " \t\r";

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(blanks);
  // For two blanks, `a b` and a blank, the first letter is at 2 and the last at 4, so 4 + 1 - 2 =
  // 3 characters are kept, as a view into the given text.
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

/// The feature switches that a script may turn on and off, by name.
constexpr std::pair<std::string_view, bool Switches::*> switches[] = {
    {"ad", &Switches::ad},
    {"gc_drag_fail_on", &Switches::gc_drag_fail_on},
    {"vodila_walking", &Switches::walking_driver},
    {"only_moovies_mode", &Switches::clips_only},
    {"enable_interactive_video", &Switches::enable_interactive_video},
    {"driver_enable", &Switches::driver_enable},
    {"welding_visible", &Switches::welding_visible},
};

/// One command at work. Each reads its words in order, and then acts.
struct Call {
  Driver& game;
  Words& words;
  Json& answer;

  void wait() { game.wait(words.count()); }
  void until() {
    const RoomId room{words.word()};
    game.until(room, words.count_or(Driver::usual_wait));
  }
  void down() {
    // Read in a statement of its own: the order in which a call's arguments are evaluated is not
    // fixed, and the slot stands before the point in the line.
    const int slot = words.count();
    game.down(words.point(), slot);
  }
  void move() {
    const int slot = words.count();
    game.move(words.point(), slot);
  }
  void up() { game.up(words.count()); }
  void tap() { game.tap(words.point()); }
  void drag() {
    const Vec2 from = words.point();
    const Vec2 to = words.point();
    game.drag(from, to, words.count());
  }
  void key() {
    const std::string_view name = words.word();
    const auto named = key_named(name);
    if (!named) throw DriveError(fmt::format("there is no key {}", name));
    game.key(*named);
  }
  void go_to() {
    const RoomId room{words.word()};
    if (words.empty()) return game.go_to(room);
    // With a third word, this one is a building and the third is the stage. Alone it is a
    // vehicle's number if it reads as a number, or else a name. `-3` reads as a number, so `count`
    // refuses it and it is not tried as a name.
    const std::string_view first = words.word();
    if (!words.empty()) {
      const int stage = words.count();
      return game.go_to(room, Words(first).count(), stage);
    }
    if (number_in<int>(first)) return game.go_to(room, Words(first).count());
    game.go_to(room, first);
  }
  void visit() {
    const RoomId room{words.word()};
    game.visit(room, words.count_or(Driver::usual_game));
  }
  void play() { game.play(words.count_or(Driver::usual_game)); }
  void home() { game.go_home(words.count_or(Driver::usual_wait)); }
  void monkey() { game.monkey(words.count()); }
  void list() {
    const std::string_view kind = words.word();
    // Set before the search, so a kind with no instances answers with an empty array.
    Json& instances = answer["instances"] = Json::array();
    for (const Instance& it : game.world().all<Instance>()) {
      if (kind != "all" && !is_kind_named(it, kind)) continue;
      const Rect box = it.box();
      Json& found = instances.emplace_back(Json{{"id", it.id()},
                                                {"kind", kind_name(it)},
                                                {"x", it.pos.x},
                                                {"y", it.pos.y},
                                                {"depth", it.depth},
                                                {"visible", it.visible},
                                                {"box", {box.left, box.top, box.right, box.bottom}},
                                                {"scale", {it.scale.x, it.scale.y}},
                                                {"angle", it.angle},
                                                {"sprite", sprite_name(game.world(), it.sprite())}});
      if (it.sprite().is_skeleton()) {
        found["animation"] = it.figure.animation();
        found["frame"] = it.figure.frame;
      }
    }
  }
  void put() {
    const std::string_view file = words.word();
    const std::string_view name = words.word();
    // The value is the rest of the line, blanks and all, because JSON may contain them.
    game.put(file, name, words.rest());
  }
  void get() { answer["value"] = game.get(words.word()); }
  void switch_() {
    const std::string_view name = words.word();
    const auto* found = std::ranges::find(switches, name, &std::pair<std::string_view, bool Switches::*>::first);
    if (found == std::end(switches)) throw DriveError(fmt::format("there is no switch {}", name));
    const std::string_view value = words.word();
    if (value != "0" && value != "1") throw DriveError(fmt::format("a switch is 0 or 1, not {}", value));
    game.world().state<Switches>().*found->second = value == "1";
  }
  void restart() { game.restart(); }
  void shot() { game.shot(words.rest()); }
  void stats() {
    const GameStats now = game.stats();
    answer["instances"] = now.instances;
    answer["sprites"] = now.graphics.sprites;
    answer["surfaces"] = now.graphics.surfaces;
    answer["streams"] = now.streams;
    answer["draw_calls"] = now.graphics.draw_calls;
    answer["texture_bytes"] = now.graphics.texture_bytes;
    answer["view"] = {now.view.left, now.view.top, now.view.width(), now.view.height()};
    // Text and not a number, since many JSON readers hold numbers as doubles, which cannot keep
    // all 64 bits.
    answer["hash"] = fmt::format("{:016x}", now.hash);
  }
};

struct Command {
  std::string_view name;
  std::string_view usage;
  void (Call::*run)();
};

// The usage is both the message and the rule that `fits` checks, so a change to it changes what is
// accepted. It is split at blanks, so a bracketed word must not contain any.
constexpr Command commands[] = {
    {"wait", "N", &Call::wait},
    {"until", "ROOM [MAX]", &Call::until},
    {"down", "S X Y", &Call::down},
    {"move", "S X Y", &Call::move},
    {"up", "S", &Call::up},
    {"tap", "X Y", &Call::tap},
    {"drag", "X Y X2 Y2 FRAMES", &Call::drag},
    {"key", "NAME", &Call::key},
    {"goto", "ROOM [VEHICLE|NAME|B] [S]", &Call::go_to},
    {"visit", "ROOM [MAX]", &Call::visit},
    {"play", "[MAX]", &Call::play},
    {"home", "[MAX]", &Call::home},
    {"monkey", "N", &Call::monkey},
    {"list", "KIND", &Call::list},
    {"put", "FILE KEY JSON...", &Call::put},
    {"get", "FILE", &Call::get},
    {"switch", "NAME 0|1", &Call::switch_},
    {"restart", "", &Call::restart},
    {"shot", "FILE.png...", &Call::shot},
    {"stats", "", &Call::stats},
};

/// Whether there are as many words as the usage asks for. "[X]" may be left out, and "X..." takes all the rest.
bool fits(Words words, std::string_view usage) {
  // `words` is a copy, so counting uses up nothing of the caller's. For `ROOM [MAX]` one word is
  // enough, as the words run out at a bracket; two fit, and a third is left over and fails. `X...`
  // needs at least one word, because running out is checked first.
  for (Words wanted(usage); !wanted.empty();) {
    const std::string_view next = wanted.word();
    if (words.empty()) return next.starts_with('[');
    if (next.ends_with("...")) return true;
    words.word();
  }
  return words.empty();
}

}  // namespace

// The words are views into `line`, which has to outlive them. `left_` is kept trimmed at both
// ends, so whatever remains begins with a word.
Words::Words(std::string_view line) : left_(trimmed(line)) {}

std::string_view Words::word() {
  if (empty()) throw DriveError("a word is missing");
  const std::string_view first = left_.substr(0, left_.find_first_of(blanks));
  left_ = trimmed(left_.substr(first.size()));
  return first;
}

int Words::count() {
  const std::string_view text = word();
  const auto number = number_in<int>(text);
  if (!number || *number < 0) throw DriveError(fmt::format("{} is not a whole number from 0 up", text));
  return *number;
}

double Words::real() {
  const std::string_view text = word();
  const auto number = number_in<double>(text);
  if (!number) throw DriveError(fmt::format("{} is not a number", text));
  return *number;
}

// Braces fix the order of evaluation, left to right, so X is read before Y.
Vec2 Words::point() { return {real(), real()}; }

std::string_view Words::rest() { return std::exchange(left_, {}); }

void run_command(Driver& game, Words& words, Json& answer) {
  const std::string_view name = words.word();
  const auto* command = std::ranges::find(commands, name, &Command::name);
  if (command == std::end(commands)) throw DriveError(fmt::format("there is no command {}", name));
  // Checked before the command runs, so that a wrong number of words changes nothing in the game.
  if (!fits(words, command->usage)) throw DriveError(fmt::format("usage: {} {}", name, command->usage));
  // The result is dropped, so this call is for its effect alone. `put` goes on without it, and so
  // can act before the world is first asked for.
  if (name != "put") game.world();
  Call call{game, words, answer};
  (call.*command->run)();
}

}  // namespace wf
