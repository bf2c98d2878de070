/*
 * Keeps the look of the vehicle through the wash and measures how far the foaming has come.
 * Landing bubbles are recorded as stamps and marked in a grid of zones, and the filled share
 * starts the brush and later sends the gun away. Brush and sprayer then report each frame through
 * the stripes, whose values fade one layer out and, under the brush, another in. Drawing works
 * from offscreen layers cut to the vehicle's silhouette; the stamp lists are kept so that those
 * layers can be rebuilt at any time.
 */
#include "games/wash/railway/holder.hpp"

#include "core/vehicles/catalogue.hpp"
#include "engine/world/world.hpp"
#include "games/wash/railway/controller.hpp"

namespace wf::railway_wash {
namespace {

// Shares of the zones under foam: the brush starts, and then the gun has done.
constexpr double brush_threshold = 0.8;
constexpr double gun_threshold = 0.85;

constexpr double dirt_scale[] = {0.1, 0.4};
constexpr double wet_dirt_scale[] = {1, 1.5};
constexpr int stamp_spread_px = 20;
constexpr int wet_dirt_frame = 2;
constexpr double dirt_alpha = 0.8;
constexpr double foam_scale = 1.5;
constexpr double foam_alpha = 0.6;
constexpr double stripe_edge = 6;

}  // namespace

// A vehicle that is unknown, or has no such number, gets an allowance of 0.
int foam_allowance(World& world, std::string_view vehicle) {
  const VehicleEntry* entry = world.state<RailwayVehicles>().find(vehicle);
  return entry ? static_cast<int>(entry->number("wash.foam_allowance").value_or(0)) : 0;
}

FoamZones::FoamZones(const Shape& pose, const Rect& area) : area_(area) {
  // The extra column takes in the remainder: a width of 100 gives 4 columns, the last one 4 wide.
  // For an exact multiple it is empty and is dropped below.
  columns_ = floor_to_int(area.width() / zone_size) + 1;
  const int rows = floor_to_int(area.height() / zone_size) + 1;
  zone_of_cell_.assign(static_cast<std::size_t>(columns_ * rows), -1);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const Vec2 corner = area.top_left() + Vec2{column * zone_size, row * zone_size};
      const Rect zone{corner.x, corner.y, corner.x + zone_size, corner.y + zone_size};
      // Only the part inside the area is tested against the pose, though the full square is what
      // gets stored.
      const Rect part = zone.within(area);
      if (part.width() <= 0 || part.height() <= 0 || !pose.overlaps(part)) continue;
      // count() is the index the zone is about to get, so this must come before the push_back.
      zone_of_cell_[static_cast<std::size_t>(row * columns_ + column)] = count();
      inside_.push_back(zone);
    }
  }
  hit_.assign(inside_.size(), false);
  // Wetness is kept for each cell of the grid, while hits are kept only for zones on the vehicle.
  wet_.assign(zone_of_cell_.size(), 1);
}

std::pair<int, int> FoamZones::zone_at(Vec2 point) const {
  // Flooring puts a point 5 to the left of the area in column -1; truncation would put it in
  // column 0.
  return {floor_to_int((point.x - area_.left) / zone_size), floor_to_int((point.y - area_.top) / zone_size)};
}

std::optional<std::size_t> FoamZones::cell(int column, int row) const {
  const int cell = row * columns_ + column;
  // The column needs its own test: in a grid of 11 columns, column 11 of row 0 would otherwise
  // pass as the first cell of row 1. A row that is too large shows in the cell number.
  if (column < 0 || column >= columns_ || row < 0 || cell >= static_cast<int>(zone_of_cell_.size())) return {};
  return static_cast<std::size_t>(cell);
}

