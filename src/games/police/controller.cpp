#include "games/police/controller.hpp"

#include "core/helpers/log.hpp"
#include "core/rooms/background.hpp"
#include "core/saves/saves.hpp"
#include "games/police/car/car.hpp"
#include "games/police/car/repair.hpp"
#include "games/police/catching.hpp"
#include "games/police/help.hpp"
#include "games/police/junk.hpp"
#include "games/police/pickups.hpp"
#include "games/police/progress.hpp"
#include "games/police/road/bridge.hpp"
#include "games/police/road/platform.hpp"
#include "games/police/road/segment.hpp"
#include "games/police/road/tunnel.hpp"
#include "games/police/robbers/escape.hpp"
#include "games/police/robbers/robber.hpp"
#include "games/police/scenery.hpp"

namespace wf::police {
namespace {

/// Found by trying: the car reaches its cruise within about two seconds, climbs the steepest hills that the road
/// makes, about 36 degrees, without stalling, and a boosted car clears the platform's 400 px gap.
constexpr PhysicsSettings race_physics{.pixels_per_metre = 32,
                                       .gravity = {0, 0.5},
                                       .frame_rate = 30,
                                       .substeps = 3,
                                       .velocity_iterations = 8,
                                       .position_iterations = 3};

constexpr int most_robbers = 4;
constexpr double camera_above_road = 350;
constexpr double check_interval = 10;
constexpr std::uint64_t tutorial_seed = 1;
constexpr double highest_seed = 99'999'999'999.0;

}  // namespace

/// The cloud of dust that bursting junk leaves, drawn just in front of the junk.
class JunkDust final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_dust";

 private:
  void on_step() override {
    if (!race().pause) race().race_byaka_ps.step(random());
  }
  void on_draw(Canvas& canvas) override { race().race_byaka_ps.draw(canvas); }
};

RaceController::RaceController() : physics(race_physics) {}

void RaceController::on_create() {
  reseed_from_clock(world());
  debug = false;
  reset();
  load_pictures();
  sounds.open(world());
  create<JunkDust>({}, depths::byaka_particles);
  until_start.start(1);
}

void RaceController::reset() {
  cam_x = world().camera.left;
  cam_y = world().camera.top;
  cam_w = world().camera.width();
  cam_h = world().camera.height();
  to_house = pause = in_tonel = on_platform = false;
  create_robber = need_escape = 0;
  bankomat = true;
  first_rob = false;
  robber_scale = 1;
  tramp_help_cnt = flash_help_cnt = platform_flash_help_cnt = byaka_help_cnt = repair_help_cnt = tonel_help_cnt = 0;

  Random& dice = random();
  seed = tutorial(world()) ? tutorial_seed : static_cast<std::uint64_t>(dice.real(0, 1) * (highest_seed + 1));
  wc = 2;
  gx = 0;
  shape = {};
  rv = height_at(0);
  start_x = 0;
  count_ground = 0;
  free_ground = 0;
  create_queue.clear();
  bridge_len = 3;
  tonel_size = 20;
  tonel_left = 0;
  bridge_counter = 20;
  tonel_counter = 30;
  platform_counter = 50;
  robber_create_counter = dice.whole(30, 60);
  create_flash = false;
  flash_create_counter = 10;
  create_samokat = false;
  samokat_create_counter = dice.whole(20, 40);
  create_tramp = false;
  tramp_create_counter = dice.whole(15, 25);
  create_byaka = 0;
  byaka_create_counter = 1;
  create_fence = 0;
  fence_create_counter = 9;
  road_check_counter = 10;
}

