#pragma once

#include <optional>

#include "games/police/parts.hpp"
#include "games/police/road/builder.hpp"

namespace wf::police {

/// Runs one police race: it owns the race's parts, starts the race and lays the road ahead of the camera while the
/// race goes on. The car ends the race, at the station.
class RaceController final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_race_control";

  RaceParts& parts() { return parts_; }
  const RaceParts& parts() const { return parts_; }
  /// Empty until the race's room has made it.
  RoadBuilder& road() { return *road_; }
  bool started() const { return started_; }

 private:
  void on_create() override;
  void on_destroy() override;
  void on_room_end() override;
  void on_key(Key key) override;
  void on_step() override;
  void on_end_step() override;
  void on_draw(Canvas& canvas) override;

  void reset();
  void start();
  void restart();
  void clear();
  void lay_tutorial_road();

  RaceParts parts_;
  std::optional<RoadBuilder> road_;
  int road_check_counter = 10;
  bool started_ = false;
  Timer until_start{this, &RaceController::start};
};

}  // namespace wf::police
