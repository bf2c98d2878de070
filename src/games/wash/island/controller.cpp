/*
 * Prepares the boat's cells and soap pictures, then carries the wash from foam to rinse, with
 * brushing between them in the full wash. The boat's animations bring in the foam arm; after that
 * foam_done, brush_done and rinse_done move the phase on, repaint or drop the shared surface and
 * create the next arm if one is due. surf holds the picture being worked on, spr_surf_buffer a
 * copy to rebuild it from, and spr_hide the previous picture as it fades. The boat's swim out of
 * view ends the wash and moves on to the next game.
 */
#include "games/wash/island/controller.hpp"

#include <fmt/core.h>

#include <cmath>

#include "campaigns/island/router.hpp"
#include "campaigns/island/sprites.hpp"
#include "core/helpers/log.hpp"
#include "core/progress/island.hpp"
#include "core/vehicles/boats.hpp"
#include "games/common/afloat_in_view.hpp"
#include "games/common/coverage_grid.hpp"
#include "games/wash/island/brush_arm.hpp"
#include "games/wash/island/bubbles_and_stars.hpp"
#include "games/wash/island/foam_arm.hpp"
#include "games/wash/island/hints.hpp"
#include "games/wash/island/water_arm.hpp"
#include "interface/pause/pause_button.hpp"

namespace wf::island_wash {
namespace {

constexpr double boat_depth = 10;
constexpr Vec2 lift_place{448, 288};
constexpr double lift_depth = 11;
constexpr double barrel_depth = 15;
constexpr double dock_back_depth = 16;
constexpr double dock_front_depth = -50;
constexpr double helper_depth = -100;
constexpr double arm_depth = -40;
constexpr double brush_depth = -140;
/// Of the room, where the wash's surfaces may lie.
constexpr Rect surface_area{0, 0, 1024, 1024};
/// The surfaces of soap are drawn only over squares of this many units about their stamps, as most of them is clear.
constexpr double soap_square = 64;

constexpr int first_bubbles = 180;
constexpr int bubble_odds = 26;
constexpr double stamp_scale[] = {0.5, 0.7};
/// How fast the snapshot of the last phase fades: quick between the full wash's three tools, slow in the short one.
constexpr double full_fade = 0.1;
constexpr double short_fade = 0.03;

Sprite soap_stamp(const GameObject& object) {
  return object.loadSprite("island_game/wash/spr_wash-soapsuds-5.png", "spr_soap");
}

std::string boat_skeleton(std::string_view code) {
  return fmt::format("island_game/boats/animation/{0}/{0}_dock_2.json", code);
}

}  // namespace

Figure raised_boat(World& world, std::string_view code, std::string_view cache) {
  return Figure(wf::loadSprite(world, boat_skeleton(code), cache.empty() ? "spr_boat_animation" : cache),
                "dock_idle_5");
}

std::vector<Vec2> cells_on(const Shape& boat) {
  using wash = BoatWash;
  // The grid starts at the room's origin and spans 60 * 20 = 1200 by 40 * 20 = 800 units; a part
  // of the boat beyond that gets no cells.
  const CoverageGrid cells(boat, {0, 0, wash::columns * wash::cell_size, wash::rows * wash::cell_size},
                           wash::cell_size);
  std::vector<Vec2> corners;
  for (const GridPoint& point : cells.points()) corners.push_back(point.pos);
  return corners;
}

// The controller

void BoatWash::on_create() {
  system_pauses = SystemPauseWatch(world());
  tutorial = island_get_tutor(world(), IslandTutorial::wash);
  short_wash = world().state<IslandScenario>().short_wash;
  boat_code = boat_key(island_get_trans_name(world()));
  bubbles.start(first_bubbles);

  loadSprite("island_game/wash/spr_wash-bubble-2.png", "spr_buble");
  soap_stamp(*this);
  sndPlay(fmt::format("island_game/sound/dock_in/{}_dock_in", boat_code));
  const Figure raised = raised_boat(world(), boat_code);
  // A positive rise lifts the boat, so 30 would turn a y of 288 into 258. The silhouette, cells
  // and surfaces are all measured from this place, which must therefore be settled first.
  place = boat_place + Vec2{0, -rise_to_float_in(reach_over(raised, boat_animations, {boat_place}), view())};
  silhouette = Shape{Mask::of(raised, 0, Placement{place}), {}};
  build_cells();
  build_foam_layer(raised);
  const Sprite stamp = soap_stamp(*this);
  // A stamp may be turned any way, so its reach is the distance to its furthest corner: about 71
  // for a 100 by 100 picture with its origin in the middle, not 50. reach_of_soap needs this
  // value.
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{stamp.width(), 0}, Vec2{0, stamp.height()}, stamp.size()}) {
    stamp_reach = std::max(stamp_reach, distance(corner, stamp.origin()));
  }
  soap_reach = reach_of_soap();

  const Vec2 raised_by = place - boat_place;
  boat = create<WashedBoat>(place, boat_depth, this, boat_code);
  helper = create<BoatWashHints>(raised_by, helper_depth);
  lift = create<WashLift>(lift_place + raised_by, lift_depth);
  barrel = create<ToolTank>(place, barrel_depth);
  island_create_scenery(world(), "spr_dock_back", "island_game/dock/bg_tech_back.json", boat_place, dock_back_depth,
                        dock_back_every);
  island_create_obj_sprite(world(), "spr_dock_front", "island_game/dock/bg_tech_fg.json", boat_place, dock_front_depth);
}

