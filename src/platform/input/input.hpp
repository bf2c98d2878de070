#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

namespace wf {

inline constexpr int touch_slots = 5;

/// `back` is the device's back key and Backspace. All the others are the developer's, the mouse's spare buttons too.
/// The number pad's plus, minus and enter are those of the main keys; its digits are its own.
// clang-format off
enum class Key : std::uint8_t {
  back, tab, enter, escape, space, del, insert, home, end, page_up, page_down, left, right, up, down,
  shift, control, alt, plus, minus, comma, period,
  a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  digit_0, digit_1, digit_2, digit_3, digit_4, digit_5, digit_6, digit_7, digit_8, digit_9,
  f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
  mouse_right, mouse_middle, wheel_up, wheel_down,
  kp_0, kp_1, kp_2, kp_3, kp_4, kp_5, kp_6, kp_7, kp_8, kp_9, kp_multiply, kp_decimal,
  count
};
// clang-format on

/// The key of that name: "back", "tab", "e", "7", "wheel_up".
std::optional<Key> key_named(std::string_view name);

/// A place on the game's picture: (0, 0) is its top-left corner and (1, 1) its bottom-right one.
struct PicturePoint {
  double x = 0;
  double y = 0;
};

/// What one finger does in one frame. Slot 0 is also the mouse, whose place is known while it hovers.
struct Finger {
  PicturePoint at;
  bool held = false;
  bool went_down = false;
  bool went_up = false;
};

/// Gathers touches and keys as they arrive, and shows them to the game one frame at a time.
/// A finger or key changes at most once a frame; what it did besides is shown in the following frames.
class Input {
 public:
  /// Without the developer's keys, only the back key is heard.
  explicit Input(bool developer_keys = true) : developer_keys_(developer_keys) {}

  void finger_down(int slot, PicturePoint at);
  void finger_move(int slot, PicturePoint at);
  void finger_up(int slot);
  void key_down(Key key);
  void key_up(Key key);
  /// Lifts every finger and key, as when the game loses the screen.
  void release_all();

  void begin_frame();
  const Finger& finger(int slot) const { return fingers_.at(static_cast<std::size_t>(slot)); }
  bool held(Key key) const { return held_[static_cast<std::size_t>(key)]; }
  bool pressed(Key key) const;
  /// The keys that went down in this frame.
  const std::vector<Key>& pressed_keys() const { return pressed_; }
  const std::vector<Key>& released_keys() const { return released_; }

 private:
  enum class Change : std::uint8_t { down, move, up };
  struct FingerEvent {
    Change change;
    PicturePoint at;
  };
  struct KeyEvent {
    Change change;
    Key key;
  };

  void queue(int slot, FingerEvent event);
  static void update_finger(Finger& finger, std::deque<FingerEvent>& events);
  void update_keys();

  bool developer_keys_;
  std::array<std::deque<FingerEvent>, touch_slots> finger_events_;
  std::deque<KeyEvent> key_events_;
  std::array<Finger, touch_slots> fingers_{};
  std::bitset<static_cast<std::size_t>(Key::count)> held_;
  std::vector<Key> pressed_;
  std::vector<Key> released_;
};

}  // namespace wf
