/*
 * Plays the whole welding repair on one vehicle, from the choice of a crack to the drive off. The
 * stage picks the crack and its paint and creates the vehicle, the damage layer, the torch and the
 * helper; the grinder and the clouds come later, and the clouds bring the sprayer with its bulbs.
 * While a tool works on the seam it marks samples in the damage layer, whose current phase decides
 * which marks count, what is drawn and when the tool may leave. Tools and sprayer report to the
 * helper when they are ready, and it starts demonstrations or hints on timers that a child's grasp
 * cancels. Many of these objects reach each other through the stage, so its position and
 * references have to be set before they are used.
 */
#include "games/workshop/welding/stage.hpp"

#include <fmt/format.h>

#include "campaigns/railway/router.hpp"
#include "campaigns/railway/scenery.hpp"
#include "campaigns/railway/voices.hpp"
#include "core/helpers/values.hpp"
#include "core/hints/hand_picture.hpp"
#include "core/progress/switches.hpp"
#include "core/progress/trains_data.hpp"
#include "core/sound/player.hpp"
#include "core/vehicles/catalogue.hpp"
#include "games/workshop/welding/dev/editor.hpp"
#include "services/ads/banner_rules.hpp"

namespace wf::welding {
namespace {

constexpr Vec2 stage_place{512, 288};
constexpr double enter_speed = 25;
constexpr double rest_speed = 50;
constexpr double exit_speed = 30;
constexpr double bob_height = 6;
constexpr double bob_step = 0.08;
// Handed to the timer without seconds(), as torch_run_frames is, unlike the waits that are given
// in seconds.
constexpr int grinder_delay = 30;
// Depths fall from the background's 10 towards the viewer: the vehicle is at 0, the crack just
// before it, then the tools, the sprayer and the bulbs. The bulbs have to be in front of the
// sprayer, which darkens the bar behind them.
constexpr double damage_depth = -1;
constexpr double tool_depth = -5;
constexpr double sprayer_depth = -50;
constexpr double bulb_depth = -100;
constexpr double spray_speed = 6;
constexpr double approach_speed = 40;
constexpr double turn_step = 0.25;  // of the sprayer's width a frame
constexpr double bar_width = 150;
constexpr Vec2 hose_end{1300, -120};

// The bounds are margins from the view's left, right, top and bottom for the tool's position, not
// its tip. The negative left margin lets the torch go 57 beyond the edge. The variants for a
// banner widen the margin on the banner's side.
const WeldingTool::Build torch{.skeleton = "trains_game/welding/instruments/minigame_welding.json",
                               .rest_animation = "idle",
                               .held_animation = "action",
                               .work_animation = "action",
                               .tip = {0, 0},
                               .reach = 30,
                               .scale = 0.7,
                               .tilt = 0,
                               .hose = "spr_hose_torch",
                               .hose_socket = {176, -45},  // its back end, so that the hose hangs away from the cab
                               .held_sound = "welding_action",
                               .work_sound = {},
                               .hand = {170, -40},
                               .hand_rise = 0.2,
                               .rest = {300, 220},
                               .rest_below_top = true,
                               .bounds = {-57, 233, 64, 64},
                               .under_top_banner = {-57, 233, 185, 64},
                               .above_bottom_banner = {-57, 233, 80, 250},
                               .banner_room = 40};
// Unlike the torch, it has its tip away from its position, so goals for the tip must be shifted by
// the tip's offset, and it has a second sound for work on the seam.
const WeldingTool::Build grinder{.skeleton = "trains_game/welding/instruments/grinder.json",
                                 .rest_animation = "action_1",
                                 .held_animation = "action_2",
                                 .work_animation = "action_3",
                                 .tip = {-48, -32},
                                 .reach = 48,
                                 .scale = 1,
                                 .tilt = -5,
                                 .hose = "spr_hose_grinder",
                                 .hose_socket = {60, 40},
                                 .held_sound = "gc_grinder_work",
                                 .work_sound = "gc_grinder_work_over",
                                 .hand = {0, 0},
                                 .hand_rise = 0.3,
                                 .rest = {130, 380},
                                 .rest_below_top = false,
                                 .bounds = {140, 150, 64, 64},
                                 .under_top_banner = {140, 150, 180, 64},
                                 .above_bottom_banner = {280, 150, 94, 160},
                                 .banner_room = 10};
constexpr double hand_scale = 0.7;
constexpr double demonstration_speed = 3;
// The torch's hand carries it from the nearer end of the seam a little way along it, and the child welds the rest.
constexpr double torch_run_speed = 1;
// Counted from the tip's arrival at the first point of the path, not from the start of the
// demonstration.
constexpr int torch_run_frames = 20;
constexpr double torch_hint_after_hand_over = 8;

Sound tool_sound(World& world, std::string_view name, bool loop = false) { return snd(world, name, {.loop = loop}); }

}  // namespace

// The stage.

Vec2 obj_w_ctrl::centre() const {
  Vec2 sum;
  for (const Vec2 point : crack.seam) sum += point;
  // The mean of the seam's four points. It becomes the stage's position, from which the tools'
  // entry height, the clouds and the pointing hand take theirs.
  return sum / 4;
}

void obj_w_ctrl::on_create() {
  transport = std::string(railway_vehicle(world()));
  const WeldingTables& tables = world().state<WeldingTables>();
  // One index picks both the crack and its paint, so the two rows of the tables have to stay in
  // the same order.
  ind = random().whole(0, variants - 1);
  crack = tables.damage(transport)[static_cast<std::size_t>(ind)];
  // The row of unpainted entries only keeps the indexing valid for a vehicle without paint; the
  // game is left for such a vehicle further down.
  paint = tables.paint(transport).value_or(
      PaintRow{unpainted, unpainted, unpainted, unpainted, unpainted, unpainted})[static_cast<std::size_t>(ind)];
  create_obj_spr(world(), "trains_game/puzzle/rm2_1_puzzle_bg.png", "spr_welding_bg", 10);
  if (get_bg_doski_bool(transport))
    create_obj_spr(world(), "trains_game/puzzle/rm2_2_1_gas_station_bg_2_flooring.png", "spr_puzzle_bg_1", 9, 1,
                   {512, 499});
  // With Shift held on a desktop the editor takes the place of the game, and no vehicle, damage,
  // tool or helper is created.
  if (world().desktop() && world().key_held(Key::shift)) {
    create<obj_w_dev>();
    return;
  }
  // No bulb offers the colour of a vehicle that has no paint of its own, so it could never be finished.
  if (!tables.paint(transport))
    return leave_railway_game(world(), fmt::format("welding has no paint for {}", transport));
  vehicle = create<obj_w_trans>(stage_place, 0, transport);
  // Must follow the choice of the crack and precede the objects below, which are placed by it; the
  // helper's pointing hand reads it while the helper is being created.
  pos = centre();
  damage = create<obj_w_dm>(pos, damage_depth);
  damage->set_up(crack);
  // The torch reports to the helper when it arrives. It starts 300 beyond the right edge, which
  // leaves time for the helper to be created on the next line.
  create<obj_w_svarka>(Vec2{view().right + 300, pos.y}, tool_depth, this);
  helper = create<obj_w_helper>();
  until_opening.start(1);
}

void obj_w_ctrl::speak_opening() { voice_start_gm(world(), OpeningLine::crack, transport); }

// The phase changes at once and the tool follows later. The layer then draws the full weld as its
// base, so samples that phase_done() let the child leave out look welded too.
void obj_w_ctrl::bring_grinder() {
  damage->begin(Phase::grind);
  until_grinder.start(grinder_delay);
}

void obj_w_ctrl::bring_grinder_now() { create<obj_w_grinder>(Vec2{view().right + 300, pos.y}, tool_depth, this); }

void obj_w_ctrl::bring_paint() { create<obj_w_cloud>(pos, -10, paint.colour); }

void obj_w_ctrl::drive_off() {
  // In this phase the layer draws nothing, so no piece of the crack hangs in the air when the
  // vehicle moves away from under it.
  damage->begin(Phase::done);
  sndPlay(fmt::format("trains_game/sounds/{}", get_snd_engine_car(world(), transport)));
  vehicle->drive_off({this, [this] { next_game_trains(world()); }});
}

// The crack.

namespace {

constexpr Paint crack_gap{Colour::hex(0x1d1a26), 1};
constexpr double look_margin = 30;  // round the crack's banks, for its ragged pieces and its widest beads
constexpr double weld_disc = 25;    // about each welded sample
constexpr double spray_disc = 55;
constexpr double spray_strength = 0.2;

/// A white disc, opaque to 85 % of its radius and fading out to its rim.
void soft_disc(Canvas& canvas, Vec2 centre, double radius) {
  // Eleven discs shrink from the full radius to 52/62 of it while their alpha rises by 0.1. The
  // tenth, at 53/62 or about 85 %, is the first with alpha 1 and so makes the middle opaque.
  for (int k = 1; k <= 11; ++k)
    canvas.fill_circle(centre, radius * (63 - k) / 62, {colours::white, std::min(1.0, 0.1 * k)});
}

/// Rubbing out with it takes `strength` of what is under its middle, and less towards its rim.
void fading_disc(Canvas& canvas, Vec2 centre, double radius, double strength) {
  constexpr int rings = 4;
  // Four rings lie over each other in the middle, so each takes the fourth root's share. For a
  // strength of 0.2 that is about 0.054, and four of them leave 0.8 there, while the outermost rim
  // gets one ring and keeps about 0.946.
  const double each = 1 - std::pow(1 - strength, 1.0 / rings);
  for (int k = 0; k < rings; ++k) canvas.fill_circle(centre, radius * (1 - 0.15 * k), {colours::white, each});
}

}  // namespace

// Beads and pieces are drawn at random here and kept, so baking the looks again gives the same
// crack. The pictures must be loaded first, because the pieces are cut by the width of the first
// one.
void obj_w_dm::set_up(const DamageVariant& variant) {
  crack = variant;
  for (int i = 0; i < 5; ++i)
    crack_spr[static_cast<std::size_t>(i)] = loadSprite(
        fmt::format("trains_game/welding/spr_cracks/spr_crack{}.png", i + 1), fmt::format("crack_spr_{}tr", i));
  kapla_spr = {loadSprite("trains_game/welding/drop/drop_1.png", "kapla_spr_0_tr"),
               loadSprite("trains_game/welding/drop/drop_2.png", "kapla_spr_1_tr")};
  shlif_spr = loadSprite("trains_game/welding/polish_metal.png", "slif_spr_tr");
  col_list = seam_samples(crack.seam);
  beads = weld_beads(crack, random());
  pieces = crack_pieces(crack, crack_spr[0].size().x, random());
  // All layers cover this one rectangle, so what lies outside it is not drawn.
  area = Rect::holding(crack.edges).grown(look_margin);
}

// Prepares three looks, each built on the one before: the open crack, the crack with beads, and
// the polished weld. The order matters, as a look draws its predecessor first.
void obj_w_dm::bake(Canvas& canvas) {
  Graphics& graphics = world().graphics();
  for (StampLayer& look : looks) look = StampLayer(graphics, area);
  looks[0].paint(canvas, [&] {
    for (const auto& quad : crack_quads(crack)) canvas.fill_fan(quad, crack_gap);
    for (const CrackPiece& piece : pieces) {
      // Limits the piece to its own stretch between left and right with a soft border. The guard
      // lives for one turn of the loop, so the next piece gets its own limits.
      const auto within_side =
          canvas.shader("shd_rectCutOutSmooth",
                        {{"v_rect", Rect{piece.left, area.top, piece.right, area.bottom}}, {"f_border", 1.5}});
      canvas.draw(crack_spr[static_cast<std::size_t>(piece.picture)], piece.at,
                  {.scale = both(piece_scale), .angle = piece.angle});
    }
  });
  looks[1].paint(canvas, [&] {
    looks[0].draw(canvas);
    for (const Bead& bead : beads)
      canvas.draw(kapla_spr[static_cast<std::size_t>(bead.picture)], bead.at,
                  {.scale = both(bead.scale), .angle = bead.angle});
  });
  looks[2].paint(canvas, [&] {
    looks[1].draw(canvas);
    // The polish takes the welded crack's outline and nothing of its colours.
    const auto inside = canvas.blend(Blend::atop);
    // The tiles overlap by their soft rims, which would show as seams.
    const Vec2 tile = shlif_spr.size();
    // Neighbouring tiles share 2 units; a tile 64 wide is laid every 62.
    const Vec2 step = tile - both(2);
    // A picture no larger than 2 either way would give a step of zero or less, and the loops below
    // would not end. The look then stays as the plain weld.
    if (step.x <= 0 || step.y <= 0) return;
    for (double y = area.top; y < area.bottom + step.y; y += step.y)
      for (double x = area.left; x < area.right + step.x; x += step.x)
        canvas.draw_stretched(shlif_spr, Rect::at({x, y}, tile));
  });
}

// Brings the layers up to date with the stamps, drawing only those added since the last call.
// Welding and grinding collect discs in worked and show the next look inside them; spraying starts
// from the full polished look and rubs it out.
void obj_w_dm::lay(Canvas& canvas) {
  Graphics& graphics = world().graphics();
  const bool spraying = repair_stage == Phase::spray;
  // The layers are missing after begin(). Setting stamps_laid to 0 with them makes the loops below
  // lay the whole list on the fresh layers.
  if (!worked || !shown) {
    worked = StampLayer(graphics, area);
    shown = StampLayer(graphics, area);
    stamps_laid = 0;
    // Done before the early return below, so the polished look is there even when no stamp has
    // been made yet.
    if (spraying) shown.paint(canvas, [&] { looks[2].draw(canvas); });
  }
  if (stamps_laid == stamps.size()) return;
  if (spraying) {
    shown.paint(canvas, [&] {
      const auto rub_out = canvas.blend(Blend::erase);
      // Stamps add up where they overlap: one leaves 0.8 of the polish in its middle, and ten on
      // the same place leave about 0.11. Laying a stamp twice would therefore show, which
      // stamps_laid prevents.
      for (; stamps_laid < stamps.size(); ++stamps_laid) {
        const Stamp& stamp = stamps[stamps_laid];
        fading_disc(canvas, stamp.at, stamp.radius, spray_strength);
      }
    });
    return;
  }
  worked.paint(canvas, [&] {
    for (; stamps_laid < stamps.size(); ++stamps_laid)
      soft_disc(canvas, stamps[stamps_laid].at, stamps[stamps_laid].radius);
  });
  const StampLayer& next = looks[repair_stage == Phase::weld ? 1 : 2];
  shown.paint(canvas, [&] {
    // shown still holds the result of the last cut, so it is emptied and filled with the whole
    // next look before it is cut again to the grown worked layer.
    canvas.clear(colours::white, 0);
    next.draw(canvas);
  });
  constexpr Vec2 in_place[] = {{0, 0}};
  shown.cut_to(canvas, worked, in_place);
}

void obj_w_dm::on_draw(Canvas& canvas) {
  // The looks need a canvas, so they are baked at the first draw rather than in set_up(), which
  // must have run by then.
  if (!looks[0]) bake(canvas);
  switch (repair_stage) {
    case Phase::weld:
    case Phase::grind:
      // The look before the work lies underneath, and shown covers it where the tool has been.
      looks[repair_stage == Phase::weld ? 0 : 1].draw(canvas);
      lay(canvas);
      shown.draw(canvas);
      break;
    case Phase::choose_paint: looks[2].draw(canvas); break;
    case Phase::spray:
      // No look is drawn beneath here: where the polish is rubbed out, the vehicle behind it
      // shows.
      lay(canvas);
      shown.draw(canvas);
      break;
    case Phase::done: break;
  }
}

// Starts a phase with no marks of the last one on screen. It leaves stamps_laid alone because
// lay() resets it when it finds the layers gone. The samples keep their flags, welded and ground
// being counted apart.
void obj_w_dm::begin(Phase phase) {
  repair_stage = phase;
  stamps.clear();
  worked.reset();
  shown.reset();
}

void obj_w_dm::work_at(Vec2 point, double radius) {
  if (repair_stage != Phase::weld && repair_stage != Phase::grind) return;
  for (Sample& sample : col_list) {
    if (distance(sample.at, point) > radius) continue;
    bool& done = repair_stage == Phase::weld ? sample.welded : sample.ground;
    // Tested before done is set, so a sample gives one disc however long the torch stays on it.
    // Grinding gets its discs from polish_at() instead, where the tip really was.
    if (!done && repair_stage == Phase::weld) stamps.push_back({sample.at, weld_disc});
    done = true;
  }
}

void obj_w_dm::polish_at(Vec2 point, double radius) {
  if (repair_stage != Phase::grind) return;
  // A grinder held still would otherwise add a stamp on each frame; movements shorter than 1 from
  // the last stamp are dropped.
  if (!stamps.empty() && distance(stamps.back().at, point) < 1) return;
  stamps.push_back({point, radius});
}

void obj_w_dm::spray_at(Vec2 nozzle) {
  // The sprayer calls this from the moment its bulb is in; calls made on its way to the seam are
  // ignored because the phase has not begun.
  if (repair_stage == Phase::spray) stamps.push_back({nozzle, spray_disc});
}

std::size_t obj_w_dm::count(bool Sample::*done) const {
  return static_cast<std::size_t>(std::ranges::count(col_list, true, done));
}

// The lenient test, asked when a tool is let go. Welding forgives one missed sample of up to 9 and
// two of more: 8 of 9 are enough, and so are 8 of 10. Grinding has to be complete.
bool obj_w_dm::phase_done() const {
  if (repair_stage == Phase::grind) return all_done();
  if (repair_stage != Phase::weld) return true;
  const std::size_t allowance = col_list.size() <= 9 ? 1 : 2;
  // The allowance is added on the left rather than taken from the size, which is unsigned and
  // would wrap for a very short list.
  return count(&Sample::welded) + allowance >= col_list.size();
}

// The strict test, asked on the frames in which a tool works: with the last sample done, the tool
// leaves even from under the finger. It is also true for an empty list and outside welding and
// grinding.
bool obj_w_dm::all_done() const {
  if (repair_stage != Phase::weld && repair_stage != Phase::grind) return true;
  return count(repair_stage == Phase::weld ? &Sample::welded : &Sample::ground) == col_list.size();
}

bool obj_w_dm::on_seam(Vec2 point, double radius) const {
  // Four points make three stretches, and being within the radius of one of them is enough.
  for (std::size_t i = 0; i < 3; ++i)
    if (distance(point, nearest_on_segment(point, crack.seam[i], crack.seam[i + 1])) <= radius) return true;
  return false;
}

// The torch and the grinder.

obj_w_svarka::obj_w_svarka(Ref<obj_w_ctrl> stage) : WeldingTool(std::move(stage), torch) {}
obj_w_grinder::obj_w_grinder(Ref<obj_w_ctrl> stage) : WeldingTool(std::move(stage), grinder) {}

void WeldingTool::on_create() {
  set_sprite(loadSprite(build.skeleton));
  figure.play(build.rest_animation);
  scale = {build.scale, build.scale};
  angle = build.tilt;
  create<WeldingHose>(pos, depth + 1, this, build.hose, build.hose_socket);
  const auto silent_loop = [this](std::string_view name) {
    // A tool without such a sound gets an empty Sound, which tests false in sound().
    if (name.empty()) return Sound{};
    Sound loop = tool_sound(world(), name, true);
    // The loops run from the start at no gain, and sound() only raises and lowers them.
    loop.set_gain(0);
    return loop;
  };
  held_loop = silent_loop(build.held_sound);
  work_loop = silent_loop(build.work_sound);
  // The tool cannot be taken until it has first come to rest, where go_rest() sets this to true.
  // Later returns leave it on, so the child can catch the tool on its way back.
  mt_enable = false;
  go_rest();
}

void WeldingTool::on_destroy() {
  held_loop.stop();
  work_loop.stop();
}

Vec2 WeldingTool::rest_place() const {
  // The torch's height is counted from the view's top and the grinder's is not: with the top at
  // -50 the torch rests at y 170 and the grinder still at 380.
  return {view().right - build.rest.x, build.rest.y + (build.rest_below_top ? view().top : 0)};
}

// Used for the entry and for each return. Only the arrival sets resting, and with it the bobbing
// and the report to the helper.
void WeldingTool::go_rest() {
  resting = false;
  move_to(rest_place(), start_pos().x > view().right ? enter_speed : rest_speed, [this] {
    resting = true;
    mt_enable = true;
    stage->helper->tool_ready(*this);
  });
}

void WeldingTool::on_step() {
  obj_drag::on_step();
  if (md) keep_clear_of_banner();
  // Bobbing writes pos.y directly, so it must not run while a finger or the demonstration moves
  // the tool.
  if (resting && !md && !guided()) {
    bob += bob_step;
    pos.y = rest_place().y + std::sin(bob) * bob_height;
  }
  hand_alpha = lerp(hand_alpha, hand_on ? 1 : 0, build.hand_rise);
  // The lerp only comes closer to 0, so it is snapped there for on_draw() to stop drawing the
  // hand.
  if (nearly(hand_alpha, 0)) hand_alpha = 0;
  // demonstrate() merely switches the hand on; the tool starts to move here, once the hand has
  // faded in and if the child has not taken it.
  if (hand_on && !guided() && nearly(hand_alpha, 1) && !md) guide_begin();
  // A tool that works unheld goes on to mark the seam below, but without the work sound, which
  // needs a holder.
  if (gone || (!md && !guided() && !works_unheld())) return sound(false);
  obj_w_dm& damage = *stage->damage;
  const bool on_seam = damage.on_seam(tip(), build.reach);
  if (on_seam) {
    damage.work_at(tip(), build.reach);
    on_work();
  }
  sound(on_seam && (md || guided()));
  if (damage.all_done()) {
    // The last of the seam is done: the tool is let go, wherever the finger is.
    md = false;
    stop_guiding();
    hand_on = false;
    held(false);
    leave();
  }
}

void WeldingTool::keep_clear_of_banner() {
  const BannerPos banner = get_banner_pos(world());
  const Bounds& within = banner == BannerPos::top_left      ? build.under_top_banner
                         : banner == BannerPos::bottom_left ? build.above_bottom_banner
                                                            : build.bounds;
  const Rect all = view();
  // In a view from x 0 to 1024 without a banner, the torch's position is kept between -57 and 791.
  pos.x = std::clamp(pos.x, all.left + within.left, all.right - within.right);
  pos.y = std::clamp(pos.y, all.top + within.top, all.bottom - within.bottom);
  // The margins alone do not keep the tool off the banner's own rectangle, so while an ad is on it
  // is also pushed out of that, with some room to spare.
  if (world().state<Switches>().ad) ins_out_of_square(*this, get_banner_square(world()), build.banner_room);
}

// Sets animation and loops from whether the tool is held and on the seam. The animation is changed
// only when that state changes, as playing it on each frame would keep restarting it, so working
// has to be updated after the comparison.
void WeldingTool::sound(bool on_seam) {
  const bool holding = (md || guided()) && !gone;
  if (holding && on_seam != working) figure.play(on_seam ? build.work_animation : build.held_animation);
  working = holding && on_seam;
  // The held sound gives way only if there is a work sound to replace it: the grinder swaps its
  // two loops, while the torch has one and keeps it on the seam.
  held_loop.set_gain(holding && !(working && work_loop) ? 1 : 0);
  work_loop.set_gain(working ? 1 : 0);
}

void WeldingTool::on_draw(Canvas& canvas) {
  draw_self(canvas);
  if (hand_alpha <= 0) return;
  const Sprite hand = builtin("spr_hand");
  canvas.draw(hand, pos + build.hand,
              {.scale = both(hand_scale), .alpha = hand_alpha, .frame = guided() ? hand_pressing : hand_open});
}

void WeldingTool::demonstrate(std::vector<Vec2> tip_path, double approach_speed, double speed, int run_frames) {
  // A tool that is leaving or in the child's hand, or an empty path, leaves everything as it was.
  if (gone || md || tip_path.empty()) return;
  hand_path = std::move(tip_path);
  // The first speed is for the way to the seam, the second for the points after it.
  hand_speeds[0] = approach_speed;
  hand_speeds[1] = speed;
  hand_run_frames = run_frames;
  hand_on = true;
}

void WeldingTool::walk(std::size_t point) {
  // Each arrival calls walk() for the next point. The torch's two points give walk(0), walk(1) and
  // walk(2), which ends it; the grinder's single point ends at walk(1), before the timer below
  // could start.
  if (point == hand_path.size()) return guide_end();
  if (point == 1) {
    stage->helper->drop_pointers();  // it has reached the seam
    if (hand_run_frames > 0) until_hand_over.start(hand_run_frames);
  }
  // Without the tip's offset the tool's origin would land on the point instead of its tip.
  move_to(hand_path[point] - tip_offset(), hand_speeds[point == 0 ? 0 : 1], [this, point] { walk(point + 1); });
}

void WeldingTool::hand_over() {
  // The timer may run out after the demonstration has already ended.
  if (!guided()) return;
  // The hand is gone at once, and the tool goes back to rest for the child.
  stop_following();
  hand_alpha = 0;
  // Must come before guide_end(), which sends the tool back to rest: the helper has to know of the
  // hand-over when tool_ready() is called there.
  stage->helper->handed_over(*this);
  guide_end();
}

// A press during a demonstration ends it and makes the tool the child's at once. The helper is
// told last, and drops its hands and waiting hints.
void WeldingTool::on_press() {
  if (gone) return;
  if (demonstrating()) {
    // The child takes over: the hand is gone at once.
    stop_guiding();
    until_hand_over.stop();
    hand_on = false;
    hand_alpha = 0;
  }
  obj_drag::on_press();
  stop_following();
  held(true);
  stage->helper->taken();
}

void WeldingTool::on_release() {
  if (gone) return;
  obj_drag::on_release();
  held(false);
  // Enough of the seam is done to go; otherwise the tool returns to rest and can be taken again.
  if (stage->damage->phase_done()) return leave();
  go_rest();
}

// The demonstration counts as holding the tool, with the same animation and sound, and it really
// works the seam on its way.
void WeldingTool::on_guide_begin() {
  resting = false;
  held(true);
  walk(0);
}

void WeldingTool::on_guide_end() {
  hand_on = false;
  stage->helper->drop_pointers();
  // Ends like a release by the child, so the tool either leaves or goes back to rest.
  on_release();
}

void WeldingTool::held(bool now) {
  resting = false;
  // Cleared so that sound() sees a change when the tool next touches the seam and starts the work
  // animation.
  working = false;
  figure.play(now ? build.held_animation : build.rest_animation);
  sound(false);
}

void WeldingTool::leave() {
  // Set before sound(), which then treats the tool as not held and silences both loops.
  gone = true;
  mt_enable = false;
  sound(false);
  voice_inspiration(world(), true);
  // Runs while the tool is still in view, whereas on_left() waits until it is past the right edge.
  // Destroying the tool comes last, as nothing may use it after that.
  on_leaving();
  move_to({view().right + 300, pos.y}, exit_speed, [this] {
    on_left();
    destroy();
  });
}

void obj_w_svarka::on_guide_begin() {
  // Once a hand has shown it, the torch welds wherever it goes.
  shown_by_hand = true;
  WeldingTool::on_guide_begin();
}

void obj_w_grinder::on_create() {
  WeldingTool::on_create();
  spray = create<Spray>(pos, depth - 1, this);
  sparks = GrinderSparks(loadSprite("game_repair/spark.png"));
}

// Runs on each frame with the grinder's tip on the seam. The samples marked in work_at() decide
// progress; this adds what is seen, the polish and the sparks.
void obj_w_grinder::on_work() {
  stage->damage->polish_at(tip(), build.reach);
  sparks.throw_from(*spray, random(), tip(), build.reach);
}

HoseCurve WeldingHose::curve() const {
  // The socket turns and mirrors with the tool.
  const Vec2 near = target->pos + rotated({socket.x * (target->scale.x < 0 ? -1 : 1), socket.y}, target->angle);
  // From 0 with the socket at the view's top to 1 at its bottom. In a view 576 high with its top
  // at 0, a socket at (500, 288) gives 0.5, which puts the next point at (660, 480.8) and the
  // third at x 1080: the lower the tool, the deeper the hose hangs.
  const double sag = std::clamp((near.y - view().top) / view().height(), 0.0, 1.0);
  const Vec2 first{near.x + 160, view().top + view().height() * (0.6 + 0.4 * sag) + 40 * sag};
  return {near, first, {(first.x + hose_end.x) / 2 + 100, first.y}, hose_end};
}

// Clouds and paint.

void obj_w_cloud::on_create() {
  for (int i = 0; i < 3; ++i)
    clouds[static_cast<std::size_t>(i)] =
        loadSprite(fmt::format("trains_game/welding/cloud/spr_cloud{}.png", i + 1), fmt::format("spr_cloud_{}", i + 1));
  until_bubble.start(1);
}

void obj_w_cloud::bubble() {
  tool_sound(world(), "bubble_disappearance");
  // Three sounds in all, the later ones a quarter of a second apart. They run on their own timer,
  // not on the clouds' growth.
  if (++bubbles < 3) until_bubble.start(seconds(0.25));
}

void obj_w_cloud::on_step() {
  // The clouds grow in turn, closing 80 % of the remaining distance per frame, up to a scale of
  // 0.32; the drop begins after the third.
  if (grown < 3) {
    auto& a = alpha[static_cast<std::size_t>(grown)];
    auto& s = scale[static_cast<std::size_t>(grown)];
    a += (1 - a) * 0.8;
    s += (0.32 - s) * 0.8;
    if (nearly(a, 1)) ++grown;
    return;
  }
  drop_alpha += (1 - drop_alpha) * 0.5;
  // The drop stays near full alpha afterwards, so the flag is what limits this to one sprayer.
  if (!sprayer_made && nearly(drop_alpha, 1)) {
    sprayer_made = true;
    if (!world().state<TrainsData>().first_run_tutor_welding) voicePlay(one_take(world(), "lets/ph_lets_color_", 2));
    create<obj_w_pulver>(Vec2{view().right + 100, view().bottom - 290}, sprayer_depth, true_col);
  }
}

void obj_w_cloud::on_draw(Canvas& canvas) {
  const std::array<Vec2, 3> at{pos, pos + Vec2{25, -25}, pos + Vec2{80, -80}};
  for (std::size_t i = 0; i < 3; ++i) canvas.draw(clouds[i], at[i], {.scale = {scale[i], scale[i]}, .alpha = alpha[i]});
  if (grown == 3)
    canvas.draw(loadSprite("trains_game/welding/cloud/spr_drop_2.png", "spr_drop"), at[2],
                {.scale = {0.375, 0.375}, .tint = true_col, .alpha = drop_alpha});
}

void obj_w_pulver::on_create() {
  set_sprite(loadSprite("trains_game/welding/instruments/painting.json", "spr_pulver"));
  figure.play("idle");
  for (const char* slot : {"color1", "color_top_1", "jet_0"}) figure.set_slot_colour(slot, true_color);
  slot_picture = loadSprite("trains_game/welding/bulb_slot.png", "spr_contour_bulb");
  create<WeldingHose>(pos, depth + 0.1, this, "spr_hose_pulver", Vec2{42, 100});
  const auto& ctrl = *world().find<obj_w_ctrl>();
  const auto row = world().state<WeldingTables>().paint(ctrl.transport);
  // The combination belongs to the same row as the crack; without a row it falls back to 1.
  auto colours = color_combination(row ? (*row)[static_cast<std::size_t>(ctrl.ind)].combination : 1);
  for (int round = 0; round < 3; ++round) random().shuffle(colours);
  // The bulbs start lower when a banner may lie over the top of the bar. They stand 150 apart, so
  // from 64 the next ones are at 214 and 364 below the view's top.
  const double top = view().top + (equals_to_oneof(get_banner_pos(world()), BannerPos::none, BannerPos::bottom_left,
                                                   BannerPos::bottom_right)
                                       ? 64
                                       : 160);
  for (std::size_t i = 0; i < colours.size(); ++i)
    create<obj_w_bulb>(Vec2{view().left + 70, top + 150.0 * static_cast<double>(i)}, bulb_depth, this, colours[i]);
  if (world().state<TrainsData>().first_run_tutor_welding) voicePlay("help/ph_light_tutor_auto_repair_color");
  // The helper hears of the sprayer only now, so no hint for a bulb starts while it is still
  // driving in.
  move_to({view().right - 100, pos.y}, enter_speed, [this] { world().find<obj_w_ctrl>()->helper->bulbs_ready(*this); });
}

void obj_w_pulver::on_step() {
  // It turns round over a few frames.
  scale.x = wf::approach(scale.x, facing, turn_step);
  if (active && !painted) world().find<obj_w_ctrl>()->damage->spray_at(jet());
}

void obj_w_pulver::on_draw(Canvas& canvas) {
  draw_self(canvas);
  // Until a bulb is in, the empty slot and the dark bar behind the bulbs are shown; both go as
  // soon as approach() sets active.
  if (active) return;
  canvas.draw(slot_picture, slot());
  canvas.fill({view().left, view().top, view().left + bar_width, view().bottom}, {colours::black, 0.5});
}

void obj_w_pulver::approach() {
  active = true;
  const auto& ctrl = *world().find<obj_w_ctrl>();
  // It sprays from the seam's end back to its start with its jet in front.
  facing = ctrl.seam_start().x > ctrl.seam_end().x ? -1 : 1;
  // The goal is set for the jet, not the sprayer's origin. facing must be settled before, since
  // jet() depends on it; on_step() turns the picture towards it during the flight.
  move_to(ctrl.seam_end() - (jet() - pos), approach_speed, [this] {
    figure.play("action");
    tool_sound(world(), "gc_paint_spray");
    world().find<obj_w_ctrl>()->damage->begin(Phase::spray);
    run(2);
  });
}

void obj_w_pulver::run(std::size_t point) {
  const auto& ctrl = *world().find<obj_w_ctrl>();
  // From the seam's end the points 2, 1 and 0 follow, each started by the arrival at the one
  // before.
  move_to(ctrl.crack.seam[point] - (jet() - pos), spray_speed, [this, point] {
    if (point > 0) return run(point - 1);
    leave();
  });
}

void obj_w_pulver::leave() {
  figure.play("idle");
  painted = true;
  // Whatever polish the spray has left disappears here, before the sprayer moves off. The vehicle
  // waits until the sprayer is out of view.
  world().find<obj_w_ctrl>()->damage->begin(Phase::done);
  move_to({view().right + 200, view().top + view().height() / 2}, enter_speed, [this] {
    world().find<obj_w_ctrl>()->drive_off();
    destroy();
  });
}

// The bulbs.

namespace {
constexpr DockingTool::Rules bulb_rules{.docking_distance = obj_w_bulb::distance_bulb_to_pulver,
                                        .docking_speed = 25,
                                        .return_speed = 64,
                                        .hanging_up_speed = 64,
                                        .lifted_by = 10};
constexpr double bulb_below_top = 80;  // beyond half its height
constexpr double bulb_off_edges = 10;
}  // namespace

obj_w_bulb::obj_w_bulb(Ref<obj_w_pulver> sprayer, Colour my_color)
    : DockingTool(bulb_rules), my_color(my_color), sprayer(std::move(sprayer)) {}

void obj_w_bulb::on_create() {
  DockingTool::on_create();
  set_sprite(loadSprite("trains_game/welding/white_colour.png", "spr_bulb_white_tr"));
  glass = loadSprite("trains_game/welding/bulb.png", "spr_bulb_tr");
  mask = Mask::of(builtin("spr_bulb_mask"));
  mt_prec = true;
}

// With the sprayer gone, the bulb's own place serves, so it would not move.
Vec2 obj_w_bulb::docked_place() const { return sprayer ? sprayer->slot() : pos; }

std::optional<Vec2> obj_w_bulb::wanted_at() const {
  // A bulb that is not the right one has no wanted place, and lands() is then false wherever it is
  // let go.
  if (!right()) return std::nullopt;
  return sprayer->slot();
}

// Unlike a nozzle's, a bulb's reach holds its edge: let go just that far from the slot, it goes in.
bool obj_w_bulb::lands() const {
  const std::optional<Vec2> wanted = wanted_at();
  return wanted && at_most(distance(tip(), *wanted), distance_bulb_to_pulver);
}

void obj_w_bulb::on_step() {
  DockingTool::on_step();
  if (!md) return;
  // Carried, it stays right of its place in the bar and clear of the view's top.
  const Vec2 half = glass.size() / 2;
  const Rect all = view();
  // The lower limit is itself held to the upper one, because std::clamp needs them in order. For a
  // view 1024 wide, a bulb 100 wide and a place at x 70, the bulb stays between 70 and 964.
  pos.x = std::clamp(pos.x, std::min(start_pos().x, all.right - half.x - bulb_off_edges),
                     all.right - half.x - bulb_off_edges);
  pos.y = std::clamp(pos.y, std::min(all.top + half.y + bulb_below_top, all.bottom - half.y - bulb_off_edges),
                     all.bottom - half.y - bulb_off_edges);
}

void obj_w_bulb::on_draw(Canvas& canvas) {
  // Only the white body takes the colour; the glass goes over it untinted.
  canvas.draw(sprite(), pos, {.tint = my_color, .alpha = alpha});
  canvas.draw(glass, pos, {.alpha = alpha});
}

// The demonstration stops short of the slot, and the bulb flies home.
void obj_w_bulb::on_guide_end() { go_home(); }

void obj_w_bulb::on_taken() { world().find<obj_w_ctrl>()->helper->taken(); }

// Marks all bulbs busy as soon as one is chosen. The first visit counts as over, and is saved,
// only now, so a child who leaves earlier gets the demonstrations again.
void obj_w_bulb::on_chosen() {
  busy = true;
  for (obj_w_bulb& bulb : world().all<obj_w_bulb>()) bulb.busy = true;
  voice_inspiration(world(), true);
  TrainsData& record = world().state<TrainsData>();
  if (record.first_run_tutor_welding) {
    record.first_run_tutor_welding = false;
    record.set_json();
  }
}

void obj_w_bulb::on_docked() {
  // The sprayer is set going before the loop below, which destroys this bulb along with the
  // others.
  if (sprayer) sprayer->approach();
  for (obj_w_bulb& bulb : world().all<obj_w_bulb>()) bulb.destroy();
  for (obj_w_cloud& cloud : world().all<obj_w_cloud>()) cloud.destroy();
}

// The hints.

void obj_w_helper::on_create() {
  // A copy taken at the start; clearing the record in on_chosen() does not change how this helper
  // behaves.
  auto_tutor = world().state<TrainsData>().first_run_tutor_welding;
  if (auto_tutor) point_at_crack(-3);
}

Ref<obj_w_helper_pointer> obj_w_helper::point_at_crack(double at_depth) {
  return create<obj_w_helper_pointer>(world().find<obj_w_ctrl>()->pos - Vec2{0, 90}, at_depth);
}

void obj_w_helper::drop_pointers() {
  for (obj_w_helper_pointer& pointer : world().all<obj_w_helper_pointer>()) pointer.destroy();
}

void obj_w_helper_pointer::on_create() {
  set_sprite(loadSprite("trains_game/ui/misc/spr_hand_point.png", "hand_for_point"));
  if (get_banner_pos(world()) == BannerPos::top_left) {
    // Turned round and moved 180 down, the hand goes from 90 above the crack's centre to 90 below
    // it. rest must be taken after this, or on_step() would put it back.
    angle = 180;
    pos.y += 180;
  }
  rest = pos;
}

void obj_w_helper_pointer::on_step() {
  pointer_alpha += (1 - pointer_alpha) * 0.1;
  if (!pointer_anim) {
    pos = rest;
    return;
  }
  pos.y += going_down ? 2 : -2;
  // The step of 2 carries it just past the limit before it turns: from a rest at 100 it swings
  // between 88 and 112.
  if (std::abs(pos.y - rest.y) > 10) going_down = pos.y < rest.y;
}

void obj_w_helper_pointer::on_draw(Canvas& canvas) {
  canvas.draw(sprite(), pos, {.angle = angle, .alpha = pointer_alpha});
}

void obj_w_helper::tool_ready(WeldingTool& ready) {
  tool = &ready;
  // The helper attends to either a tool or the sprayer, so setting one clears the other.
  sprayer = {};
  // After a hand-over the next hint is already timed, and this arrival must not start it anew. The
  // exchange uses the flag up, so the next arrival is treated as usual.
  if (std::exchange(hint_after_hand_over, false)) return;
  const std::size_t which = dynamic_cast<obj_w_svarka*>(&ready) != nullptr ? 0 : 1;
  // On the first visit each tool is demonstrated once; when it comes back to rest afterwards it
  // gets ordinary hints.
  if (auto_tutor && !shown[which]) {
    shown[which] = true;
    return until_demonstration.start(seconds(which == 0 ? 4 : 2.5));
  }
  if (ready.demonstrating()) return;
  until_hint.start(seconds(hinted[which] ? later_wait : first_wait));
}

void obj_w_helper::bulbs_ready(obj_w_pulver& ready) {
  tool = {};
  sprayer = &ready;
  if (auto_tutor) return until_demonstration.start(seconds(3));
  until_hint.start(seconds(8));
}

void obj_w_helper::handed_over(WeldingTool& handed) {
  tool = &handed;
  hint_after_hand_over = true;
  until_hint.start(seconds(torch_hint_after_hand_over));
}

// Cancels what is waiting or showing but keeps tool and sprayer. A tool let go starts the waits
// again through tool_ready().
void obj_w_helper::taken() {
  hint_after_hand_over = false;
  drop_pointers();
  until_demonstration.stop();
  until_hint.stop();
  hand.destroy();
  demonstrating = false;
}

void obj_w_helper::demonstrate() {
  const auto& ctrl = *world().find<obj_w_ctrl>();
  if (tool) {
    // The child may hold the tool or have finished with it by the time the wait is over.
    if (tool->md || tool->leaving()) return;
    const auto& seam = ctrl.crack.seam;
    if (dynamic_cast<obj_w_svarka*>(tool.get())) {
      // To the nearer end of the seam, and a little way along it towards the next point.
      voicePlay("help/ph_light_tutor_auto_repair_weld");
      for (obj_w_helper_pointer& pointer : world().all<obj_w_helper_pointer>()) pointer.pointer_anim = true;
      // Welding may start from either end, so the one nearer to the tip is chosen, with its
      // neighbour as the second point. From 300 away the torch flies at speed 9, from 150 at 4.
      const bool from_end = distance(tool->tip(), seam[0]) > distance(tool->tip(), seam[3]);
      const std::vector<Vec2> path = from_end ? std::vector{seam[3], seam[2]} : std::vector{seam[0], seam[1]};
      return tool->demonstrate(path, distance(tool->tip(), path[0]) > 200 ? 9 : 4, torch_run_speed, torch_run_frames);
    }
    voicePlay("help/ph_light_tutor_auto_repair_polish");
    // The grinder is only taken to the closest of the four points and then let go.
    const auto nearest = std::ranges::min_element(
        seam, [&](Vec2 a, Vec2 b) { return distance(tool->tip(), a) < distance(tool->tip(), b); });
    return tool->demonstrate({*nearest}, 4, demonstration_speed);
  }
  if (!sprayer) return;
  demonstrating = true;
  for (obj_w_bulb& bulb : world().all<obj_w_bulb>()) {
    if (!bulb.right()) continue;
    Ref<obj_w_bulb> carried = &bulb;
    hand = hand_builder(world(), bulb.pos,
                        DragHint{.drag_instance = carried,
                                 .target = sprayer->slot() - Vec2{100, 0},
                                 .on_down = {carried.get(), &Guided::guide_begin},
                                 .on_up = {this, [this, carried] {
                                             // The hand lets go: the bulb flies home while it fades.
                                             if (const auto drag = hand.as<obj_drag_hand>()) drag->drag_instance = {};
                                             if (carried) carried->guide_end();
                                             demonstrating = false;
                                             until_hint.start(seconds(8));
                                           }}});
  }
}

void obj_w_helper::hint() {
  const auto& ctrl = *world().find<obj_w_ctrl>();
  // A tool that is held or still on its way gets no hint now, but the timer at the end tries
  // again.
  if (tool && !tool->md && tool->at_rest()) {
    const bool torch_hint = dynamic_cast<obj_w_svarka*>(tool.get()) != nullptr;
    hinted[torch_hint ? 0 : 1] = true;
    // The torch is shown the nearer end of the seam, the grinder the crack's centre.
    const Vec2 target =
        torch_hint ? (distance(tool->pos, ctrl.seam_end()) < distance(tool->pos, ctrl.seam_start()) ? ctrl.seam_end()
                                                                                                    : ctrl.seam_start())
                   : ctrl.pos;
    voicePlay(torch_hint ? "help/ph_light_tutor_repair_weld" : "help/ph_light_tutor_repair_polish");
    hand = hand_builder(world(), tool->pos, DragHint{.target = target});
    if (torch_hint) {
      // At this depth the pointer is in front of the tools, the sprayer and the bulbs, and it goes
      // by itself after two seconds.
      const auto pointer = point_at_crack(-500);
      pointer->pointer_anim = true;
      pointer->vanish_after(2);
    }
  } else if (sprayer && !sprayer->active) {
    hinted[2] = true;
    for (obj_w_bulb& bulb : world().all<obj_w_bulb>()) {
      // A bulb in the child's hand, if met before the right one, ends the search without voice or
      // hand.
      if (bulb.md) break;
      if (!bulb.right()) continue;
      voicePlay("help/ph_light_tutor_repair_color");
      hand = hand_builder(world(), bulb.pos, DragHint{.target = sprayer->slot()});
      break;
    }
  }
  // Hints repeat for as long as there is something to do; taken() is what stops the timer.
  if (tool || sprayer) until_hint.start(seconds(later_wait));
}

// The vehicle.

VehicleStage obj_w_trans::staging() const {
  // No engine sound is given, since the stage plays it itself in drive_off().
  return {.vehicle = railway_vehicle(world(), transport), .drive_off_animation = "action", .engine_sound = {}};
}

void obj_w_trans::on_create() {
  // A vehicle of the chain that the stock does not have yet stands as nothing, and its crack is mended all the same.
  if (!vehicle().skeleton.empty()) show_skeleton();
}

}  // namespace wf::welding
