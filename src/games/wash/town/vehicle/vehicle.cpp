/*
 * Sets up the vehicle with two grids of points, its coat and its suds, then passes each step and
 * draw on to them. prog_set ties the fine grid to the suds, as each point marked in foaming mode
 * also gets a dab. The coat's edges and the wiping of the suds are left to callers.
 */
#include "games/wash/town/vehicle/vehicle.hpp"

#include "core/progress/town.hpp"
#include "games/common/spray.hpp"

namespace wf::wash {
namespace {

constexpr double vehicle_depth = -10;
constexpr double ground = 495;
constexpr int solid = 160;  // of 255
constexpr double fine_step = 24;
constexpr double coarse_step = 80;
constexpr Rect grid_area{0, 0, 1024, 1024};  // before it is scaled about the vehicle
constexpr Rect coat_limit{0, 0, ref_width, ref_height};
constexpr double coat_margin = 6;
constexpr double twinkle_chance = 0.12;

/// The whole pixels around a box.
Rect snapped(const Rect& box) {
  return {std::floor(box.left), std::floor(box.top), std::ceil(box.right), std::ceil(box.bottom)};
}

}  // namespace

void CarWashVehicle::on_create() {
  depth = vehicle_depth;
  stand_on(ground);
  show_skeleton();
  // Scale and position must be final before the rest: the silhouette and both grids are taken from
  // this placement, and Coat stamps the vehicle as it is drawn now.
  scale = both(get_scale_ts(*this, transport));

  silhouette = {Mask::of(figure, solid), placement()};
  // Moving by -pos gives the area in the vehicle's own terms, and the placement brings it back
  // scaled. With pos.x at 512 and a scale of 2, 0 to 1024 becomes -512 to 1536.
  const Rect area = placement().to_room(grid_area.moved(-pos));
  fine_grid = CoverageGrid(silhouette, area, fine_step);
  coarse_grid = CoverageGrid(silhouette, area, coarse_step);

  // A silhouette without a box gives an empty one at the vehicle's place.
  const Rect body = silhouette.box().value_or(Rect::at(pos, {}));
  coat = Coat(*this, snapped(body.grown(coat_margin).within(coat_limit)), coarse_grid.points(),
              town_vehicle(world(), transport).point("wash.mud").value_or(Vec2{}));
  suds = Suds(world().graphics(), snapped(body), builtin("spr_g2_buble"));
}

double CarWashVehicle::prog_set(const Shape& cone, Marking mode) {
  // Read before anything is marked, as is the test of the last point below. When a dry call
  // reaches that point, the next call marks all the others, and the call after that is the first
  // to return the full share.
  const double share = fine_grid.share();
  if (mode == Marking::dry && !fine_grid.points().empty() && fine_grid.points().back().done) fine_grid.mark_all();
  fine_grid.mark([&](Vec2 point) {
    if (!cone.contains(point)) return false;
    if (mode == Marking::dry) return true;
    world().state<TownVisit>().help_destr = true;
    suds.add(point, silhouette, random());
    return true;
  });
  return share;
}

void CarWashVehicle::glitter(int frames) {
  coat.dry_within(frames);
  // Lives spread around the drying time: for 60 frames they last from 24 to 96.
  const ParticleType twinkle{.sprite = loadSprite("game_wash/spr_wash-star.png", "spr_star"),
                             .life = {0.4 * frames, 1.6 * frames},
                             .speed = {0, 0.6},
                             .direction = 90,
                             .size = {0.15, 0.45},
                             .size_wobble = 0.08,
                             .spin = {-3, 3},
                             .alphas = {0, 1, 1, 0}};
  const auto twinkles = create<Spray>(pos, depth - 1, this);
  for (const GridPoint& point : fine_grid.points()) {
    if (random().chance(twinkle_chance)) twinkles->particles.burst(twinkle, point.pos, 1);
  }
}

void CarWashVehicle::on_step() {
  coat.step();
  suds.step();
}

void CarWashVehicle::on_draw(Canvas& canvas) {
  // The order stacks them: the vehicle, then its coat, then the loose suds on top.
  TownVehicle::on_draw(canvas);
  coat.draw(canvas);
  suds.draw(canvas);
}

}  // namespace wf::wash