void BoatWash::build_cells() {
  for (const Vec2 corner : cells_on(silhouette)) {
    ds_soap_list.push_back({corner, random().real(stamp_scale[0], stamp_scale[1]), 1.0 * random().whole(0, 360)});
  }
  // The order must stay fixed from here on: soap_stamped_ is indexed by it, overlapping stamps
  // pile up by it, and every fourth entry serves as the sample.
  random().shuffle(ds_soap_list);
}

void BoatWash::build_foam_layer(const Figure& raised) {
  Graphics& graphics = world().graphics();
  Canvas& canvas = graphics.canvas();
  const Rect area = silhouette.box().value_or(Rect::around(place, {1, 1}));
  StampLayer boat_shape(graphics, area);
  boat_shape.paint(canvas, [&] { canvas.draw(raised, place); });
  spr_foam_ = StampLayer(graphics, area);
  const Sprite texture = loadSprite("island_game/wash/spr_soap_texture.png", "spr_soap_texture");
  spr_foam_.paint(canvas, [&] { canvas.draw(texture, place); });
  constexpr Vec2 in_place[] = {{0, 0}};
  // The texture was drawn over the whole area; the single zero offset trims it by the boat exactly
  // where the boat was painted.
  spr_foam_.cut_to(canvas, boat_shape, in_place);
}

/// Where soap can lie: on the boat, and as far beyond it as a stamp at its largest reaches from a cell, turned any way,
/// with a clear pixel to spare for the filtering at the surfaces' edges. It ends on whole units of the room, so that
/// the surfaces' pixels lie where they would on a surface over all of it.
Rect BoatWash::reach_of_soap() const {
  Rect soap = silhouette.box().value_or(Rect::around(place, {1, 1}));
  for (const SoapCell& cell : ds_soap_list) soap = soap.joined(Rect::around(cell.corner, {}));
  // With a stamp_reach of 50 the area grows by 50 * 0.7 + 2 = 37 units on each side before it is
  // clipped to the room's surface area.
  soap = soap.grown(stamp_reach * stamp_scale[1] + 2).within(surface_area);
  return {std::floor(soap.left), std::floor(soap.top), std::ceil(soap.right), std::ceil(soap.bottom)};
}

// The square's side is twice the scaled reach, so no rotation leaves it: a reach of 50 at scale
// 0.6 gives 60 by 60.
Rect BoatWash::reach_of_stamp(const SoapCell& cell) const {
  return Rect::around(cell.corner, both(2 * stamp_reach * cell.scale));
}