bool FoamZones::land(Vec2 point) {
  const auto [column, row] = zone_at(point);
  const auto at = cell(column, row);
  if (!at) return false;
  const int zone = zone_of_cell_[*at];
  // Points off the vehicle and zones already hit add nothing, so filled_ counts each zone once.
  if (zone < 0 || hit_[static_cast<std::size_t>(zone)]) return false;
  hit_[static_cast<std::size_t>(zone)] = true;
  ++filled_;
  return true;
}

// land() and dry() share filled_, so the foam's count must be cleared before the rinse starts its
// own.
void FoamZones::clear_fill() {
  hit_.assign(hit_.size(), false);
  filled_ = 0;
}

bool FoamZones::dry(int column, int row) {
  const auto at = cell(column, row);
  if (!at || wet_[*at] <= 0) return false;
  wet_[*at] = 0;
  ++filled_;
  return true;
}

double FoamZones::wetness(int column, int row) const {
  const auto at = cell(column, row);
  return at ? wet_[*at] : 0;
}

void Stripes::reset() {
  values.fill(1);
  // With the old position forgotten, the next tool's first sweep sets only its own stripe instead
  // of filling in from where the last tool stopped.
  previous_.reset();
}

void Stripes::sweep(int stripe, double value) {
  const auto set = [&](int index) { values[static_cast<std::size_t>(std::clamp(index, 0, count))] = value; };
  if (previous_ && std::abs(stripe - *previous_) > 1) {
    // A fast tool may skip stripes between two calls: from 3 to 6, stripes 4, 5 and 6 are all set.
    for (int index = std::min(stripe, *previous_) + 1; index <= std::max(stripe, *previous_); ++index) set(index);
  } else {
    set(stripe);
  }
  values[count] = values[count - 1];
  previous_ = stripe;
}

void FoamHolder::on_create() {
  system_pauses_ = SystemPauseWatch(world());
  zones = FoamZones(pose, area);
  for (const Rect& zone : zones.inside()) {
    const auto near_corner = [&] {
      // Each stamp is shifted at random from its zone's corner, which hides the regular grid.
      return zone.top_left() + Vec2{1.0 * random().whole(0, stamp_spread_px), 1.0 * random().whole(0, stamp_spread_px)};
    };
    const Vec2 dirt_at = near_corner();
    const double scale = random().real(dirt_scale[0], dirt_scale[1]);
    dirt_.push_back({dirt_at, scale, random().whole(0, 3)});
    const Vec2 wet_at = near_corner();
    wet_dirt_.push_back({wet_at, random().real(wet_dirt_scale[0], wet_dirt_scale[1]), wet_dirt_frame});
  }
}

void FoamHolder::land(Vec2 at, Vec2 second_stamp, double bubble_scale, double bubble_angle, int frame) {
  // Only recorded here; the next draw stamps it into the layer, and a rebuild stamps it again.
  foam_.push_back({at, second_stamp, bubble_scale, bubble_angle, frame});
  zones.land(at);
  check_thresholds();
}

void FoamHolder::on_step() {
  // A vehicle without a picture has no zones, and so counts as foamed without a bubble landing on it.
  if (zones.count() == 0 && state == Phase::foam) check_thresholds();
}

void FoamHolder::check_thresholds() {
  if (!wash) return;
  // With 100 zones and no allowance the brush starts at 81 filled zones and the gun goes at 86; an
  // allowance of 15 lowers these to 66 and 71.
  if (zones.past(brush_threshold, allowance)) {
    for (Brush& brush : world().all<Brush>()) {
      // This check runs again with every bubble that lands, so a brush already spinning must not
      // be started twice.
      if (brush.spinning()) continue;
      wash->brush_phase();
      brush.spin_up();
      for (FoamGun& gun : world().all<FoamGun>()) gun.busy = true;
    }
  }
  if (zones.past(gun_threshold, allowance)) {
    for (FoamGun& gun : world().all<FoamGun>()) {
      gun.busy = true;
      gun.force_release();
    }
  }
}

