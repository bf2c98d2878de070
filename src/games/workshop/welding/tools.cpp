/*
 * Runs the two hand tools of the welding stage, the torch and the grinder, which share their
 * behaviour in WeldingTool and differ by a Build table and a few overrides. A tool rides to a
 * resting place fitted to the vehicle, then a finger or a demonstrating hand carries it while
 * on_step hands its tip to the stage's DamageLayer. Let go, it returns to rest, or leaves once the
 * damage layer reports the work done, and on_left then calls the stage for what comes next. The
 * flags resting, gone, working and hand_on carry the state between calls, and gone is never
 * cleared.
 */
#include "games/workshop/welding/tools.hpp"

#include "campaigns/railway/scenery.hpp"
#include "campaigns/railway/voices.hpp"
#include "core/hints/hand_picture.hpp"
#include "core/progress/switches.hpp"
#include "engine/graphics/mask.hpp"
#include "games/workshop/welding/damage_layer.hpp"
#include "games/workshop/welding/hints.hpp"
#include "games/workshop/welding/vehicle.hpp"
#include "interface/pause/pause_button.hpp"
#include "services/ads/banner_rules.hpp"

namespace wf::welding {
namespace {

constexpr double enter_speed = 25;
constexpr double rest_speed = 50;
constexpr double exit_speed = 30;
constexpr double leaves_to = 300;  // right of the view
constexpr double bob_height = 6;
// Radians a frame, so one full bob takes about 2 * pi / 0.08, or 79 frames.
constexpr double bob_step = 0.08;
constexpr double top_margin = 12;   // of the view, kept over a tool that rests as high as it can
constexpr double side_margin = 4;   // of the view's right edge
constexpr double button_room = 10;  // kept from the pause button by a tool at rest and its hand
// Shared by on_draw and hand_box, so that the box tested against the pause button matches the hand
// drawn.
constexpr double hand_scale = 0.7;
constexpr Vec2 hose_end{1300, -120};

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
                               .rest = {300, 140},  // above the cabs' faces
                               .rest_below_top = false,
                               .rest_above_vehicle = true,
                               .bounds = {-57, 233, 64, 64},
                               .under_top_banner = {-57, 233, 185, 64},
                               .above_bottom_banner = {-57, 233, 80, 250},
                               .banner_room = 40};
// With rest.x at 130 and the right bound at 150, it rests 20 further right than a finger may carry
// it; the bounds apply only while it is held.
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
                                 .rest_above_vehicle = false,
                                 .bounds = {140, 150, 64, 64},
                                 .under_top_banner = {140, 150, 180, 64},
                                 .above_bottom_banner = {280, 150, 94, 160},
                                 .banner_room = 10};
}  // namespace

Torch::Torch(Ref<WeldingController> stage) : WeldingTool(std::move(stage), torch) {}
Grinder::Grinder(Ref<WeldingController> stage) : WeldingTool(std::move(stage), grinder) {}

void WeldingTool::on_create() {
  set_sprite(loadSprite(build.skeleton));
  figure.play(build.rest_animation);
  scale = {build.scale, build.scale};
  angle = build.tilt;
  create<WeldingHose>(pos, depth + 1, this, build.hose, build.hose_socket);
  // A loop is made at gain 0, and sound() then changes only its gain. An empty name gives an empty
  // Sound, which sound() tests for.
  const auto silent_loop = [this](std::string_view name) {
    if (name.empty()) return Sound{};
    Sound loop = snd(name, {.loop = true});
    loop.set_gain(0);
    return loop;
  };
  held_loop = silent_loop(build.held_sound);
  work_loop = silent_loop(build.work_sound);
  // No touch until the first arrival at rest, where go_rest turns it on.
  mt_enable = false;
  go_rest();
}

void WeldingTool::on_destroy() {
  held_loop.stop();
  work_loop.stop();
}

// The horizontal place follows the view's present right edge, while the height is the one that
// go_rest stored. Before the first go_rest it is worked out afresh on each call.
Vec2 WeldingTool::rest_place() const {
  const Rest place = rest ? *rest : resting_place();
  return {view().right - build.rest.x + place.shift, place.height};
}

