#pragma once

#include "engine/world/world.hpp"

namespace wf {

/// The train driver's hint: a hand that fades in, presses, slides straight to its end point pulling something along
/// sideways, lets go and fades out. Whenever it goes, for whatever reason, it calls back.
class obj_helper_dnd final : public Instance {
 public:
  Vec2 end;
  Ref<Instance> target_obj;  ///< keeps the hand's x while the hand slides; its y is left alone
  Callback on_gone;
  bool anim_start = false;  ///< it has faded in
  bool anim_end = false;    ///< it has let go, and is fading out

  /// Takes the hand away at once.
  void dismiss() { destroy(); }

 private:
  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_destroy() override { on_gone(); }
  void pull_target();
  void slide();
  void let_go();

  Timer until_slide{this, &obj_helper_dnd::slide};
};

/// Shows such a hand from `from` to `to`.
Ref<obj_helper_dnd> hand_dnd(World& world, Vec2 from, Vec2 to, Ref<Instance> target, Callback on_gone, double depth);

}  // namespace wf
