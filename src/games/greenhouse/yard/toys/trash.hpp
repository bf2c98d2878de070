#pragma once

#include "games/greenhouse/yard/carried.hpp"

namespace wf::greenhouse {

/// A tap opens or closes it. While it is open it swallows apples and letters, one at a time.
class obj_trash final : public obj_interactive {
 public:
  obj_trash() : obj_interactive("gh_trash_can", "gh_objects_litter") {}
  bool on_action(obj_interactive_drag& item) override;

 private:
  void on_animation_end() override;

  Ref<obj_interactive_drag> element;
  OwnedSprite element_picture;
};

}  // namespace wf::greenhouse