Rect WeldingTool::hand_box(Vec2 at) const {
  const Rect drawn = builtin("spr_hand").opaque_box();
  return Rect{drawn.left * hand_scale, drawn.top * hand_scale, drawn.right * hand_scale, drawn.bottom * hand_scale}
      .moved(at + build.hand);
}

WeldingTool::Rest WeldingTool::resting_place() const {
  const double asked = build.rest.y + (build.rest_below_top ? view().top : 0);
  if (!build.rest_above_vehicle || !stage->vehicle) return {0, asked, bob_height};
  constexpr int solid = 160;
  constexpr double gap = 6;  // between it, at the bottom of its bob, and the vehicle
  constexpr double step = 2;
  const Rect all = view();
  const Vec2 at{all.right - build.rest.x, asked};
  // Measured once, as if the tool stood at its usual place; every candidate place below is tested
  // by shifting this box, not by building a new mask.
  const std::optional<Rect> own = Mask::of(figure, solid, {at, scale, angle}).bounds();
  const WeldedVehicle& vehicle = *stage->vehicle;
  const Mask below = Mask::of(vehicle.figure, solid, {vehicle.pos, vehicle.scale, vehicle.angle});
  const std::optional<Rect> seen = below.bounds();
  if (!own || !seen) return {0, asked, bob_height};
  const Rect button = pause_button_square(world()).grown(button_room);
  // Whether, resting there and bobbing so far, it and the hand that shows it keep inside the view, clear of its top
  // and of the pause button.
  const auto in_view = [&](double shift, double height, double bob) {
    const Vec2 by{shift, height - asked};
    const Rect body = own->moved(by);
    const Rect swept{body.left, body.top - bob, body.right, body.bottom + bob};
    const Rect hand = hand_box(at + by);
    const Rect hand_swept{hand.left, hand.top - bob, hand.right, hand.bottom + bob};
    return swept.top >= all.top + top_margin && swept.bottom <= all.bottom && swept.left >= all.left &&
           swept.right <= all.right - side_margin && !swept.overlaps(button) && !hand_swept.overlaps(button);
  };
  // Above the vehicle: it rests over the lowest part of the vehicle near its usual place, rising as far as it must.
  const double highest = all.top + (asked - own->top) + top_margin + bob_height;
  Rest best{0, asked, 0};
  double best_clearance = -1e9;
  for (const double shift : {0.0, -40.0, -80.0, -120.0, -160.0}) {
    // The lowest line that matters: the tool's bottom with its bob and gap. It stays the answer if
    // no solid point of the vehicle is found above it. A found point lowers the limit to its own
    // row, which ends the outer loop too.
    double top = own->bottom + bob_height + gap;
    for (double y = seen->top; y < top; y += step) {
      for (double x = own->left + shift - gap; x <= own->right + shift + gap; x += step) {
        if (below.contains({x, y})) {
          top = y;
          break;
        }
      }
    }
    const double rise = std::max(0.0, own->bottom + bob_height + gap - top);
    // It rises by the overlap but not past `highest`, unless its usual place is already higher.
    // With its bottom at 200 and the vehicle's top at 180, the rise is 200 + 6 + 6 - 180 = 32, so
    // 140 becomes 108 and the clearance is exactly the gap of 6. If `highest` is 120, it stops
    // there and the clearance is -6.
    const double height = std::max(asked - rise, std::min(asked, highest));
    const double clearance = top - (own->bottom + bob_height + (height - asked));
    if (clearance >= gap && in_view(shift, height, bob_height)) return {shift, height, bob_height};
    if (clearance > best_clearance) {
      // Nowhere clear: it bobs no lower than the vehicle's top, nor out of the view.
      best = {shift, height, std::clamp(clearance + bob_height - 1, 0.0, bob_height)};
      best_clearance = clearance;
    }
  }
  // Beside the vehicle, on the side that the tools come from: as high as the view and the pause button let it, and
  // just right of whatever of the vehicle stands at that height.
  std::vector<double> rightmost;  // of the vehicle in each row
  for (double y = seen->top; y <= seen->bottom; y += step) {
    // Far to the left of everything, so that a row without a solid point never decides the edge
    // below.
    double found = -1e9;
    for (double x = seen->right; x >= seen->left; x -= step) {
      if (below.contains({x, y})) {
        found = x;
        break;
      }
    }
    rightmost.push_back(found);
  }
  // The height at which the tool's bottom, at the bottom of its bob, touches the view's bottom.
  const double lowest = all.bottom - (own->bottom - asked) - bob_height;
  for (double height = highest; height <= lowest; height += step) {
    const double from = own->top + height - asked - bob_height - gap;
    const double to = own->bottom + height - asked + bob_height + gap;
    double edge = -1e9;
    for (std::size_t row = 0; row < rightmost.size(); ++row) {
      const double y = seen->top + step * static_cast<double>(row);
      if (y >= from && y <= to) edge = std::max(edge, rightmost[row]);
    }
    // The scan goes in steps of 2 and can miss that much of the true edge, hence the added step.
    // With the edge at 900 and the tool's left at 880, the shift is 900 + 2 + 6 - 880 = 28. It
    // never goes left of its usual place here.
    const double shift = std::max(0.0, edge + step + gap - own->left);
    if (in_view(shift, height, bob_height)) return {shift, height, bob_height};
  }
  return best;
}