void RaceController::load_pictures() {
  const auto picture = [&](std::string_view file, std::string_view name, std::optional<Vec2> origin_share = {}) {
    Sprite loaded = loadSprite(fmt::format("game_policeracing/race/{}", file), name);
    if (origin_share) loaded.set_origin(loaded.size() * *origin_share);
    return loaded;
  };
  constexpr Vec2 top_left{0, 0};
  constexpr Vec2 top_right{1, 0};
  constexpr Vec2 bottom_left{0, 1};
  constexpr Vec2 bottom_right{1, 1};
  constexpr Vec2 left_middle{0, 0.5};
  spr_road = picture("road.png", "pr_road", top_left);
  spr_robber = loadSprite("game_policeracing/race/robber.json", "pr_robber");
  spr_flash = picture("progress/flash.png", "pr_flash");
  spr_repair = picture("progress/repair_btn.png", "pr_progress_repair_btn");
  spr_circle = picture("progress/circle.png", "pr_progress_circle");
  spr_bridge_corner = picture("bridge1/spr_bridge_corner.png", "pr_bridge_corner", left_middle);
  spr_bridge_1 = picture("bridge1/spr_bridge_1.png", "pr_bridge_1", bottom_left);
  spr_bridge_2 = picture("bridge1/spr_bridge_2.png", "pr_bridge_2", bottom_left);
  spr_ground_corner = picture("bridge1/spr_ground_corner.png", "pr_ground_corner", top_left);
  spr_tonel_wall = picture("tonel/spr_tonel_wall.png", "pr_tonel_wall", top_left);
  spr_tonel_corner = picture("tonel/spr_tonel_corner.png", "pr_tonel_corner", bottom_right);
  spr_tonel_sign = picture("tonel/spr_tonel_sign.png", "pr_tonel_sign");
  spr_luke_0 = picture("tonel/spr_luke_0.png", "pr_luke_0", top_right);
  spr_luke_1 = picture("tonel/spr_luke_1.png", "pr_luke_1", top_right);
  spr_luke_2 = picture("tonel/spr_luke_2.png", "pr_luke_2", top_right);
  spr_tonel_gear = picture("tonel/spr_tonel_gear.png", "pr_tonel_gear");
  spr_platform_0 = picture("bridge2/spr_platform_0.png", "pr_platform_0");
  spr_platform_1 = picture("bridge2/spr_platform_1.png", "pr_platform_1");
  spr_platform_2 = picture("bridge2/spr_platform_2.png", "pr_platform_2");
  spr_platform_3 = picture("bridge2/spr_platform_3.png", "pr_platform_3");
  spr_particle_smoke = picture("particles/smoke.png", "pr_particle_smoke");
  spr_particle_flare = picture("particles/flare.png", "pr_particle_flare");
  spr_particle_cloud = picture("particles/cloud.png", "pr_particle_cloud");
  spr_particle_star = picture("particles/star.png", "pr_particle_star");
}

void RaceController::start() {
  started_ = true;
  const double first_height = rv;
  const int behind = static_cast<int>(screen().game_width) / static_cast<int>(segment_width) + 3;
  world().camera = Rect::at({0, first_height - camera_above_road}, world().camera.size());
  cam_x = world().camera.left;
  cam_y = world().camera.top;
  create<Countryside>({}, depths::bg);
  progress_ = create<ProgressBar>({512, 64}, depths::progress);
  car_ = create<PoliceCar>({cam_x - 200, first_height - 100}, depths::car);
  for (int k = -behind; k <= 3; ++k) {
    const auto segment = create<Segment>({segment_width * k, first_height}, depths::road);
    segment->numb = k - 4;
    segment->build();
    if (tutorial(world()) && k >= 2) {
      bankomat = true;
      scr_create_robber(segment);
    }
  }
  start_x = 4 * segment_width;
  bankomat = true;
  create_robber = 1;
  if (tutorial(world())) {
    saves().policeracing_save.store(keys::race_tutorial, false);
    lay_tutorial_road();
  } else {
    for (int i = 0; i < 5; ++i) lay_plain_segment();
  }
}

void RaceController::lay_tutorial_road() {
  struct Step {
    std::function<void(RaceController&)> before;
    int plain = 0;
    int tunnel = 0;
  };
  const std::vector<Step> steps{
      {[](RaceController&) {}, 3},
      {[](RaceController& race) { race.create_flash = true; }, 7},
      {[](RaceController& race) { race.create_robber = 1; }, 2},
      {[](RaceController& race) { race.create_tramp = true; }, 7},
      {[](RaceController& race) { race.create_robber = 1; }, 2},
      {[](RaceController& race) { race.create_byaka += 3; }, 8},
      {[](RaceController& race) { race.create_robber = 1; }, 2},
      {[](RaceController& race) { race.tonel_left = 5; }, 0, 5},
      {[](RaceController&) {}, 5},
  };
  for (const Step& step : steps) {
    step.before(*this);
    for (int i = 0; i < step.plain; ++i) lay_plain_segment();
    for (int i = 0; i < step.tunnel; ++i) lay_tonnel_piece();
  }
}