// The comparison is strict: of 200 cells, 180 are not past 90 percent, but 184 are. Counting
// samples by four can also run slightly over the list, as 201 cells give 51 samples and a progress
// of 204.
bool BoatWash::past(int progress, double percent) const {
  if (ds_soap_list.empty()) return true;
  return progress * 100.0 / static_cast<double>(ds_soap_list.size()) > percent;
}

StampLayer& BoatWash::wash_surface() {
  if (!surf) {
    Graphics& graphics = world().graphics();
    surf = StampLayer(graphics, soap_reach, soap_square);
    // A new surface holds none of the stamps, so their flags are cleared with it. stamp_new_soap
    // then puts all the soaped cells back in one pass; with the old flags it would skip them.
    soap_stamped_.assign(ds_soap_list.size(), false);
    if (spr_surf_buffer) {
      Canvas& canvas = graphics.canvas();
      surf.paint(canvas, [&] { canvas.draw(spr_surf_buffer.get(), soap_reach.top_left()); });
      dlog(world(), "reloaded surf");
    }
  }
  return surf;
}

void BoatWash::save_surface() {
  if (surf) spr_surf_buffer = world().graphics().copy(surf.surface(), Rect::at({}, soap_reach.size()));
}

// Asking for the surface first rebuilds a lost one, so that there is a picture to fade. The clear
// one is then assigned directly, because wash_surface would draw the old saved copy into it.
void BoatWash::snapshot_surface() {
  wash_surface();
  spr_hide = std::move(surf);
  spr_alpha = 1;
  surf = StampLayer(world().graphics(), soap_reach, soap_square);
}

/// The stamps lie on one another in the order of the cells, whenever each was soaped. So the box that the new stamps
/// cover is cleared and stamped again, with all the soaped cells that reach into it, in their order.
void BoatWash::stamp_new_soap() {
  StampLayer& layer = wash_surface();
  std::optional<Rect> fresh;
  for (std::size_t index = 0; index < ds_soap_list.size(); ++index) {
    const SoapCell& cell = ds_soap_list[index];
    if (cell.state != SoapCell::State::soaped || soap_stamped_[index]) continue;
    soap_stamped_[index] = true;
    fresh = fresh ? fresh->joined(reach_of_stamp(cell)) : reach_of_stamp(cell);
  }
  if (!fresh) return;
  const Rect box =
      Rect{std::floor(fresh->left), std::floor(fresh->top), std::ceil(fresh->right), std::ceil(fresh->bottom)}.grown(2);
  Canvas& canvas = world().graphics().canvas();
  const Sprite stamp = soap_stamp(*this);
  const Rect reaches[] = {box};
  layer.paint(
      canvas,
      [&] {
        // The clip keeps stamps that reach beyond the box from being drawn a second time outside
        // it, where they already lie and would thicken at their half-clear edges.
        const auto within = canvas.clip(box);
        canvas.clear(colours::black, 0);
        for (std::size_t index = 0; index < ds_soap_list.size(); ++index) {
          const SoapCell& cell = ds_soap_list[index];
          if (!soap_stamped_[index] || !reach_of_stamp(cell).overlaps(box)) continue;
          canvas.draw(stamp, cell.corner, {.scale = both(cell.scale), .angle = cell.angle});
        }
      },
      reaches);
}

// Draws the stamps of all cells whatever their state, in list order, so they overlap just as
// stamp_new_soap lays them.
void BoatWash::draw_stamps_into_surface() {
  Canvas& canvas = world().graphics().canvas();
  const Sprite stamp = soap_stamp(*this);
  std::vector<Rect> reaches;
  for (const SoapCell& cell : ds_soap_list) reaches.push_back(reach_of_stamp(cell));
  wash_surface().paint(
      canvas,
      [&] {
        for (const SoapCell& cell : ds_soap_list) {
          canvas.draw(stamp, cell.corner, {.scale = both(cell.scale), .angle = cell.angle});
        }
      },
      reaches);
}

