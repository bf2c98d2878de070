#pragma once

#include "core/touch/touchable.hpp"

namespace wf::city_games {

/// Something that the child carries to its place, and that flies home when it is dropped anywhere else.
class Piece : public obj_drag {
 public:
  /// While it is dragged it stays on screen, and clear of the banner in that corner.
  explicit Piece(BannerCorner banner) : banner(banner) {}

  bool at_home() const { return pos == start_pos(); }
  /// The further it has to go, the faster.
  void fly_home();

 protected:
  /// Takes it out of any flight.
  void on_press() override;
  void on_step() override;
  virtual void on_back_home() {}

  /// Flies home with the sound of a miss, unless it never left.
  void miss();

 private:
  BannerCorner banner;
};

}  // namespace wf::city_games
