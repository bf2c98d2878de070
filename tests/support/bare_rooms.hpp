#pragma once

#include "interface/language/language_buttons.hpp"
#include "interface/pause/pause_button.hpp"
#include "support/gameplay.hpp"

namespace wf {

/// Any game room would do; this one loads no background.
inline constexpr RoomId bare_room = rm_game_stock;

/// The real start-up, but the town has only its flag and one game only its pause button: room for a test's own things.
inline void start_with_bare_rooms(World& world) {
  start_game(world);
  world.add_room({.id = rm_main_menu, .enter = add_language_button});
  world.add_room({.id = bare_room, .enter = add_pause_button});
}

/// Such a game, standing in one of its rooms.
class BareGame : public Driver {
 public:
  explicit BareGame(RoomId room = bare_room, Launch launch = {}, Rendering rendering = Rendering::never)
      : Driver(std::move(launch), rendering, start_with_bare_rooms) {
    until(room == rm_langSel && device().language_code != "en" ? room : rm_main_menu);
    if (!in_room(room)) go_to(room);
  }
  ~BareGame() { expect_clean(*this); }

  /// Taps a button and waits out its squeeze.
  void press(const Ref<Instance>& button) {
    tap(button->box().centre());
    wait(8);
  }
  template <class Button>
  void press() {
    press(world().find<Button>());
  }
};

/// Owns a test's callbacks, and notes in which frame each came.
class Witness : public Instance {
 public:
  using Note = std::pair<std::string, std::int64_t>;

  Callback note(std::string what) {
    return {this, [this, what = std::move(what)] { notes.emplace_back(what, world().frame() - since); }};
  }

  std::vector<Note> notes;

 private:
  void on_create() override { since = world().frame(); }

  std::int64_t since = 0;
};

}  // namespace wf
