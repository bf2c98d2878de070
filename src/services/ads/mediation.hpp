#pragma once

#include "core/endings/interstitials.hpp"
#include "platform/services/ad_service.hpp"

namespace wf {

/// The game's only link to the ad service: it keeps a banner in the right corner of the rooms that have one, and an
/// interstitial ready for the gates. The banner's size is in `BannerArea`.
class mediation final : public Interstitials {
 public:
  /// It is removed a while later, unless it is shown again.
  void hide_banner();
  void show_rewarded();

  bool first_wait_over() const override;
  void load_soon() override;
  void show_interstitial(Callback on_end) override;
  void give_up_interstitial() override { end_wait(); }

 private:
  void on_create() override;
  void on_room_start() override;
  void on_room_end() override;

  AdService& service() const;
  void hear(const AdReport& report);
  void hear_of_banner(AdReport::Kind news);
  void hear_of_interstitial(AdReport::Kind news);

  void measure_banner();
  void place_banner();
  void set_banner_position(RoomId room);
  void remove_banner();

  void count_second();
  void load_interstitial();
  /// Resumes the sound if someone is still waiting, and gives their callback.
  Callback end_wait();

  int first_inter_cntr = 0;  // seconds
  int inter_count = 0;
  int reward_count = 0;
  std::optional<Callback> waiting;

  Timer banner_request{this, [this] { service().add_banner(); }};
  Timer banner_placing{this, &mediation::place_banner};
  Timer banner_removal{this, &mediation::remove_banner};
  Timer interstitial_request{this, &mediation::load_interstitial};
  Timer interstitial_gap{this, [this] { time_inter = true; }};
  Timer second{this, &mediation::count_second};
};

}  // namespace wf
