#pragma once

#include <array>
#include <vector>

#include "hub/labels/numeral.hpp"
#include "hub/map/map_button.hpp"

namespace wf::hub {

inline constexpr int area_count = 3;
inline constexpr std::array<int, area_count> unlock_prices{10, 50, 250};

/// The padlock on the border of the next closed area. It also draws the clouds and the grey buildings beyond it, and
/// the padlocks after it. Paying blows the clouds away and moves it on.
class obj_main_menu_locker final : public MapButton {
 public:
  static constexpr double usual_depth = -10100;

  bool press = false;  ///< it has been touched in this visit

  int price() const { return unlock_prices.at(static_cast<std::size_t>(cur_unlock_stage)); }
  /// From the payment until it stands at the next border.
  bool unlocking() const;

 private:
  struct Cover {
    Sprite picture;
    Vec2 pos;
  };
  struct Area {
    Vec2 padlock;
    std::vector<Cover> clouds;
    std::vector<Cover> buildings;
    Numeral price{fnt_locker_price};
  };

  void on_create() override;
  void on_press() override;
  bool takes_taps() const override { return !unlocking(); }
  void on_tap() override;
  void on_action() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  void cover_areas();
  void offer(int area);
  void show_hint();
  void draw_padlock(Canvas& canvas, const Area& area, bool on_offer) const;

  std::vector<Area> closed_areas;  // the first is on offer
  int cur_unlock_stage = 0;
  double unlock_progress = 0;  // how far the unlocking has come, from 0 to 1
  Timer hint{this, &obj_main_menu_locker::show_hint};
};

}  // namespace wf::hub
