#pragma once

#include <optional>
#include <string_view>

#include "interface/buttons/button.hpp"

namespace wf::hub {

/// Whether a finger has stayed near enough to where it was to be tapping, not dragging.
inline bool within_tap(Vec2 a, Vec2 b) { return Rect::around(a, both(10)).contains(b); }

/// A button on the map. The map is dragged by whatever lies on it, so this one answers a whole tap, never a press.
class MapButton : public obj_btn {
 public:
  MapButton() { btn_auto_align = false; }

  /// The finger that is on it has begun to drag the map.
  void forget_press() { pressed_at.reset(); }

 protected:
  virtual bool takes_taps() const = 0;
  virtual void on_tap() = 0;

  /// Squeezes it by `step` a frame, with the other buttons disabled; `on_action` follows.
  void bounce(std::string_view sound, double step);
  /// Out of reach, it lets touches through to what is behind it.
  void set_in_reach(bool in_reach) { mask = in_reach ? std::nullopt : std::optional(Mask{}); }

  void on_press() override;

 private:
  void on_click() override;
  void on_release() override { forget_press(); }

  bool listening() const { return takes_taps() && !pulsing() && !gates_showing(world()); }

  std::optional<Vec2> pressed_at;
};

}  // namespace wf::hub
