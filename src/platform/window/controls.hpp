#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/device/device.hpp"
#include "platform/input/input.hpp"

union SDL_Event;

namespace wf {

/// The game's picture, shown in the middle of the window and as large as fits.
struct Letterbox {
  PixelSize window;  ///< in the units in which the mouse is reported
  PixelSize frame;

  /// The place on the picture of a point given from 0 to 1 across the window. The bars belong to the nearest edge.
  PicturePoint on_picture(double x, double y) const;
};

/// Turns the window's events into touches and keys.
class Controls {
 public:
  explicit Controls(Input& input) : input_(input) {}

  void handle(const SDL_Event& event, const Letterbox& box);
  void release_all();

 private:
  /// The number that the system gave a finger.
  using Pointer = std::int64_t;
  static constexpr Pointer mouse = INT64_MIN;

  void handle_finger(const SDL_Event& event, const Letterbox& box);
  void handle_mouse_button(const SDL_Event& event, const Letterbox& box);
  void set_key(std::optional<Key> key, bool down);
  std::optional<int> slot_of(std::optional<Pointer> pointer) const;

  Input& input_;
  std::array<std::optional<Pointer>, touch_slots> slots_{};
};

}  // namespace wf
