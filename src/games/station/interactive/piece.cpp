/*
 * Moves a piece from its start to its place in the scene, by finger or by the light tutor's hand.
 * on_step() swaps the scene's own slot or bone against the piece, moves the piece and then tests
 * whether it has arrived. carried marks the tutor's hand, and md is true under a finger and also
 * while that hand carries the piece. The last piece to be placed ends the episode through the
 * controller.
 */
#include "games/station/interactive/piece.hpp"

#include <array>
#include <exception>

#include "campaigns/railway/router.hpp"
#include "core/art/loading.hpp"
#include "core/helpers/log.hpp"
#include "core/hints/hand_scripts.hpp"
#include "games/station/interactive/builder.hpp"
#include "games/station/interactive/controller.hpp"
#include "platform/host.hpp"
#include "services/ads/banner_rules.hpp"

namespace wf::station {
namespace {

constexpr double glow_step = 6;
// The phase climbs by 6 a step and wraps by subtraction: 198 goes to 204 and so to 4.
constexpr double glow_cycle = 200;
constexpr Colour glow_colour{240, 246, 250};
constexpr double glow_share = 10;  // of the pulse, for each of the rim's silhouettes

/// Where the rim's silhouettes lie about the piece, and how many at each place.
struct RimPlace {
  Vec2 offset;
  int count;
};
constexpr RimPlace rim[] = {{{0, 0}, 16}, {{2, 0}, 4},  {{-2, 0}, 4}, {{0, 2}, 4},  {{0, -2}, 4},
                            {{1, 1}, 8},  {{1, -1}, 8}, {{-1, 1}, 8}, {{-1, -1}, 8}};

constexpr double banner_fallback = 50;  // room units, when the banner's height is not known
constexpr double banner_margin = 10;
constexpr double skeleton_half = 100;

constexpr std::array<std::string_view, 3> hints_at_rest{"ph_help_plant", "ph_continue_1", "ph_continue_4"};
constexpr std::array<std::string_view, 2> hints_while_held{"ph_help_plant", "ph_continue_3"};
constexpr std::array<std::string_view, 3> tutor_while_held{"ph_help_plant", "ph_continue_3", "ph_continue_1"};

template <std::size_t count>
void say_one(World& world, const std::array<std::string_view, count>& lines) {
  voicePlay(world, fmt::format("help/{}", world.random().pick(lines)));
}
template <std::size_t count>
void maybe_say(World& world, const std::array<std::string_view, count>& lines) {
  if (world.random().chance(0.5)) say_one(world, lines);
}

void colour_slot(World& world, std::string_view slot, double alpha) {
  for (EpisodeLayer& layer : world.all<EpisodeLayer>()) {
    layer.figure.set_slot_colour(slot, colours::white, alpha);
  }
}

Ref<EpisodeClip> controller_of(World& world) { return world.find<EpisodeClip>(); }

}  // namespace

void ScenePiece::on_create() {
  draw_image_scale = scale;
  grow_timer.start(3);
  const auto controller = controller_of(world());
  if (!controller || !controller->piece_light_tutor) return hint_timer.start(seconds(time_pause_helper));
  if (controller->second_voice_start_end) tutor_timer.start(seconds(1));
}

template <class Part>
void ScenePiece::guarded(std::string_view event, Part part) {
  // Once gave_up is set no later part of the step runs, so a caught failure leads to one report
  // and one move to the next game.
  if (gave_up) return;
  try {
    part();
  } catch (const std::exception& failure) {
    const std::string name = fmt::format("catch_obj_puzzle_el_gbuild_step_//{}", event);
    sd(world(), fmt::format("{} !!!\n{}", name, failure.what()));
    world().platform().services.reports.send_error(name);
    gave_up = true;
    next_game_trains(world());
  }
}

void ScenePiece::on_step() {
  if (gave_up) return;
  glow_alpha += glow_step;
  if (glow_alpha > glow_cycle) glow_alpha -= glow_cycle;
  // The scene's own slot and bone are shown at rest and hidden while the piece is held, so that
  // the object is not seen twice.
  guarded("1", [this] { show_slot(!md); });
  guarded("2", [this] { show_bone(!md); });
  if (carried) return guarded("3", [this] { follow_hand(); });
  if (!md) return;
  guarded("4", [this] { follow_finger(); });
  guarded("5", [this] {
    if (in_place()) place();
  });
}

void ScenePiece::show_slot(bool shown) {
  if (disable_slot_in_anim_interactive) colour_slot(world(), *disable_slot_in_anim_interactive, shown ? 1 : 0);
}

void ScenePiece::show_bone(bool shown) {
  if (!disable_bone_in_anim_interactive) return;
  // The bone is hidden by a scale of zero, and shown again with the scale that the builder read at
  // the start.
  const Vec2 bone_scale = shown ? disable_bone_in_anim_interactive_def_scales : Vec2{0, 0};
  disable_bone_in_anim_interactive_ins_id->figure.override_bone(*disable_bone_in_anim_interactive,
                                                                {.scale = bone_scale});
}

void ScenePiece::follow_hand() {
  if (instance_what_move_me) {
    // Set so that the piece is drawn, and the scene's slot and bone hidden, as if a finger held
    // it.
    md = true;
    pos = instance_what_move_me->pos;
  } else {
    carried = false;
    md = false;
    go_home();
    const std::string_view lost = "catch_obj_puzzle_el_gbuild_step_//3.1";
    sd(world(), lost);
    world().platform().services.reports.send_error(lost);
  }
  if (in_place()) place();
}

void ScenePiece::follow_finger() {
  pos.x = mt_mouse.x + md_offset.x;
  double y = mt_mouse.y + md_offset.y;
  const Rect shown = view();
  const auto keep_clear = [&] {
    const Vec2 reported = world().state<BannerArea>().pixels;
    // Turns display pixels into room units: 90 of 1080 at a game height of 576 make 48. For a
    // skeleton, 48 + 10 + 100 = 158 units are then kept clear.
    const double banner = reported.y > 0 ? reported.y / screen().display_h * screen().game_height : banner_fallback;
    const double half = is_anim ? skeleton_half : sprite().size().y / 2;
    return banner + banner_margin + half;
  };
  switch (get_banner_pos(world())) {
    case BannerPos::top_left: y = std::clamp(y, shown.top + keep_clear(), shown.bottom); break;
    case BannerPos::bottom_left: y = std::clamp(y, shown.top, shown.bottom - keep_clear()); break;
    default: break;
  }
  pos.y = y;
}

bool ScenePiece::in_place() const {
  if (!sprite()) return false;
  const Vec2 apart = pos - finish_xy;
  // Squares are compared, so no root is needed, and the edge itself is outside: with a radius of
  // 50, an offset of (30, 39) gives 2421 and counts, while (30, 40) gives 2500 and does not.
  return apart.x * apart.x + apart.y * apart.y < radius_finish * radius_finish;
}

void ScenePiece::go_home() {
  if (switches().gc_drag_fail_on) sndPlay("trains_game/sounds/gc_drag_fail", {.exclusive = true});
  pos = start_pos();
}

void ScenePiece::place() {
  mt_enable = false;
  visible = false;
  carried = false;
  instance_what_move_me = {};
  // The count includes this piece. With others left only this one goes; the last is left to
  // episode_ended(), which destroys the pieces itself.
  if (world().count<ScenePiece>() > 1) return destroy();
  if (const auto controller = controller_of(world())) controller->episode_ended();
}

void ScenePiece::on_press() {
  helper_destroy(world());
  // A press takes the piece from the tutor's hand. md has to be cleared, as the hand had set it,
  // or the next test would turn the press away.
  if (std::exchange(carried, false)) {
    instance_what_move_me = {};
    md = false;
  }
  if (md) return;
  sndPlay("trains_game/sounds/gc_drag_start");
  md = true;
  // Keeps the piece from jumping to the finger: with the piece at x = 50 and the finger at 60 the
  // offset is -10, and a finger at 100 puts the piece at 90.
  md_offset = pos - mt_mouse;
}

void ScenePiece::on_release() {
  if (std::exchange(md, false) && !carried) go_home();
}

void ScenePiece::on_destroy() {
  if (disable_slot_in_anim_interactive) colour_slot(world(), *disable_slot_in_anim_interactive, 1);
  if (de_activate_slot_in_anim_interactive) colour_slot(world(), *de_activate_slot_in_anim_interactive, 1);
  for (const std::string& slot : de_deactivate_slots_in_anim_interactive) colour_slot(world(), slot, 0);
  if (const auto layer = de_deactivate_bones_ins_id) {
    for (const std::string& bone : de_deactivate_bones) layer->figure.override_bone(bone, {.scale = Vec2{0, 0}});
  }
}

void ScenePiece::on_key(Key key) {
  const Vec2 moved = key == Key::left    ? Vec2{-1, 0}
                     : key == Key::right ? Vec2{1, 0}
                     : key == Key::up    ? Vec2{0, -1}
                     : key == Key::down  ? Vec2{0, 1}
                                         : Vec2{};
  if (moved == Vec2{}) return;
  pos = pos + moved;
  sd(world(), fmt::format("obj_puzzle_el_gbuild xy: {},{}", pos.x, pos.y));
}

void ScenePiece::on_draw(Canvas& canvas) {
  Look drawn = look();
  drawn.scale = draw_image_scale;
  if (!md) {
    const double phase = glow_alpha;
    // A triangle wave: phase 50 gives 0.5, 100 gives 1 and 150 gives 0.5 again. Each silhouette is
    // drawn at a tenth of that, and the stacked copies build up the rim.
    const double pulse = (phase <= glow_cycle / 2 ? phase : glow_cycle - phase) / (glow_cycle / 2);
    Look glow = drawn;
    glow.tint = glow_colour;
    glow.alpha = pulse / glow_share;
    const auto silhouette = canvas.shader("shd_silhouette");
    for (const RimPlace& place : rim) {
      for (int copy = 0; copy < place.count; ++copy) canvas.draw(figure, pos + place.offset, glow);
    }
  }
  // A picture that stands for a slot is not drawn at rest, because the scene's slot shows it then.
  const bool seen = !disable_slot_in_anim_interactive || md;
  if (seen) {
    drawn.alpha = is_anim && visibly_only_md && !md ? 0 : 1;
    canvas.draw(figure, pos, drawn);
  }
  if (!md && is_anim) {
    const double phase = glow_alpha;
    Look whole = drawn;
    whole.tint = glow_colour;
    // Replaces the alpha of 0 that drawn may carry, so the glow shows an animated piece that is
    // itself unseen at rest.
    whole.alpha = (phase <= glow_cycle / 2 ? phase : glow_cycle - phase) / (glow_cycle / 2);
    const auto silhouette = canvas.shader("shd_silhouette");
    canvas.draw(figure, pos, whole);
  }
}

void ScenePiece::give_hint() {
  hint_timer.start(seconds(time_pause_helper));
  const auto controller = controller_of(world());
  if (!controller || !controller->second_voice_start_end) return;
  if (md) return maybe_say(world(), hints_while_held);
  helper_dnd(world(), pos, finish_xy);
  maybe_say(world(), hints_at_rest);
}

void ScenePiece::tutor() {
  tutor_timer.start(seconds(time_pause_helper));
  const auto controller = controller_of(world());
  if (!controller || !controller->second_voice_start_end) return;
  // Also true while the hand carries the piece, so a second hand is not sent out.
  if (md) return say_one(world(), tutor_while_held);
  instance_what_move_me = helper_dnd(world(), pos, finish_xy);
  carried = true;
  voicePlay("help/ph_light_tutor_auto_puzzle_1");
}

}  // namespace wf::station
