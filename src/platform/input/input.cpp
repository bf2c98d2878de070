/*
 * Turns touches and keys that arrive at any time into one steady state for each frame. The calls
 * for down, move and up only queue events; begin_frame takes them off the queues and sets what the
 * game reads until the next begin_frame. Each finger has a queue of its own, while the keys share
 * one, which keeps their order among each other.
 */
#include "platform/input/input.hpp"

#include <algorithm>

namespace wf {
namespace {

constexpr std::size_t index_of(Key key) { return static_cast<std::size_t>(key); }

// clang-format off
constexpr auto key_names = std::to_array<std::string_view>({
  "back", "tab", "enter", "escape", "space", "delete", "insert", "home", "end", "page_up", "page_down",
  "left", "right", "up", "down", "shift", "control", "alt", "plus", "minus", "comma", "period",
  "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
  "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
  "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
  "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
  "mouse_right", "mouse_middle", "wheel_up", "wheel_down",
  "kp_0", "kp_1", "kp_2", "kp_3", "kp_4", "kp_5", "kp_6", "kp_7", "kp_8", "kp_9", "kp_multiply", "kp_decimal"});
// clang-format on
static_assert(key_names.size() == index_of(Key::count));

}  // namespace

std::optional<Key> key_named(std::string_view name) {
  // A name's place in the table is the key's value, so the table and the enum must keep the same
  // order; the assertion compares only their lengths.
  const auto* found = std::find(key_names.begin(), key_names.end(), name);
  if (found == key_names.end()) return {};
  return static_cast<Key>(found - key_names.begin());
}

void Input::finger_down(int slot, PicturePoint at) { queue(slot, {Change::down, at}); }
void Input::finger_move(int slot, PicturePoint at) { queue(slot, {Change::move, at}); }
void Input::finger_up(int slot) { queue(slot, {Change::up, {}}); }

void Input::queue(int slot, FingerEvent event) {
  if (slot >= 0 && slot < touch_slots) finger_events_[static_cast<std::size_t>(slot)].push_back(event);
}

void Input::key_down(Key key) {
  if (developer_keys_ || key == Key::back) key_events_.push_back({Change::down, key});
}

// Not filtered as presses are: update_keys skips the release of a key that is not held.
void Input::key_up(Key key) { key_events_.push_back({Change::up, key}); }

void Input::release_all() {
  // These releases queue behind what still waits, so a press not yet shown is seen before it ends.
  for (int slot = 0; slot < touch_slots; ++slot) finger_up(slot);
  for (std::size_t key = 0; key < held_.size(); ++key) key_up(static_cast<Key>(key));
}

bool Input::pressed(Key key) const { return std::find(pressed_.begin(), pressed_.end(), key) != pressed_.end(); }

void Input::begin_frame() {
  for (std::size_t slot = 0; slot < fingers_.size(); ++slot) update_finger(fingers_[slot], finger_events_[slot]);
  update_keys();
}

void Input::update_finger(Finger& finger, std::deque<FingerEvent>& events) {
  // Down at 0.2, a move to 0.5 and up, all before one frame, show a press at 0.2 now and a release
  // at 0.5 in the next frame.
  finger.went_down = finger.went_up = false;
  // The frame stops at a change, so that a press and a release are each seen where they happened.
  while (!events.empty() && !finger.went_down && !finger.went_up) {
    const FingerEvent event = events.front();
    events.pop_front();
    if (event.change == Change::up) {
      // A release without a press reports nothing. The place stays as it was, because an up event
      // carries none.
      finger.went_up = finger.held;
      finger.held = false;
      continue;
    }
    finger.at = event.at;
    if (event.change == Change::down && !finger.held) finger.held = finger.went_down = true;
  }
}

void Input::update_keys() {
  pressed_.clear();
  released_.clear();
  decltype(held_) changed;
  for (; !key_events_.empty(); key_events_.pop_front()) {
    const auto [change, key] = key_events_.front();
    const bool down = change == Change::down;
    if (held_[index_of(key)] == down) continue;
    // A key's second change ends the reading with its event still queued. Later events of other
    // keys wait as well, or they would overtake it.
    if (changed[index_of(key)]) return;
    changed.set(index_of(key));
    held_.set(index_of(key), down);
    (down ? pressed_ : released_).push_back(key);
  }
}

}  // namespace wf
