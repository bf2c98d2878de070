#pragma once

#include <optional>

#include "core/game_object.hpp"

namespace wf {

/// The base of everything that the child can touch. It is hit in the box of its mask, or else of its picture, visible
/// or not. It has no handler that a kind must call.
class mtObj : public GameObject {
 public:
  bool mt_enable = true;              ///< a disabled object sees nothing, and blocks nothing
  bool mt_prec = false;               ///< hit by its exact shape
  bool mt_global = false;             ///< also hears every finger that goes down or up, wherever it is
  bool mt_over = false;               ///< the finger that holds it is over it
  bool md = false;                    ///< raised by a kind while it is being dragged
  std::optional<int> mt_devId_p;      ///< the finger that holds it
  std::optional<int> mt_globalDevId;  ///< the last finger that went down, when `mt_global`
  Vec2 mt_mouse;                      ///< where its finger is in the room
  Vec2 mt_mouse_prev;

  bool hit_by(Vec2 point) const { return mt_prec ? shape().contains(point) : box_contains(point); }

  // The events, as a hint hand or the pause screen sends them: no field changes.
  void send_press() { on_press(); }
  void send_click() { on_click(); }
  void send_release() { on_release(); }

 protected:
  /// A finger went down on it, and on nothing in front of it.
  virtual void on_press() {}
  /// Its finger went up while over it. `on_release` follows.
  virtual void on_click() {}
  /// Its finger went up, anywhere; with `mt_global`, any finger. Also sent to everyone when the pause ends.
  virtual void on_release() {}
  /// With `mt_global`: a finger went down, anywhere.
  virtual void on_global_press() {}

 private:
  friend class obj_mtPool;
};

/// Something that follows the finger that holds it. A kind that replaces one of these handlers calls it too.
class obj_drag : public mtObj {
 public:
  Vec2 md_offset;  ///< from the finger to its position

 protected:
  void on_press() override {
    md = true;
    md_offset = pos - mt_mouse;
  }
  void on_step() override {
    if (md) pos = mt_mouse + md_offset;
  }
  void on_release() override { md = false; }
};

}  // namespace wf
