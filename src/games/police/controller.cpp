/*
 * Owns the race's shared parts and its road builder, and drives them through a race. on_create
 * prepares both and lets a timer call start, which places the camera, car and first stretch of
 * road. From then on on_step keeps a robber coming and the road laid, while on_end_step moves the
 * physics and ties the backdrop and progress bar to the camera. A restart runs clear, reset and
 * start again on the same controller; leaving the room clears the race and destroys the
 * controller.
 */
#include "games/police/controller.hpp"

#include "core/rooms/background.hpp"
#include "core/saves/saves.hpp"
#include "games/police/car/camera.hpp"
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
#include "games/police/robbers/calls.hpp"
#include "games/police/robbers/escape.hpp"
#include "games/police/robbers/robber.hpp"
#include "games/police/scenery.hpp"

namespace wf::police {
namespace {

constexpr double camera_above_road = 350;
constexpr double check_interval = 10;
constexpr std::uint64_t tutorial_seed = 1;
constexpr double highest_seed = 99'999'999'999.0;

/// The cloud of dust that bursting junk leaves, drawn just in front of the junk.
class JunkDust final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_dust";
  using RaceObject::RaceObject;

 private:
  // The dust stands still while the race is paused but is still drawn.
  void on_step() override {
    if (!race().paused) race().dust.step(random());
  }
  void on_draw(Canvas& canvas) override { race().dust.draw(canvas); }
};

}  // namespace

void RaceController::on_create() {
  reseed_from_clock(world());
  parts_.show_bodies = false;
  // The builder must exist before reset, which calls begin on it.
  road_.emplace(world(), parts_);
  reset();
  parts_.pictures.load(*this);
  // The countryside comes with the race's first frame, which has much else to do: its many pictures are unpacked now.
  Countryside::load_layers(*this);
  parts_.sounds.open(world());
  // clear does not destroy this object, so one made here serves later restarts as well; clear just
  // empties the dust it draws.
  create<JunkDust>({}, depths::junk_dust, parts_);
  // The first objects are made one step later, and on_step does nothing until start has set
  // started_.
  until_start.start(1);
}

void RaceController::reset() {
  parts_.camera.take(world().camera);
  parts_.won = parts_.paused = parts_.car_in_tunnel = parts_.car_on_platform = false;
  parts_.calls = {};
  parts_.help = {};
  // The tutorial has a fixed seed, so the builder begins with the same one each time. Otherwise a
  // draw of 0.5 gives 50,000,000,000; the + 1 lets the cut-off fraction still reach the highest
  // seed.
  const std::uint64_t seed =
      tutorial(world()) ? tutorial_seed : static_cast<std::uint64_t>(random().real(0, 1) * (highest_seed + 1));
  road_->begin(seed);
  road_check_counter = 10;
}

void RaceController::start() {
  started_ = true;
  RoadPlan& road = parts_.road;
  const double first_height = road.right_height();
  const int behind = static_cast<int>(screen().game_width) / static_cast<int>(segment_width) + 3;
  // This first camera is provisional. The car is placed 200 left of it, and the final camera is
  // then worked out from the car, so these steps cannot change places.
  world().camera = Rect::at({0, first_height - camera_above_road}, world().camera.size());
  parts_.camera.x = world().camera.left;
  parts_.camera.y = world().camera.top;
  create<Countryside>({}, depths::bg, parts_);
  create<NearMeadow>({}, depths::near_meadow, parts_);
  parts_.progress =
      create<ProgressBar>({512, 64}, depths::progress, parts_, Callback{this, [this] { road_->lay_station_ahead(); }});
  parts_.car = create<PoliceCar>({parts_.camera.x - 200, first_height - 100}, depths::car, parts_);
  // The car comes in behind the camera's left edge; the camera starts where following it would hold it, so that the
  // child sees the car from the first frame.
  const Rect car_box = parts_.car->box();
  Vec2 corner = follow_target(parts_.car->pos, world().camera.size());
  corner.y = top_in_sight(corner.y, world().camera.height(), {car_box, first_height});
  world().camera = Rect::at(corner, world().camera.size());
  parts_.camera.take(world().camera);
  parts_.car->camera_locked = true;
  for (int k = -behind; k <= 3; ++k) {
    const auto segment = create<Segment>({segment_width * k, first_height}, depths::road, parts_);
    // The indices end at -1 for k = 3. That segment starts at 3 widths, so road.start_at below
    // continues from 4 widths without a gap.
    segment->index = k - 4;
    segment->build();
    if (tutorial(world()) && k >= 2) {
      parts_.calls.at_cash_machine = true;
      place_robber(world(), parts_, segment);
    }
  }
  road.start_at(4 * segment_width);
  parts_.calls.at_cash_machine = true;
  parts_.calls.robbers = 1;
  if (tutorial(world())) {
    // Stored as the tutorial begins, not when it is finished, so leaving it half way makes no
    // difference.
    saves().police_race.store(keys::race_tutorial, false);
    lay_tutorial_road();
  } else {
    for (int i = 0; i < 5; ++i) road_->lay_plain_segment();
  }
}