void FoamHolder::sweep(StrokeTool& tool) {
  // The tool's place in units of stripes; the lower bound of 1 avoids a division by zero for an
  // empty area.
  const double u = (tool.pos.x - area.left) / std::max(area.width(), 1.0) * Stripes::count;
  const bool rightward = tool.pos.x - tool.previous_x > 0;
  // Rounding trails the direction of travel: at u = 4.5 the stripe is 4 going right and 5 going
  // left.
  const int stripe = rightward ? floor_to_int(u) : static_cast<int>(std::ceil(u));
  // One move left gives 0.5 and none gives 0, so the stroke out halves the stripes and the stroke
  // back clears them.
  stripes.sweep(stripe, tool.moves_left / 2.0);
  // Reaching the last stripe turns the stroke round; the value 0 applies from the next call.
  if (stripe >= Stripes::count - 1 && tool.moves_left == 1) tool.moves_left = 0;
  // Back at the left end with no moves left, the stroke is over.
  if (stripe < 2 && tool.moves_left == 0) {
    tool.drop();
    tool.end_of_move();
  }
}

void FoamHolder::start_rinse() {
  state = Phase::rinse;
  // The zone count and the stripes still hold the results of foam and brush; both start afresh,
  // and full stripes show all the wet dirt.
  zones.clear_fill();
  stripes.reset();
}

void FoamHolder::clean_zones_around(Vec2 point) {
  if (!wet_) return;
  const auto [column, row] = zones.zone_at(point);
  // Neighbours beyond the grid need no test here, since dry() ignores them.
  for (const auto& [across, down] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    zones.dry(column + across, row + down);
  }
}

void FoamHolder::on_key(Key key) {
  if (key == Key::digit_3) rinse_alpha = rinse_alpha < 1 ? 1 : 0.3;
}

void FoamHolder::build(Canvas& canvas) {
  Graphics& graphics = world().graphics();
  const Rect layers = layer_area();
  // The silhouette is painted first because the other layers are cut to it.
  shape_ = StampLayer(graphics, layers);
  if (vehicle) shape_.paint(canvas, [&] { vehicle->draw_self(canvas); });
  constexpr Vec2 in_place[] = {{0, 0}};

  dirt_and_foam_ = StampLayer(graphics, layers);
  const Sprite dirt = loadSprite("trains_game/wash/spr_g2_dirt_strip4.png", "spr_g2_dirt", 4);
  dirt_and_foam_.paint(canvas, [&] {
    for (const Stamp& stamp : dirt_) canvas.draw(dirt, stamp.at, {.scale = both(stamp.scale), .frame = stamp.frame});
  });
  // Starting from 0 makes on_draw stamp every recorded bubble into the new, empty layer.
  foam_drawn_ = 0;
  // The fresh dirt has not been cut yet, so the next cut must cover the whole layer and not just
  // the new foam.
  cut_due_ = true;

  wet_ = StampLayer(graphics, layers);
  const Sprite wet_dirt = loadSprite("trains_game/wash/spr_g2_dirtw_strip4.png", "spr_g2_dirtw", 4);
  wet_.paint(canvas, [&] {
    for (const Stamp& stamp : wet_dirt_) {
      canvas.draw(wet_dirt, stamp.at, {.scale = both(stamp.scale), .frame = stamp.frame});
    }
  });
  // Nothing is stamped into the wet layer later, so this one cut is enough.
  wet_.cut_to(canvas, shape_, in_place);
}

Rect FoamHolder::stamp_foam(Canvas& canvas, const FoamRecord& foam) {
  const Sprite suds = loadSprite("trains_game/wash/spr_g2_soapsuds.png", "spr_g2_soapsuds");
  const Look look{.scale = both(foam_scale * foam.scale), .angle = foam.angle, .alpha = foam_alpha, .frame = 0};
  canvas.draw(suds, foam.at, look);
  canvas.draw(suds, foam.at + foam.second, look);
  // However it is turned, a stamp reaches no further from its origin than its furthest corner.
  double reach = 0;
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{suds.width(), 0}, Vec2{0, suds.height()}, suds.size()}) {
    reach = std::max(reach, distance(corner, suds.origin()));
  }
  // The reach counts to both sides of the origin: a reach of 40 at bubble scale 1 gives 2 * 40 *
  // 1.5 = 120 across.
  const Vec2 reaches = both(2 * reach * foam_scale * foam.scale);
  return Rect::around(foam.at, reaches).joined(Rect::around(foam.at + foam.second, reaches));
}

