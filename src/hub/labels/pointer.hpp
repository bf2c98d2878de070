#pragma once

#include "hub/labels/label.hpp"

namespace wf::hub {

/// An arrow at the edge of the screen, towards a label that is out of sight. A tap on it glides there.
class obj_main_menu_event_pointer final : public MapButton {
 public:
  explicit obj_main_menu_event_pointer(Ref<Label> parent) : parent(std::move(parent)) {}

  const Ref<Label> parent;

  /// Goes to the edge of the screen, or hides while its label is in sight.
  void follow_label();

 private:
  void on_create() override;
  void on_draw(Canvas& canvas) override;
  bool takes_taps() const override;
  void on_tap() override;

  void stand_at_edge(Vec2 to_label);

  Sprite overlay;
};

void add_pointer_to(Label& label);
/// Puts every arrow in its place for this frame, once the camera has moved.
void place_pointers(World& world);

}  // namespace wf::hub