/// The tutorial's road is laid at its start, in one go: each new thing comes alone, with a stretch of plain road
/// before the next.
void RaceController::lay_tutorial_road() {
  struct Step {
    std::function<void(RaceController&)> before;
    int plain = 0;
    int tunnel = 0;
  };
  const std::vector<Step> steps{
      {[](RaceController&) {}, 3},
      {[](RaceController& race) { race.road().make_due(Coming::flash); }, 7},
      {[](RaceController& race) { race.parts_.calls.robbers = 1; }, 2},
      {[](RaceController& race) { race.road().make_due(Coming::ramp); }, 7},
      {[](RaceController& race) { race.parts_.calls.robbers = 1; }, 2},
      {[](RaceController& race) { race.road().make_due(Coming::junk, 3); }, 8},
      {[](RaceController& race) { race.parts_.calls.robbers = 1; }, 2},
      {[](RaceController& race) { race.parts_.road.tunnel_left = 5; }, 0, 5},
      {[](RaceController&) {}, 5},
  };
  // A step's request has to be made before its pieces are laid, as it is meant for them. The table
  // adds up to 36 plain segments and 5 tunnel pieces, and the tunnel count matches the tunnel_left
  // set just before.
  for (const Step& step : steps) {
    step.before(*this);
    for (int i = 0; i < step.plain; ++i) road_->lay_plain_segment();
    for (int i = 0; i < step.tunnel; ++i) road_->lay_tunnel_piece();
  }
}

void RaceController::on_key(Key key) {
  const auto& car = parts_.car;
  switch (key) {
    case Key::shift:
      world().destroy_all<Robber>();
      if (car) car->to_station = true;
      road_->lay_station_ahead();
      break;
    case Key::digit_7:
      if (car) car->boosted = true;
      break;
    case Key::digit_8:
      if (car && car->repair) {
        car->repair->take_hit();
        // take_hit only counts damage, up to most_damage, and leaves the car running; whoever
        // deals the hit has to set broken. From an undamaged car the fifth press does so.
        if (car->repair->damage >= RepairButton::most_damage) car->broken = true;
      }
      break;
    case Key::digit_9:
      if (parts_.progress) ++parts_.progress->level;
      break;
    default: break;
  }
}

void RaceController::on_step() {
  if (!started_) return;
  // Segments are checked on every tenth step. A counter of 0 would stay there and end the checks,
  // so it is refilled at once.
  if (road_check_counter > 0 && --road_check_counter == 0) {
    road_check_counter = static_cast<int>(check_interval);
    for (Segment& segment : world().all<Segment>()) segment.check();
  }
  // Whatever happened to the robbers on the road, a level that is not won always has one more to come: when none is
  // about, none is asked for, and nothing on its way will ask for one.
  const bool bar_full = parts_.progress && parts_.progress->won;
  // A star in flight counts as one coming because its catch is not yet on the bar. Without that
  // test, the star that fills the bar could be followed by one more robber.
  const bool one_coming = parts_.calls.robbers > 0 || world().exists<Robber>() || world().exists<CatchStar>() ||
                          world().exists<Helicopter>() || std::ranges::any_of(world().all<Hatch>(), &Hatch::closing);
  if (!parts_.won && !bar_full && !one_coming) ask_for_robber(world(), parts_);
  // Comes after the request above, so the road laid in this step can already answer it.
  road_->lay_ahead();
}

void RaceController::on_end_step() {
  parts_.physics.step();
  // The camera is copied once the step's movement is over, and the shift is taken from that copy.
  // With camera.x at 1000 and view_x at 0, a bar that starts at x = 512 moves to 1512 and so keeps
  // its place on the screen.
  parts_.camera.take(world().camera);
  const Vec2 shift{parts_.camera.x - screen().view_x, parts_.camera.y - screen().view_y};
  if (const auto backdrop = world().find<obj_bg>()) backdrop->pos = world().room().size / 2 + shift;
  if (parts_.progress) parts_.progress->pos = parts_.progress->start + shift;
}

void RaceController::on_draw(Canvas& /*canvas*/) {}

void RaceController::clear() {
  // Help hands go first, while their targets still exist, because a hand destroyed in mid-drag
  // makes its target visible again. Each kind of object that start or the road creates needs a
  // line here, or it would live on into the next race.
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
  world().destroy_all<NearMeadow>();
  world().destroy_all<BridgePiece>();
  world().destroy_all<TunnelCover>();
  world().destroy_all<TunnelSign>();
  world().destroy_all<PlatformPiece>();
  world().destroy_all<PoliceStation>();
  world().destroy_all<ProgressBar>();
  world().destroy_all<CatchStar>();
  world().destroy_all<Spotlight>();
  parts_.dust.clear();
}

void RaceController::restart() {
  parts_.road.queue.clear();
  // The camera goes back to the origin before reset, which copies it into parts_.camera. clear
  // comes before start so that the old objects are not mixed with the new ones.
  world().camera = Rect::at({}, world().camera.size());
  clear();
  reset();
  start();
}

void RaceController::on_room_end() {
  // Leaving for the pause keeps the whole race in place, so that it can be taken up again.
  if (leaving_for_pause()) return;
  clear();
  destroy();
  world().state<RaceRun>().is_tutorial = false;
}

void RaceController::on_destroy() { parts_.sounds.close(); }

}  // namespace wf::police