int RaceController::level() const { return progress_ ? progress_->lvl_cur : 1; }

void RaceController::robber_request() {
  if (to_house || world().count<Robber>() >= most_robbers) {
    create_robber = 0;
    return;
  }
  if (!world().exists<Robber>() && car_) car_->figure.play("idle3");
  ++create_robber;
}

void RaceController::on_key(Key key) {
  switch (key) {
    case Key::shift:
      world().destroy_all<Robber>();
      if (car_) car_->to_house = true;
      scr_create_p_station();
      break;
    case Key::digit_7:
      if (car_) car_->boosted = true;
      break;
    case Key::digit_8:
      if (car_ && car_->repair) {
        car_->repair->take_hit();
        if (car_->repair->brocken_counter >= RepairButton::brocken_max) car_->brocken = true;
      }
      break;
    case Key::digit_9:
      if (progress_) ++progress_->lvl_cur;
      break;
    default: break;
  }
}

void RaceController::on_step() {
  if (!started_) return;
  if (road_check_counter > 0 && --road_check_counter == 0) {
    road_check_counter = static_cast<int>(check_interval);
    for (Segment& segment : world().all<Segment>()) segment.check();
  }
  // Whatever happened to the robbers on the road, a level that is not won always has one more to come: when none is
  // about, none is asked for, and nothing on its way will ask for one.
  const bool bar_full = progress_ && progress_->won;
  const bool one_coming = create_robber > 0 || world().exists<Robber>() || world().exists<CatchStar>() ||
                          world().exists<Helicopter>() || std::ranges::any_of(world().all<Hatch>(), &Hatch::closing);
  if (!to_house && !bar_full && !one_coming) robber_request();
  lay_ahead();
}

void RaceController::lay_ahead() {
  if (free_ground <= 0) return;
  if (create_queue.empty()) {
    lay_plain_segment();
  } else {
    const Piece head = create_queue.front();
    create_queue.pop_front();
    switch (head) {
      case Piece::bridge:
        lay_bridge();
        create_queue.push_front(Piece::ground);
        break;
      case Piece::tonnel:
        lay_tonnel_piece();
        if (tonel_left > 0) create_queue.push_front(Piece::tonnel);
        break;
      case Piece::platform:
        lay_platform();
        create_queue.push_front(Piece::ground);
        break;
      case Piece::police_station: lay_police_station(); break;
      case Piece::ground: lay_plain_segment(); break;
    }
  }
  if (to_house || tutorial(world())) return;
  run_schedule();
}

void RaceController::run_schedule() {
  if (bridge_counter > 0 && --bridge_counter == 0) {
    create_queue.push_back(Piece::bridge);
    bridge_counter = random().whole(20, 40);
  }
  if (tonel_left <= 0 && tonel_counter > 0 && --tonel_counter == 0) {
    create_queue.push_back(Piece::tonnel);
    tonel_left = tonel_size;
    tonel_counter = random().whole(20, 60);
  }
  if (!on_platform && platform_counter > 0 && --platform_counter == 0) {
    create_queue.push_back(Piece::platform);
    platform_counter = random().whole(20, 60);
  }
  if (!to_house && robber_create_counter > 0 && --robber_create_counter == 0) {
    if (world().count<Robber>() < most_robbers) {
      robber_request();
      robber_create_counter = random().whole(30, 60);
    }
  }
  if (!create_flash && flash_create_counter > 0 && --flash_create_counter == 0) {
    create_flash = true;
    flash_create_counter = 15;
  }
  if (samokat_create_counter > 0 && --samokat_create_counter == 0) {
    create_samokat = true;
    samokat_create_counter = random().whole(20, 40);
  }
  if (!to_house && tonel_left <= 0 && tramp_create_counter > 0 && --tramp_create_counter == 0) {
    create_tramp = true;
    tramp_create_counter = random().whole(15, 25);
  }
  if (byaka_create_counter > 0 && --byaka_create_counter == 0) {
    ++create_byaka;
    byaka_create_counter = junk_interval(2, 6, 10);
  }
  if (fence_create_counter > 0 && --fence_create_counter == 0) {
    create_fence = 1;
    fence_create_counter = junk_interval(8, 13, 40);
  }
}

