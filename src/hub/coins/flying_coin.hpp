#pragma once

#include "core/game_object.hpp"

namespace wf::hub {

/// Carries an amount to or from the counter, so that the number changes where the child is looking.
class obj_main_menu_coin final : public GameObject {
 public:
  struct Flight {
    Ref<Instance> tar_obj;
    Vec2 offset;   ///< from the target's position, at its scale
    double value;  ///< added to the shown count
    int delay;
    bool update_in_start;  ///< it counts as it sets off, not as it lands
  };

  explicit obj_main_menu_coin(Flight flight) : flight(std::move(flight)) {}

 private:
  void on_create() override;
  void on_step() override;
  void on_destroy() override;

  void count(std::string_view sound) const;

  Flight flight;
  double way_left = 1;
};

/// Five coins bring the counter all that it does not show yet.
void fly_reward(World& world, Vec2 from);
/// Three coins take the price from the counter to what is being bought, `gap` frames apart.
void fly_payment(Instance& seller, int price, int gap);

}  // namespace wf::hub
