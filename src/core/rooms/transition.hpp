#pragma once

#include "core/game_object.hpp"

namespace wf {

/// Blends the last picture of the old room into the live frames of the new one.
class obj_swap_room final : public GameObject {
 public:
  explicit obj_swap_room(Transition type) : type(type) {}

 private:
  void on_create() override;
  void on_present(Canvas& canvas, const Sprite& frame) override;
  void draw_slide(Canvas& canvas, const Sprite& frame, const Rect& picture) const;

  Transition type;
  OwnedSprite old_frame;
  double progress = 0;
};

}  // namespace wf