void BoatWash::draw_foam_layer_into_surface(int times) {
  Canvas& canvas = world().graphics().canvas();
  const Rect reaches[] = {spr_foam_.area()};
  wash_surface().paint(
      canvas,
      [&] {
        for (int time = 0; time < times; ++time) spr_foam_.draw(canvas);
      },
      reaches);
}

void BoatWash::foam_done() {
  surf.reset();
  if (short_wash) {
    phase = Phase::rinse;
    for (std::size_t index = 0; index < ds_soap_list.size(); index += sample_step) {
      // Only the sampled cells become brushed, so in the short wash bubble_round has about a
      // quarter of the list to put bubbles on.
      ds_soap_list[index].state = SoapCell::State::brushed;
    }
    draw_stamps_into_surface();
    // The stamps go into the snapshot to fade, and the foam then goes onto the cleared surface.
    // Saving comes last, so that a rebuilt surface shows the foam to be rinsed and not the stamps.
    snapshot_surface();
    draw_foam_layer_into_surface(1);
    save_surface();
    create<WaterArm>(place, arm_depth, this);
  } else {
    phase = Phase::brush;
    // The brush counts only soaped cells, so those the foam arm missed are marked as well; left
    // clean, they would hold brush_prog down.
    for (SoapCell& cell : ds_soap_list) cell.state = SoapCell::State::soaped;
    draw_stamps_into_surface();
    save_surface();
    create<BrushArm>(place, brush_depth, this);
  }
  if (boat) boat->figure.play("dock_idle_4");
}

// During brushing the foam layer is drawn beneath surf, but in the rinse phase surf is drawn
// alone. So the foam is painted into it here, and wiping it then bares the boat.
void BoatWash::brush_done() {
  snapshot_surface();
  draw_foam_layer_into_surface(2);
  phase = Phase::rinse;
  save_surface();
  create<WaterArm>(place, arm_depth, this);
}

void BoatWash::rinse_done() {
  phase = Phase::done;
  snapshot_surface();
  // The snapshot has taken the last picture, and the done phase draws no surface, so the clear one
  // left behind is dropped.
  surf.reset();
}

void BoatWash::bubble_round() {
  // Restarting before the phase check keeps the rounds going through the foam phase, ready for the
  // brush. At one chance in 26, 260 brushed cells give about ten bubbles a round.
  bubbles.start(seconds(1));
  if (phase != Phase::brush && phase != Phase::rinse) return;
  for (const SoapCell& cell : ds_soap_list) {
    if (cell.state == SoapCell::State::brushed && one_in(random(), bubble_odds)) {
      create<Bubble>(cell.corner, depth - 1);
    }
  }
}

void BoatWash::after_system_pause() {
  wash_surface();
  dlog(world(), "EU0");
}

void BoatWash::on_step() {
  if (system_pauses.resumed(world())) after_system_pause();
  // From 1, the snapshot lasts about ten steps in the full wash and 34 in the short one, and is
  // released once its alpha is used up.
  if (spr_hide && spr_alpha > 0) spr_alpha -= short_wash ? short_fade : full_fade;
  if (spr_hide && spr_alpha <= 0) spr_hide.reset();
}

void BoatWash::on_draw(Canvas& canvas) {
  switch (phase) {
    case Phase::foam:
      // Each stamp goes into the surface as its cell is soaped, and is not drawn again with every frame.
      if (soap_prog == 0) break;
      stamp_new_soap();
      draw_soap(canvas, surf);
      break;
    case Phase::brush:
      spr_foam_.draw(canvas);
      draw_soap(canvas, wash_surface());
      break;
    case Phase::rinse: draw_soap(canvas, wash_surface()); break;
    case Phase::done: break;
  }
  if (spr_hide && spr_alpha > 0) draw_soap(canvas, spr_hide, spr_alpha);
}

void BoatWash::draw_soap(Canvas& canvas, const StampLayer& layer, double alpha) const {
  layer.draw(canvas, {.alpha = alpha});
}

