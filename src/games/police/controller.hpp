#pragma once

#include <deque>
#include <string>

#include "engine/graphics/particles.hpp"
#include "games/police/race.hpp"
#include "games/police/road/height.hpp"
#include "games/police/sounds.hpp"

namespace wf::police {

class ProgressBar;
class RepairButton;

/// The pieces that wait to be laid on the road, one a frame.
enum class Piece { ground, bridge, tonnel, platform, police_station };

/// Runs one police race: it loads the race's art and sounds, lays the endless road ahead of the camera and decides
/// what comes along it, and holds what every other piece of the race reads. The car ends the race, at the station.
class RaceController final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_race_control";

  // The camera, as it stood at the end of the last frame.
  double cam_x = 0;
  double cam_y = 0;
  double cam_w = 0;
  double cam_h = 0;

  bool to_house = false;     ///< the level is won: nothing more comes but the station
  bool pause = false;        ///< a help pause holds: the car and the robbers stand still
  bool in_tonel = false;     ///< the car is on the lower road of a tunnel
  bool on_platform = false;  ///< the car is up on a platform section
  int create_robber = 0;     ///< robbers asked for and not yet placed
  int need_escape = 0;       ///< escape hatches asked for by robbers and not yet placed
  bool bankomat = true;      ///< the next robber starts at a cash machine
  bool first_rob = false;    ///< one more robber may come although the level is won
  double robber_scale = 1;

  // How often the child has used each kind of helped thing in this race.
  int tramp_help_cnt = 0;
  int flash_help_cnt = 0;
  int platform_flash_help_cnt = 0;
  int byaka_help_cnt = 0;
  int repair_help_cnt = 0;
  int tonel_help_cnt = 0;

  bool debug = false;  ///< the desktop build draws physics shapes while this is on; nothing sets it
  Particles race_byaka_ps;

  // The road.
  std::uint64_t seed = 0;
  int wc = 2;  ///< columns in a segment
  std::int64_t gx = 0;
  RoadShape shape;
  double rv = 0;  ///< the height of the road's right end
  double start_x = 0;
  int count_ground = 0;  ///< the next segment place
  int free_ground = 0;   ///< the budget of places to lay ahead
  std::deque<Piece> create_queue;
  int bridge_len = 3;
  int tonel_size = 20;
  int tonel_left = 0;

  // The schedule: counters that count pieces laid.
  int bridge_counter = 20;
  int tonel_counter = 30;
  int platform_counter = 50;
  int robber_create_counter = 0;
  bool create_flash = false;
  int flash_create_counter = 10;
  bool create_samokat = false;
  int samokat_create_counter = 0;
  bool create_tramp = false;
  int tramp_create_counter = 0;
  int create_byaka = 0;
  int byaka_create_counter = 1;
  int create_fence = 0;
  int fence_create_counter = 9;

  // The race's pictures.
  Sprite spr_road, spr_robber, spr_flash, spr_repair, spr_circle;
  Sprite spr_bridge_corner, spr_bridge_1, spr_bridge_2, spr_ground_corner;
  Sprite spr_tonel_wall, spr_tonel_corner, spr_tonel_sign, spr_luke_0, spr_luke_1, spr_luke_2, spr_tonel_gear;
  Sprite spr_platform_0, spr_platform_1, spr_platform_2, spr_platform_3;
  Sprite spr_particle_smoke, spr_particle_flare, spr_particle_cloud, spr_particle_star;

  RaceSounds sounds;
  PhysicsWorld physics;

  RaceController();

  /// One more robber, unless the level is won or four are about already.
  void robber_request();
  /// The level's catches are complete: the station is laid ahead and nothing else comes.
  void scr_create_p_station();

  // Laying the road.
  Ref<Segment> lay_plain_segment();
  void lay_bridge();
  void lay_tonnel_piece();
  void lay_platform();
  void lay_police_station();
  /// A flat segment at the next place, at that height.
  Ref<Segment> lay_flat(double height, double at_depth = depths::road);
  double next_free_x(int ahead = 0) const { return start_x + segment_width * (count_ground + ahead); }
  double height_at(std::int64_t column) const { return road_height_at(column, seed, shape); }

  // Putting things on a segment.
  void scr_create_robber(const Ref<Segment>& segment);
  void scr_create_escape(const Ref<Segment>& segment);
  void scr_create_samokat(const Ref<Segment>& segment);
  void scr_create_byaka(const Ref<Segment>& segment, std::optional<std::string> type = {}, bool settled = false);
  void scr_create_tramp(const Ref<Segment>& segment);

  Ref<ProgressBar> progress() const { return progress_; }
  Ref<PoliceCar> car() const { return car_; }
  /// The level of the race: the progress bar's.
  int level() const;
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
  void load_pictures();
  void start();
  void restart();
  void clear();
  void lay_ahead();
  void run_schedule();
  void spawn_on(const Ref<Segment>& segment, const Ref<Segment>& slope, bool in_tunnel_slot);
  void lay_tutorial_road();
  int junk_interval(int low, int high, int most);

  Ref<PoliceCar> car_;
  Ref<ProgressBar> progress_;
  int road_check_counter = 10;
  bool started_ = false;
  Timer until_start{this, &RaceController::start};
};

template <class Base>
RaceController& RaceObject<Base>::race() const {
  return *race_;
}

template <class Base>
Ref<PoliceCar> RaceObject<Base>::car() const {
  return race_ ? race_->car() : nullptr;
}

template <class Base>
PhysicsWorld& RaceObject<Base>::physics() const {
  return race_->physics;
}

}  // namespace wf::police