int RaceController::junk_interval(int low, int high, int most) {
  reseed_from_clock(world());
  const int level = progress_ ? progress_->lvl_cur - 1 : 0;
  const int robbers = std::clamp(world().count<Robber>(), 1, 4);
  const double d = (level % 2) * 0.2 / robbers;
  const double lower = std::clamp(low - d, 1.0, static_cast<double>(most));
  const double upper = std::clamp(high - d, 1.0, static_cast<double>(most));
  return random().whole(static_cast<int>(std::floor(lower)), static_cast<int>(std::floor(upper)));
}

Ref<Segment> RaceController::lay_plain_segment() {
  const auto segment = create<Segment>({next_free_x(), rv}, depths::road);
  segment->numb = count_ground;
  std::array<double, Segment::wc> line{};
  for (double& height : line) height = rv = height_at(gx++);
  rv = height_at(gx);
  segment->set_heights(line, rv);
  segment->build();
  ++count_ground;
  --free_ground;
  spawn_on(segment, segment, false);
  return segment;
}

Ref<Segment> RaceController::lay_flat(double height, double at_depth) {
  const auto segment = create<Segment>({next_free_x(), height}, at_depth);
  segment->numb = count_ground;
  segment->build();
  ++count_ground;
  --free_ground;
  return segment;
}

void RaceController::spawn_on(const Ref<Segment>& segment, const Ref<Segment>& slope, bool in_tunnel_slot) {
  bool taken = false;
  const double robber_slope = in_tunnel_slot ? 30 : 50;
  if (create_robber > 0 && slope->flat_enough(robber_slope)) {
    --create_robber;
    scr_create_robber(segment);
    taken = true;
  }
  if (!taken && need_escape > 0 && slope->flat_enough(30)) {
    --need_escape;
    scr_create_escape(segment);
    taken = true;
  }
  if (!to_house && create_flash) {
    create_flash = false;
    create<Flash>(segment->pos, depths::flash);
  }
  if (!taken && create_samokat) {
    create_samokat = false;
    scr_create_samokat(segment);
  }
  if (!in_tunnel_slot && !taken && create_tramp && slope->flat_enough(30)) {
    create_tramp = false;
    scr_create_tramp(segment);
    create_queue.push_front(Piece::ground);
  }
  if (create_byaka > 0) {
    --create_byaka;
    scr_create_byaka(segment);
  }
  if (create_fence > 0) {
    --create_fence;
    scr_create_byaka(segment, "fence", true);
  }
}

void RaceController::scr_create_robber(const Ref<Segment>& segment) {
  if (!segment || (to_house && !bankomat && !first_rob)) return;
  sd(world(), "create new robber");
  const double x = random().whole(static_cast<int>(segment->pos.x) + 40, static_cast<int>(segment->pos.x) + 152);
  const auto robber = create<Robber>({x, segment->pos.y - 50}, depths::robber);
  if (bankomat) {
    bankomat = false;
    robber->bankomat = create<CashMachine>(robber->pos, depths::bankomat);
    robber->play("start", 0);
    robber->first_start = true;
    if (tutorial(world())) robber->tutor_wait = world().count<Robber>() == 2 ? 5 : 0;
    return;
  }
  first_rob = false;
  const auto hatch = create<Hatch>({x, segment->pos.y - 50}, depths::luke);
  hatch->figure.play("hatch_ open2");
  hatch->figure.speed = 0;
  hatch->start = true;
  hatch->robber = robber;
  robber->wait_in(hatch);
}

void RaceController::scr_create_escape(const Ref<Segment>& segment) {
  if (!segment || to_house) return;
  const double x = random().whole(static_cast<int>(segment->pos.x) + 30, static_cast<int>(segment->pos.x) + 162);
  const auto hatch = create<Hatch>({x, segment->nx}, depths::luke);
  for (const auto& robber : robbers_of(world())) {
    if (!robber->escape_ready || robber->has_hatch()) continue;
    robber->luke = hatch;
    robber->state = Robber::State::to_luke;
    hatch->robber = robber;
    hatch->awaiting = true;
    return;
  }
  hatch->destroy();
}

