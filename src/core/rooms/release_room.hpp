#pragma once

#include "core/game_object.hpp"

namespace wf {

/// Carries a change through the release room, where the old room's art is freed behind a still of its last frame.
class RoomReleaser final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_free_res";
  RoomReleaser(RoomId target, Transition type) : rmm(target), type(type) {}

  /// True until it has asked for its target.
  bool pending() const { return !sent_on; }

 private:
  void on_create() override;
  void on_room_start() override;
  void on_draw(Canvas& canvas) override;
  void go_on();

  RoomId rmm;
  Transition type;
  OwnedSprite last_frame;
  bool sent_on = false;
  Timer stay{this, &RoomReleaser::go_on};
};

}  // namespace wf
