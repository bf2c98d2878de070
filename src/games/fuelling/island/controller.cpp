#include "games/fuelling/island/controller.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "campaigns/island/hint_hand.hpp"
#include "campaigns/island/router.hpp"
#include "campaigns/island/sprites.hpp"
#include "core/helpers/log.hpp"
#include "core/progress/island.hpp"
#include "core/touch/dispatcher.hpp"
#include "interface/pause/pause_button.hpp"

namespace wf::fuelling {
namespace {

/// The handle and its hose, and the boat and its cap, move frame for frame: each second piece plays what the first
/// does.
void play_together(Instance& lead, const Ref<obj_empty>& follower, std::string_view animation) {
  for (Instance* piece : {static_cast<Instance*>(&lead), static_cast<Instance*>(follower.get())}) {
    if (!piece) continue;
    piece->figure.play(animation);
    piece->figure.speed = 1;
  }
}

/// Both stand on their animations' last frames; `still` stops them there too.
void hold_together(Instance& lead, const Ref<obj_empty>& follower, bool still) {
  for (Instance* piece : {static_cast<Instance*>(&lead), static_cast<Instance*>(follower.get())}) {
    if (!piece) continue;
    piece->figure.hold_last_frame();
    if (still) piece->figure.speed = 0;
  }
}

constexpr Vec2 scene_centre{512, 288};
constexpr Vec2 boat_place{450, 308};
constexpr double boat_scale = 0.9;
constexpr double nozzle_x = 770;
constexpr std::array<double, 3> nozzle_depths{13, 11, 9};
constexpr std::array<double, 3> stand_y{210, 302, 394};
constexpr double stand_x = 848;
constexpr double stand_scale = 0.5;
constexpr Vec2 glint_from_tank{-57, -43};
constexpr double glint_scale = 0.3;
constexpr Vec2 pause_place{960, 65};

constexpr double back_depth = 21;
constexpr double station_depth = 20;
constexpr double pedal_depth = 2;
constexpr double boat_depth = 0;
constexpr double glint_depth = -1;
constexpr double cap_depth = -2;
constexpr double front_depth = -5;
constexpr double held_depth = -5;

// The nozzle's ways, in pixels a frame: it rises over the opening, slides in, and flies home.
constexpr double rise_over = 70;
constexpr double insert_speed = 50;
constexpr double home_speed = 100;
constexpr Vec2 home_from_stand{15, -25};
constexpr double tilt_at_tank = 30;  // degrees
constexpr double hose_reach = 247;
constexpr double grip_along = 150;
constexpr double hose_turn = 24;  // degrees beyond the nozzle's own tilt
constexpr Vec2 hose_far_end{1400, 440};
constexpr double hose_width = 17;
constexpr double flow_per_frame = 0.05;
constexpr double cut_below_tank = 20;
constexpr double cut_border = 10;
constexpr Vec2 pointer_above_tank{0, -50};
constexpr double dev_marker_depth = -10;
constexpr double swatch_size = 100;

// The hands.
constexpr Vec2 hand_from_nozzle{70, -80};
constexpr int guided_first_wait = 10;     // frames after the boat has docked
constexpr double plain_first_wait = 7;    // seconds
constexpr int guided_nozzle_wait = 30;    // frames
constexpr double guided_push_wait = 0.6;  // seconds
constexpr double idle_wait = 9;           // seconds
constexpr int nozzle_moved_retry = 2;     // frames

constexpr DockingTool::Rules nozzle_rules{.docking_distance = island_obj_fuel_pistol::takes_hold_within,
                                          .docking_speed = insert_speed,
                                          .return_speed = home_speed,
                                          .hanging_up_speed = home_speed * 0.2,
                                          .lifted_by = 0,
                                          .banner = BannerCorner::top_left,
                                          .sounds = {.taken = "island_game/sound/option/gc_drag_start",
                                                     .missed = "island_game/sound/option/gc_drag_fail",
                                                     .docked = "island_game/sound/option/gc_drag_success",
                                                     .streamed = true}};

std::string boat_file(std::string_view boat, std::string_view file) {
  return fmt::format("island_game/boats/animation/{}/{}", boat, file);
}

Vec2 towards(double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return {std::cos(a), -std::sin(a)};
}

}  // namespace

// The nozzle.

island_obj_fuel_pistol::island_obj_fuel_pistol(island_obj_fuel_controller* game, int ind, Colour my_col)
    : DockingTool(nozzle_rules), ind(ind), my_col(my_col), game(game) {}

void island_obj_fuel_pistol::on_create() {
  set_sprite(loadSprite("island_game/dock/new_fuel/pistol.json", "spr_gas_pistol"));
  figure.play("idle_0");
  figure.set_slot_colour("color", shown_colour(my_col));
  mt_enable = game->dev_mode;
  mt_prec = true;  // the slanting nozzles' boxes overlap
  DockingTool::on_create();
  if (game->dev_mode) {
    // Every nozzle starts on the table's point; all but the marker glide home from it.
    pos = game->tank();
    if (!is_marker()) move_to(start_pos(), home_speed * 0.1);
  }
  create<island_obj_hose>(pos, depth + 1, Ref<island_obj_fuel_pistol>(this));
}

Vec2 island_obj_fuel_pistol::grip() const { return pos + towards(angle + hose_turn) * grip_along; }

Vec2 island_obj_fuel_pistol::docked_place() const { return game->tank(); }

std::optional<Vec2> island_obj_fuel_pistol::wanted_at() const {
  return my_col == game->true_col ? std::optional(game->tank()) : std::nullopt;
}

double island_obj_fuel_pistol::nearness() const {
  const double whole = distance(start_pos(), game->tank());
  return whole > 0 ? 1 - std::clamp(distance(pos, game->tank()) / whole, 0.0, 1.0) : 1;
}

void island_obj_fuel_pistol::on_taken() {
  depth = held_depth;
  game->nozzle_taken();
}

bool island_obj_fuel_pistol::is_marker() const { return game->dev_mode && ind == 0; }

void island_obj_fuel_pistol::on_step() {
  if (is_marker()) {
    angle = tilt_at_tank;
    depth = dev_marker_depth;
    return obj_drag::on_step();
  }
  DockingTool::on_step();
  if (md && !placed) {
    const Rect seen = view();
    pos.x = std::clamp(pos.x, seen.left, start_pos().x + 100);
    pos.y = std::clamp(pos.y, seen.top + 160, seen.bottom - 20);
  }
  if (!placed) angle = tilt_at_tank * nearness();
  if (takes_hold_now()) take_hold();
}

bool island_obj_fuel_pistol::takes_hold_now() const {
  return !placed && !game->dev_mode && (md || guided()) && wanted_at() &&
         distance(pos, game->tank()) < takes_hold_within;
}

void island_obj_fuel_pistol::on_release() {
  // Let go in the very frame in which it came near enough: it takes hold all the same.
  if (md && takes_hold_now()) return take_hold();
  DockingTool::on_release();
}

void island_obj_fuel_pistol::take_hold() {
  placed = true;
  busy = true;
  md = false;
  stop_guiding();
  for (island_obj_fuel_pistol& nozzle : world().all<island_obj_fuel_pistol>()) nozzle.mt_enable = false;
  if (game->sun_anim) game->sun_anim->alpha = 0;
  const Vec2 tank = game->tank();
  follow(Path({{pos, 0.3}, {tank + Vec2{0, -rise_over}, 0.4}}), insert_speed, [this, tank] {
    start_shader = true;
    follow(Path({{pos, 0.4}, {tank, 0.25}}), insert_speed, [this] { dock(); });
  });
}

void island_obj_fuel_pistol::on_docked() {
  in_tank = true;
  sd(world(), "pistol_placed bak");
  game->nozzle_in();
}

void island_obj_fuel_pistol::on_missed() {
  DockingTool::on_missed();
  game->rearm_hint();
}

void island_obj_fuel_pistol::on_all_home() {
  sd(world(), "pistol_placed station");
  for (island_obj_fuel_pistol& nozzle : world().all<island_obj_fuel_pistol>()) {
    nozzle.mt_enable = game->fuel_etap == 0 && !nozzle.placed;
  }
}

void island_obj_fuel_pistol::drop_from_hand() {
  if (!guided() || placed) return;
  stop_guiding();
  mt_enable = false;
  go_home();
}

void island_obj_fuel_pistol::retire() {
  placed = false;
  in_tank = false;
  start_shader = false;
  busy = true;
  mt_enable = false;
  hang_up_home();
}

void island_obj_fuel_pistol::on_draw(Canvas& canvas) {
  const Rect seen = view();
  if (is_marker()) {
    const auto window =
        canvas.shader("shd_rectCutOutSmooth",
                      {{"v_rect", Rect{seen.left - 50, seen.top - 50, seen.right + 50, pos.y - cut_below_tank}},
                       {"f_border", cut_border}});
    return draw_self(canvas);
  }
  if (!start_shader) return draw_self(canvas);
  const auto window = canvas.shader(
      "shd_rectCutOutSmooth",
      {{"v_rect", Rect{seen.left - 1050, seen.top - 1050, seen.right + 1050, game->tank().y - cut_below_tank}},
       {"f_border", cut_border}});
  draw_self(canvas);
}

void island_obj_fuel_pistol::on_draw_end(Canvas& canvas) {
  if (!game->tutorial || placed || my_col != game->true_col || !(md || guided())) return;
  canvas.draw(Figure(loadSprite("trains_game/ui/misc/spr_hand_point.png", "hand_for_point")),
              game->tank() + pointer_above_tank, {});
}

// Its hose.

island_obj_hose::island_obj_hose(Ref<island_obj_fuel_pistol> nozzle)
    : ToolHose(nozzle, "spr_g3_hose", hose_width, Hose::Form::flowing), nozzle(std::move(nozzle)) {}

void island_obj_hose::on_step() {
  if (flowing) shift += flow_per_frame;
  if (nozzle && nozzle->in_tank) activated = true;
  if (nozzle && !nozzle->in_tank && !nozzle->placed) activated = false, flowing = false;
  if (nozzle) tune();
}

void island_obj_hose::tune() {
  constexpr std::array keys{Key::digit_1, Key::digit_2, Key::digit_3};
  const Vec2 pointer = world().touch_pos(0);
  for (std::size_t point = 0; point < keys.size(); ++point) {
    const bool held = world().key_held(keys[point]);
    if (held) {
      // Where the bend and the points before it would put this one, with no tuning of its own.
      std::array<Vec2, 3> untuned = tuned;
      untuned[point] = {};
      const HoseCurve base = laid(untuned);
      const Vec2 at = point == 0 ? base.p2 : point == 1 ? base.p3 : base.p4;  // the first is the nozzle's socket
      tuned[point] = pointer - at;
    } else if (tuning[point]) {
      sd(world(), fmt::format("hose {} point {}: {:.0f}, {:.0f} from its bend", nozzle->ind, point + 1, tuned[point].x,
                              tuned[point].y));
    }
    tuning[point] = held;
  }
}

HoseCurve island_obj_hose::curve() const { return laid(tuned); }

HoseCurve island_obj_hose::laid(const std::array<Vec2, 3>& moved) const {
  const auto& bend = nozzle->bend;
  const double near = nozzle->nearness();
  const Vec2 first = bend.first_min + (bend.first_max - bend.first_min) * near;
  const Vec2 second = bend.second_min + (bend.second_max - bend.second_min) * near;
  const Vec2 anchor = nozzle->pos + towards(nozzle->angle + hose_turn) * hose_reach;
  const Vec2 p1 = anchor + first + moved[0];
  const Vec2 p3 = hose_far_end + moved[2];
  const Vec2 p2 = Vec2{(p1.x + p3.x) / 2 + second.x, p1.y + second.y} + moved[1];
  return {anchor, p1, p2, p3};
}

// The handle.

void island_obj_fuel_nasos::on_create() {
  set_sprite(loadSprite("island_game/dock/new_fuel/pedal.json", "spr_gas_nasos"));
  hose = island_create_obj_sprite(world(), "spr_hose_fuel", "island_game/dock/new_fuel/hose.json", pos, depth + 1);
  mt_enable = false;
  show("close");
  hold_together(*this, hose, false);
}

void island_obj_fuel_nasos::show(std::string_view animation) { play_together(*this, hose, animation); }

void island_obj_fuel_nasos::open() { show("open"); }

void island_obj_fuel_nasos::push() {
  if (locked) return;
  locked = true;
  game->tutor_nasos_pumped = true;
  game->rearm_hint();
  show(fmt::format("action_{}", game->fuel_etap));
  game->obj_station->figure.play(fmt::format("s{}_action_{}", game->tap_cnt, game->fuel_etap));
  ++game->fuel_etap;
  for (island_obj_hose& line : world().all<island_obj_hose>()) line.pump();
  sndPlay("island_game/sound/game/gc_fuel_pump_action");
}

void island_obj_fuel_nasos::on_animation_end() {
  const std::string_view playing = figure.animation();
  if (playing == "open") {
    show("idle_1");
    locked = false;
    mt_enable = true;
    return;
  }
  if (playing == "close") return hold_together(*this, hose, false);
  if (playing == fmt::format("action_{}", game->tap_cnt)) {
    show("close");
    game->trans->play("dock_swimout_3");
    sndPlay(fmt::format("island_game/sound/dock_out/{}_dock_out", game->boat));
    return;
  }
  show("idle_1");
  locked = false;
}

// The glass column.

void island_obj_fuel_station::on_create() {
  set_sprite(loadSprite("island_game/dock/new_fuel/gasstation.json", "spr_gas_station"));
  if (world().state<IslandScenario>().fuel_pistol_cnt == 1) figure.set_skin("2");
  figure.play(fmt::format("s{}_idle_1", game->tap_cnt));
}

void island_obj_fuel_station::on_animation_end() {
  if (figure.animation().find("action") == std::string_view::npos) return;
  figure.play(fmt::format("s{}_idle_{}", game->tap_cnt, game->fuel_etap));
  if (game->all_pushed()) game->column_full_step();
}

// The boat.

void island_obj_fuel_trans::on_create() {
  set_sprite(loadSprite(boat_file(game->boat, game->boat + "_dock_1.json"), "spr_boat_animation"));
}

void island_obj_fuel_trans::play(std::string_view animation) { play_together(*this, cap, animation); }

void island_obj_fuel_trans::on_animation_end() {
  const std::string_view playing = figure.animation();
  if (playing == "dock_swimin_3") {
    play("dock_idle_3");
    return game->boat_docked();
  }
  if (playing == "dock_swimout_3") {
    hold_together(*this, cap, true);
    game->boat_gone();
  }
}

// The game.

void island_obj_fuel_controller::on_create() {
  dev_mode = world().key_held(Key::shift);
  const IslandScenario& scenario = world().state<IslandScenario>();
  const bool one_nozzle = scenario.fuel_pistol_cnt == 1;
  tutorial = island_get_tutor(world(), one_nozzle ? IslandTutorial::single_nozzle_fuel : IslandTutorial::fuel);
  one_pistol_tutor = one_nozzle && tutorial;

  boat = std::string(short_boat_name(island_get_trans_name(world())));
  bak_pos = island_get_bak_position(world(), boat);
  true_col = bak_pos.colour;
  tap_cnt = std::clamp(bak_pos.presses, 2, 5);
  dev_tap_cnt = tap_cnt;
  if (dev_mode) dev_editor = island_fuel_dev_for(world(), dev_tap_cnt);
  if (scenario.fuel_tap_cnt != -1) tap_cnt = scenario.fuel_tap_cnt;
  sndPlay(fmt::format("island_game/sound/dock_in/{}_dock_in", boat));

  const std::string_view arrival = dev_mode ? "dock_idle_3" : "dock_swimin_3";
  krishka =
      island_create_obj_sprite(world(), "fuel_krishka_anim", boat_file(boat, "kruishka.json"), boat_place, cap_depth);
  krishka->scale = both(boat_scale);
  krishka->figure.play(arrival);
  for (const std::string_view slot : {"color_k1", "color_k2"})
    krishka->figure.set_slot_colour(slot, shown_colour(true_col));
  sun_anim = island_create_obj_sprite(world(), "fx_sun", "island_game/dock/new_fuel/fx_sun.json",
                                      tank() + glint_from_tank, glint_depth);
  sun_anim->scale = both(glint_scale);
  sun_anim->alpha = 0;
  // Half-way to white, so that even the darkest fuel shines.
  sun_anim->tint = mix(shown_colour(true_col), colours::white, 0.5);
  island_create_obj_sprite(world(), "spr_dock_back", "island_game/dock/bg_tech_back.json", scene_centre, back_depth);
  obj_station = create<island_obj_fuel_station>(scene_centre, station_depth, this);
  obj_nasos = create<island_obj_fuel_nasos>(scene_centre, pedal_depth, this);
  island_create_obj_sprite(world(), "spr_dock_front", "island_game/dock/bg_tech_fg.json", scene_centre, front_depth);
  trans = create<island_obj_fuel_trans>(boat_place, boat_depth, this, krishka);
  trans->scale = both(boat_scale);
  trans->figure.play(arrival);
  create<obj_PauseBtn>(pause_place);

  NozzleOrder colours = island_get_fuel_color_nabor(true_col, scenario.fuel_nabor_num).value_or(NozzleOrder{});
  std::array<bool, 3> filled{scenario.fuel_pistol_cnt != 1 && scenario.fuel_pistol_cnt != 2, true,
                             scenario.fuel_pistol_cnt != 1};
  const bool offered = [&] {
    for (std::size_t row = 0; row < 3; ++row) {
      if (filled[row] && colours[row] == true_col) return true;
    }
    return false;
  }();
  if (!offered) colours[1] = true_col;
  if (dev_mode) filled[0] = true;
  for (std::size_t row = 0; row < 3; ++row) {
    if (!filled[row]) continue;
    auto& nozzle = obj_pistol[row] = create<island_obj_fuel_pistol>({nozzle_x, pistol_y_pos[row]}, nozzle_depths[row],
                                                                    this, static_cast<int>(row), colours[row]);
    island_create_obj_sprite(world(), "spr_stoika_fuel", "island_game/dock/new_fuel/spr_stoika.png",
                             {stand_x, stand_y[row]}, nozzle_depths[row] - 1)
        ->scale = both(stand_scale);
    if (row == 2) nozzle->bend.first_min.x += 100;
    if (row == 1 && boat == "g11") {
      nozzle->bend.first_max.x -= 100;
      nozzle->bend.second_max.y += 115;
    }
  }
  if (dev_mode) {
    const auto index = std::ranges::find(fuel_colors, true_col) - fuel_colors.begin();
    dev_choose_colour(static_cast<int>(index) % static_cast<int>(fuel_colors.size()));
    boat_docked();
  }
}

void island_obj_fuel_controller::dev_choose_colour(int index) {
  dev_active_color = index;
  const Colour fuel = fuel_colors.at(static_cast<std::size_t>(index));
  for (const std::string_view slot : {"color_k1", "color_k2"})
    krishka->figure.set_slot_colour(slot, shown_colour(fuel));
  for (const auto& nozzle : obj_pistol) {
    if (nozzle) nozzle->figure.set_slot_colour("color", shown_colour(fuel));
  }
  if (dev_editor) dev_editor->dev_active_color = fuel;
}

void island_obj_fuel_controller::boat_docked() {
  if (sun_anim) sun_anim->alpha = 1;
  for (const auto& nozzle : obj_pistol) {
    if (nozzle) nozzle->mt_enable = true;
  }
  if (dev_mode) return;
  if (tutorial) return hint_timer.start(guided_first_wait);
  hint_timer.start(seconds(plain_first_wait));
}

void island_obj_fuel_controller::nozzle_taken() {
  hint_timer.stop();
  // The hands first: a hand that goes stops what it carried, which then sets off home.
  for (island_obj_hnd& hand : world().all<island_obj_hnd>()) hand.dismiss();
  for (const auto& nozzle : obj_pistol) {
    if (nozzle && !nozzle->md) nozzle->drop_from_hand();
  }
}

void island_obj_fuel_controller::nozzle_in() {
  obj_nasos->open();
  fuel_etap = 1;
  rearm_hint();
}

void island_obj_fuel_controller::column_full_step() {
  for (const auto& nozzle : obj_pistol) {
    if (nozzle) nozzle->retire();
  }
}

void island_obj_fuel_controller::boat_gone() {
  for (obj_PauseBtn& button : world().all<obj_PauseBtn>()) button.destroy();
  if (tutorial) {
    island_complate_tutor(world(), one_pistol_tutor ? IslandTutorial::single_nozzle_fuel : IslandTutorial::fuel);
  }
  dlog(world(), "finish_fueling");
  island_next_game(world());
}

void island_obj_fuel_controller::rearm_hint() {
  if (dev_mode) return;
  if (fuel_etap == 0) return hint_timer.start(tutorial ? guided_nozzle_wait : seconds(idle_wait));
  if (fuel_etap == 1 && tutorial && !tutor_nasos_pumped) return hint_timer.start(seconds(guided_push_wait));
  hint_timer.start(seconds(idle_wait));
}

void island_obj_fuel_controller::hint() {
  if (all_pushed() || !trans->docked()) return;
  if (fuel_etap == 0) {
    for (const auto& nozzle : obj_pistol) {
      if (nozzle && distance(nozzle->pos, nozzle->start_pos()) > 1) return hint_timer.start(nozzle_moved_retry);
    }
    for (const auto& nozzle : obj_pistol) {
      if (!nozzle || nozzle->my_col != true_col) continue;
      auto hand = create<island_obj_hnd>(nozzle->pos + hand_from_nozzle);
      hand->type = island_obj_hnd::Type::drug;
      if (tutorial) {
        hand->drug_obj = nozzle;
        hand->end_point = tank() + hand_from_nozzle;
        nozzle->guide_begin();
      } else {
        hand->end_point = tank();
        hand->callback_ev = {this, &island_obj_fuel_controller::rearm_hint};
      }
    }
    return;
  }
  auto hand = create<island_obj_hnd>(island_obj_fuel_nasos::press_point);
  if (fuel_etap == 1 && tutorial && !tutor_nasos_pumped) {
    tutor_nasos_pumped = true;
    obj_nasos->mt_enable = true;
    hand->click_ev = {obj_nasos.get(), &island_obj_fuel_nasos::push};
  }
  rearm_hint();
}

void island_obj_fuel_controller::on_key(Key key) {
  if (key == Key::down) return island_next_game(world());
  if (!dev_mode) return;
  constexpr std::array digits{Key::digit_1, Key::digit_2, Key::digit_3, Key::digit_4, Key::digit_5, Key::digit_6};
  const auto digit = std::ranges::find(digits, key) - digits.begin();
  if (world().key_held(Key::control)) {
    if (digit == 0 || digit == 1) dev_tap_cnt = static_cast<int>(digit);
    if (dev_editor && (digit == 0 || digit == 1)) dev_editor->dev_tap_cnt = dev_tap_cnt;
    return;
  }
  if (digit < static_cast<long>(digits.size())) return dev_choose_colour(static_cast<int>(digit));
  if (key == Key::f && obj_pistol[0]) {
    const BoatTank row{.tank = obj_pistol[0]->pos,
                       .colour = fuel_colors.at(static_cast<std::size_t>(dev_active_color)),
                       .presses = dev_editor ? dev_editor->dev_tap_cnt : dev_tap_cnt};
    dev_message = save_boat_tank(world(), boat, row);
    dlog(world(), dev_message);
  }
}

void island_obj_fuel_controller::on_draw(Canvas& canvas) {
  if (!dev_mode) return;
  const double bottom = world().room().size.y;
  canvas.debug_text(boat, {520, bottom - 50});
  canvas.debug_text("Press F to pay respects!", {520, bottom - 30});
  if (!dev_message.empty()) canvas.debug_text(dev_message, {520, bottom - 90});
  const Rect seen = view();
  for (std::size_t i = 0; i < fuel_colors.size(); ++i) {
    const double left = seen.left + swatch_size * static_cast<double>(i + 1);
    const Rect swatch{left, seen.top, left + swatch_size, seen.top + swatch_size};
    canvas.fill(swatch, Paint{fuel_colors[i]});
    // The chosen one darkens towards its top.
    if (static_cast<int>(i) == dev_active_color) {
      canvas.fill({swatch.left, swatch.top, swatch.right, swatch.top + swatch_size / 2}, Paint{colours::black, 0.6});
    }
  }
}

}  // namespace wf::fuelling