void FoamHolder::on_draw(Canvas& canvas) {
  // Back from a system pause, the layers may be gone from the graphics card: they are made again from their stamps.
  if (system_pauses_.resumed(world()) || !shape_ || !dirt_and_foam_ || !wet_) build(canvas);
  // The new foam alone is cut to the vehicle: what lay there before has been cut already, and the window then draws
  // that part of the layer alone again.
  std::optional<Rect> fresh;
  // foam_drawn_ counts the records already in the layer, so each frame paints only those added
  // since.
  if (foam_drawn_ < foam_.size()) {
    dirt_and_foam_.paint(canvas, [&] {
      for (; foam_drawn_ < foam_.size(); ++foam_drawn_) {
        const Rect reach = stamp_foam(canvas, foam_[foam_drawn_]);
        fresh = fresh ? fresh->joined(reach) : reach;
      }
    });
  }
  constexpr Vec2 in_place[] = {{0, 0}};
  // The flag is cleared as it is read, so the full cut happens once after each build.
  if (std::exchange(cut_due_, false)) {
    dirt_and_foam_.cut_to(canvas, shape_, in_place);
  } else if (fresh) {
    dirt_and_foam_.cut_to(canvas, shape_, in_place, fresh->grown(2));
  }

  switch (state) {
    case Phase::foam: dirt_and_foam_.draw(canvas, {.alpha = dirt_alpha}); break;
    case Phase::brush:
      // The wet layer takes the opposite share of the stripes, so it appears as dirt and foam
      // fade. At a value of 0.5 it shows at 0.5 and the other at 0.5 * 0.8 = 0.4.
      draw_striped(canvas, wet_, /*inverse=*/true, 1);
      draw_striped(canvas, dirt_and_foam_, /*inverse=*/false, dirt_alpha);
      break;
    case Phase::rinse: draw_striped(canvas, wet_, /*inverse=*/false, rinse_alpha); break;
  }
}

void FoamHolder::draw_striped(Canvas& canvas, const StampLayer& layer, bool inverse, double alpha) const {
  const Rect layers = layer_area();
  const double width = area.width() / Stripes::count;
  const auto shown = [&](int stripe) {
    const double value = stripes.values[static_cast<std::size_t>(stripe)];
    return (inverse ? 1 - value : value) * alpha;
  };
  // Neighbours that show alike are drawn together, so that only the tool's own edge shows between stripes.
  for (int first = 0; first < Stripes::count;) {
    // Grows the run while the next stripe shows exactly the same; last never falls below first, so
    // the loop always moves on.
    int last = first;
    while (last + 1 < Stripes::count && shown(last + 1) == shown(first)) ++last;
    // The outer runs reach to the edge of the layer, so its margin beyond the area is drawn too.
    // Inner edges fall on stripes: with an area 500 wide, a run from 2 to 4 spans 100 to 250 from
    // its left.
    const double left = first == 0 ? layers.left : area.left + first * width;
    const double right = last == Stripes::count - 1 ? layers.right : area.left + (last + 1) * width;
    // Runs that would be invisible are skipped, shader and all.
    if (shown(first) > 0) {
      const auto window =
          canvas.shader("shd_rectCutOutSmooth",
                        {{"v_rect", Rect{left, layers.top, right, layers.bottom}}, {"f_border", stripe_edge}});
      layer.draw(canvas, {.alpha = shown(first)});
    }
    first = last + 1;
  }
}

}  // namespace wf::railway_wash