void RaceController::scr_create_samokat(const Ref<Segment>& segment) {
  if (!segment || to_house) return;
  const double x = random().whole(static_cast<int>(segment->pos.x) + 30, static_cast<int>(segment->pos.x) + 162);
  const auto scooter = create<Scooter>({x, segment->pos.y}, depths::samokat);
  // Only a robber that is still behind the scooter can run to it.
  for (const auto& robber : robbers_of(world())) {
    if (robber->state != Robber::State::running || robber->pos.x >= scooter->pos.x) continue;
    robber->state = Robber::State::samokat;
    robber->samokat = scooter;
    scooter->robber = robber;
    return;
  }
}

void RaceController::scr_create_byaka(const Ref<Segment>& segment, std::optional<std::string> type, bool settled) {
  if (!segment || to_house) return;
  if (!type) {
    reseed_from_clock(world());
    type = std::string(random().pick(random_junk));
  }
  const double x = segment->pos.x + random().whole(20, 172);
  const auto item = create<Junk>({x, segment->pos.y - 10}, depths::byaka, *type);
  if (settled || tutorial(world())) item->kick(item->need);
  if (settled) return;
  for (const auto& robber : robbers_of(world())) {
    if (robber->pos.x >= item->pos.x || robber->byaka) continue;
    const double c = 40 - 40 * robber->normal_speed / robber->mspeed;
    if (random().whole(0, 100) >= c) robber->byaka = item;
    return;
  }
}

void RaceController::scr_create_tramp(const Ref<Segment>& segment) {
  if (!segment || to_house) return;
  create<Ramp>(segment->pos + Vec2{segment_width / 2, 0}, depths::tramp);
}

void RaceController::scr_create_p_station() {
  to_house = true;
  create_queue.clear();
  if (tonel_left > 0 && tonel_left < tonel_size) {
    if (tonel_left == tonel_size - 1) {
      tonel_left = 2;
      lay_tonnel_piece();
    } else {
      tonel_left = 1;
    }
    lay_tonnel_piece();
  }
  lay_police_station();
  for (int i = 0; i < 4; ++i) lay_plain_segment();
  first_rob = true;
  create_robber = 1;
  lay_plain_segment();
}

void RaceController::lay_police_station() {
  Ref<Segment> last;
  for (int i = 0; i < 4; ++i) last = lay_flat(rv);
  create<PoliceStation>({last->pos.x - 100, rv}, depths::station);
}

void RaceController::on_end_step() {
  physics.step();
  cam_x = world().camera.left;
  cam_y = world().camera.top;
  cam_w = world().camera.width();
  cam_h = world().camera.height();
  const Vec2 shift{cam_x - screen().view_x, cam_y - screen().view_y};
  if (const auto backdrop = world().find<obj_bg>()) backdrop->pos = world().room().size / 2 + shift;
  if (progress_) progress_->pos = progress_->start + shift;
}

void RaceController::on_draw(Canvas& /*canvas*/) {}

void RaceController::clear() {
  help_remove(world());
  world().destroy_all<Robber>();
  world().destroy_all<Ramp>();
  world().destroy_all<Helicopter>();
  world().destroy_all<Hatch>();
  world().destroy_all<Junk>();
  world().destroy_all<FlyingFragment>();
  world().destroy_all<CashMachine>();
  world().destroy_all<Handcuffs>();
  world().destroy_all<Scooter>();
  world().destroy_all<Flash>();
  world().destroy_all<PoliceCar>();
  world().destroy_all<RoadWheel>();
  world().destroy_all<CounterWheel>();
  world().destroy_all<RepairButton>();
  world().destroy_all<Segment>();
  world().destroy_all<SurfacePiece>();
  world().destroy_all<Countryside>();
  world().destroy_all<BridgePiece>();
  world().destroy_all<TunnelCover>();
  world().destroy_all<TunnelSign>();
  world().destroy_all<PlatformPiece>();
  world().destroy_all<PoliceStation>();
  world().destroy_all<ProgressBar>();
  world().destroy_all<CatchStar>();
  world().destroy_all<Spotlight>();
  race_byaka_ps.clear();
}

void RaceController::restart() {
  create_queue.clear();
  world().camera = Rect::at({}, world().camera.size());
  clear();
  reset();
  start();
}

void RaceController::on_room_end() {
  if (leaving_for_pause()) return;
  clear();
  destroy();
  world().state<RaceRun>().pr_race_tutorial = false;
}

void RaceController::on_destroy() { sounds.close(); }

}  // namespace wf::police
