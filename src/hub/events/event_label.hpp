#pragma once

#include "hub/events/map_events.hpp"
#include "hub/labels/label.hpp"

namespace wf::hub {

/// Stands where something has happened, and leads to its game. One that has yet to be bought is a padlock.
class obj_main_menu_event_label final : public Label {
 public:
  obj_main_menu_event_label(int event_ind, const MapEvent& event);

  const int event_ind;
  const EventType type;

  /// What is still to be paid for it: 0 once it is bought.
  int price() const;

 private:
  void on_create() override;
  bool takes_taps() const override { return !rewarding(); }
  void on_tap() override;
  void on_action() override;
  void on_reward_end() override { destroy(); }
  void on_draw(Canvas& canvas) override;

  void buy();

  std::optional<Purchase> purchase;
  std::optional<Numeral> price_tag;
};

}  // namespace wf::hub
