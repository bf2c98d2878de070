#pragma once

#include "core/game_object.hpp"
#include "platform/services/ad_service.hpp"

namespace wf {

/// The ad service may ask for a grown-up's age, once in a run.
struct AgeRequest {
  enum class State { not_requested, requested, shown };
  State show_age_window = State::not_requested;
};

/// For the town's room code, before it builds anything: when the age is wanted, goes to the age gate and gives true.
bool redirect_to_age_gate(World& world);

/// Listens to the ad service's consent flow.
class ConsentListener final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_age_input_controller";

 private:
  void on_create() override;
  void hear(const AdReport& report);
  void report_consent_once();
};

}  // namespace wf
