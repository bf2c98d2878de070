#pragma once

#include "hub/labels/label.hpp"
#include "hub/map/service.hpp"

namespace wf::hub {

/// How many areas must have been bought for each place to open.
inline constexpr int building_site_stage = 1;
constexpr int unlock_stage_of(Service service) { return service == Service::wash ? 2 : service == Service::repair; }

/// The label of a place that is always there: a service or the building site.
class obj_main_menu_zone_label : public Label {
 public:
  using Label::Label;

 protected:
  bool takes_taps() const override { return visible && !rewarding(); }
  void on_tap() override;
};

/// Shows while a car waits at the front of a service's queue. A tap calls the car in.
class obj_main_menu_service_label final : public obj_main_menu_zone_label {
 public:
  obj_main_menu_service_label(Service type, std::string_view subject);

  const Service type;

 private:
  void on_step() override;
  bool takes_taps() const override { return obj_main_menu_zone_label::takes_taps() && !destroying; }
  void on_action() override;
  void on_reward_end() override;

  bool has_customer() const;

  bool destroying = false;
};

/// Opens the green house's site: red while there is building to do, green once it stands.
class obj_main_menu_site_label final : public obj_main_menu_zone_label {
 public:
  obj_main_menu_site_label();

 private:
  void on_create() override;
  void on_step() override;
  void on_action() override;
  void on_reward_end() override {}
};

void make_zone_labels(World& world);
/// Empty once it has faded away behind a called car.
Ref<obj_main_menu_service_label> label_of(World& world, Service service);

}  // namespace wf::hub