void WeldingTool::go_rest() {
  resting = false;
  // Fitted anew on each return, and kept so that the bob in on_step does not build the masks every
  // frame.
  rest = resting_place();
  move_to(rest_place(), start_pos().x > view().right ? enter_speed : rest_speed, [this] {
    resting = true;
    mt_enable = true;
    stage->hints->tool_ready(*this);
  });
}

void WeldingTool::on_step() {
  obj_drag::on_step();
  if (md) keep_clear_of_banner();
  if (resting && !md && !guided()) {
    bob += bob_step;
    pos.y = rest_place().y + std::sin(bob) * (rest ? rest->bob : bob_height);
  }
  // The hand fades by a share of what is left: at 0.2 it goes 0.2, 0.36, 0.49 and so on. It never
  // quite reaches its end, which is why the tests below use nearly().
  hand_alpha = lerp(hand_alpha, hand_on ? 1 : 0, build.hand_rise);
  if (nearly(hand_alpha, 0)) hand_alpha = 0;
  // The carrying waits for the hand to be fully seen, and for the finger to let go.
  if (hand_on && !guided() && nearly(hand_alpha, 1) && !md) guide_begin();
  // A torch that works unheld passes this test and welds on its way back to rest, though without
  // sound.
  if (gone || (!md && !guided() && !works_unheld())) return sound(false);
  DamageLayer& damage = *stage->damage;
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

// Runs after the drag has moved the tool, and only while a finger holds it. For the torch, the
// left bound of -57 lets its position go 57 past the view's left edge, and the right one stops it
// 233 short of the right. std::clamp needs its low end no higher than its high end, so the view
// must be at least as wide as left plus right, and as high as top plus bottom.
void WeldingTool::keep_clear_of_banner() {
  const BannerPos banner = get_banner_pos(world());
  const Bounds& within = banner == BannerPos::top_left      ? build.under_top_banner
                         : banner == BannerPos::bottom_left ? build.above_bottom_banner
                                                            : build.bounds;
  const Rect all = view();
  pos.x = std::clamp(pos.x, all.left + within.left, all.right - within.right);
  pos.y = std::clamp(pos.y, all.top + within.top, all.bottom - within.bottom);
  if (world().state<Switches>().ad) ins_out_of_square(*this, get_banner_square(world()), build.banner_room);
}

// Called every frame, so the animation is started only when `on_seam` differs from `working`. The
// held loop falls silent during work only if there is a work loop to replace it: the grinder swaps
// loops, the torch keeps its one.
void WeldingTool::sound(bool on_seam) {
  const bool holding = (md || guided()) && !gone;
  if (holding && on_seam != working) figure.play(on_seam ? build.work_animation : build.held_animation);
  working = holding && on_seam;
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

// Only stores the path and raises hand_on; on_step fades the hand in and then begins the guiding.
// An empty path is refused because walk(0) reads its first point.
void WeldingTool::demonstrate(std::vector<Vec2> tip_path, double approach_speed, double speed, int run_frames) {
  if (gone || md || tip_path.empty()) return;
  hand_path = std::move(tip_path);
  hand_speeds[0] = approach_speed;
  hand_speeds[1] = speed;
  hand_run_frames = run_frames;
  hand_on = true;
}

// Each arrival starts the move to the next point, and the one past the last ends the guiding. A
// path of one point ends at once on arrival, before the countdown could start.
void WeldingTool::walk(std::size_t point) {
  if (point == hand_path.size()) return guide_end();
  if (point == 1) {
    stage->hints->drop_pointers();  // it has reached the seam
    if (hand_run_frames > 0) until_hand_over.start(hand_run_frames);
  }
  // The path is for the tip, while move_to moves the position, so the turned tip offset is taken
  // off.
  move_to(hand_path[point] - tip_offset(), hand_speeds[point == 0 ? 0 : 1], [this, point] { walk(point + 1); });
}

void WeldingTool::hand_over() {
  // The countdown may run out after the demonstration has already ended.
  if (!guided()) return;
  // The hand is gone at once, and the tool goes back to rest for the child.
  stop_following();
  hand_alpha = 0;
  stage->hints->handed_over(*this);
  guide_end();
}

void WeldingTool::on_press() {
  if (gone) return;
  if (demonstrating()) {
    // The child takes over: the hand is gone at once.
    stop_guiding();
    // Left running, the countdown could cut short a later demonstration.
    until_hand_over.stop();
    hand_on = false;
    hand_alpha = 0;
  }
  obj_drag::on_press();
  stop_following();
  held(true);
  stage->hints->taken();
}

// Reached from a finger's release and from on_guide_end alike, so both end in the same choice
// between leaving and resting.
void WeldingTool::on_release() {
  if (gone) return;
  obj_drag::on_release();
  held(false);
  if (stage->damage->phase_done()) return leave();
  go_rest();
}

void WeldingTool::on_guide_begin() {
  resting = false;
  held(true);
  walk(0);
}

void WeldingTool::on_guide_end() {
  // Must be cleared: with the hand still opaque, on_step would otherwise begin the guiding again.
  hand_on = false;
  stage->hints->drop_pointers();
  on_release();
}

void WeldingTool::held(bool now) {
  resting = false;
  // Cleared so that the next step on the seam counts as a change and starts the work animation.
  working = false;
  figure.play(now ? build.held_animation : build.rest_animation);
  sound(false);
}

void WeldingTool::leave() {
  // Set first: from here on_step does no more work, and presses, releases and new demonstrations
  // are ignored.
  gone = true;
  mt_enable = false;
  sound(false);
  voice_inspiration(world(), true);
  // Comes as the tool sets off, whereas on_left waits until it is 300 past the view's right edge.
  // So the grinder opens the choice of paint at once but brings the paint only when it is out of
  // sight.
  on_leaving();
  move_to({view().right + leaves_to, pos.y}, exit_speed, [this] {
    on_left();
    destroy();
  });
}

void Torch::on_guide_begin() {
  // Once a hand has shown it, the torch welds wherever it goes.
  shown_by_hand = true;
  WeldingTool::on_guide_begin();
}

void Grinder::on_create() {
  WeldingTool::on_create();
  spray = create<Spray>(pos, depth - 1, this);
  sparks = GrinderSparks(loadSprite("game_repair/spark.png"));
}

void Grinder::on_leaving() { stage->damage->begin(Phase::choose_paint); }

void Grinder::on_work() {
  // Adds to the work_at that on_step has just done with the same tip and reach.
  stage->damage->polish_at(tip(), build.reach);
  sparks.throw_from(*spray, random(), tip(), build.reach);
}

HoseCurve WeldingHose::curve() const {
  // The socket turns and mirrors with the tool.
  const Vec2 near = target->pos + rotated({socket.x * (target->scale.x < 0 ? -1 : 1), socket.y}, target->angle);
  // The lower the tool, the deeper the hose hangs: 0 at the view's top and 1 at its bottom. In a
  // view 600 high with its top at 0, the first control point goes from y 360 to 640, just below
  // the view.
  const double sag = std::clamp((near.y - view().top) / view().height(), 0.0, 1.0);
  const Vec2 first{near.x + 160, view().top + view().height() * (0.6 + 0.4 * sag) + 40 * sag};
  return {near, first, {(first.x + hose_end.x) / 2 + 100, first.y}, hose_end};
}

}  // namespace wf::welding