void BoatWash::on_key(Key key) {
  if (key != Key::down) return;
  dlog(world(), "finish_wash");
  island_next_game(world());
}

// The boat

void WashedBoat::on_create() {
  set_sprite(loadSprite(boat_skeleton(code), "spr_boat_animation"));
  figure.play("dock_swimin_2");
}

// Each finished animation leads to the next, except that the raised idles have no branch here: the
// boat stays up until lower is called.
void WashedBoat::on_animation_end() {
  const std::string_view now = figure.animation();
  if (now == "dock_swimin_2") {
    figure.play("dock_liftup_1");
    if (wash && wash->lift) wash->lift->figure.play("liftup");
    sndPlay("island_game/sound/game/gc_platform_up");
  } else if (now == "dock_liftup_1") {
    figure.play("dock_idle_5");
    // The foam arm waits for this pose because the cells and the silhouette were measured on the
    // boat in dock_idle_5.
    if (wash) create<FoamArm>(wash->place, arm_depth, wash);
  } else if (now == "dock_liftdown" || now == "dock_liftdown_1") {
    world().destroy_all<obj_PauseBtn>();
    figure.play("dock_swimout_1");
    sndPlay(fmt::format("island_game/sound/dock_out/{}_dock_out", code));
    if (wash && wash->tutorial) island_complate_tutor(world(), IslandTutorial::wash);
  } else if (now == "dock_swimout_1") {
    finish();
  }
}

void WashedBoat::lower() {
  // The second name is tried only when play returns false for the first; on_animation_end accepts
  // either.
  if (!figure.play("dock_liftdown_1")) figure.play("dock_liftdown");
}

void WashedBoat::on_step() {
  const std::string_view now = figure.animation();
  if (finished || (now != "dock_swimout_1" && now != "dock_swimout_2")) return;
  pos.x += swimming_speed;
  if (stern.beyond(*this, view().right)) finish();
}

// Reached from the end of the swim-out animation or from the stern passing the view's right edge,
// whichever comes first. The flag stops the other from calling island_next_game again, and ends
// the movement in on_step.
void WashedBoat::finish() {
  if (finished) return;
  finished = true;
  figure.hold_last_frame();
  dlog(world(), "finish_wash");
  island_next_game(world());
}

// The lift and the barrel

void WashLift::on_create() {
  set_sprite(loadSprite(skeleton, "spr_dock_lift"));
  figure.play("idle_nolift");
}

void WashLift::on_animation_end() {
  if (figure.animation() == "liftup") figure.play("idle_lift");
  if (figure.animation() == "liftdown") figure.play("idle_nolift");
}

void ToolTank::on_create() { set_sprite(loadSprite("island_game/dock/barrel_.json", "spr_dock_barrel")); }

void ToolTank::on_animation_end() {
  const std::string_view now = figure.animation();
  if (now == "foam_appear") figure.play("foam_idle");
  if (now == "water_appear") figure.play("water_idle");
  if (now == "foam_hide" || now == "water_hide") figure.play("barrel_empty");
}

// The footprints

void SprayArea::on_create() {
  // A cone that widens away from the nozzle, and reaches a little behind it.
  constexpr double behind = 20, reach = 230, tip = 260;
  constexpr double near_half = 24, far_half = 105;
  const Vec2 along = polar(1, spray_direction);
  const Vec2 across = polar(1, spray_direction + 90);
  // The corners run in order round the outline: 48 units wide at 20 behind the nozzle, 210 wide at
  // 230 ahead, and closing to a point at 260.
  const Vec2 cone[] = {along * -behind + across * near_half, along * reach + across * far_half, along * tip,
                       along * reach - across * far_half, along * -behind - across * near_half};
  mask = Mask::polygon(cone);
}

// A circle 250 units across, centred on the object's own origin, so turning the head does not
// change what it covers.
void BrushHead::on_create() { mask = Mask::ellipse(Rect::around({}, both(2 * radius))); }

}  // namespace wf::island_wash
