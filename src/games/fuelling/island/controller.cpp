/*
 * Runs one round of boat fuelling, from the boat's arrival to the next game. on_create sets the
 * scene and picks the nozzles' colours; after that the round moves on through calls such as
 * boat_docked, nozzle_in and boat_gone. fuel_step tells the hints which act is due: 0 for bringing
 * the nozzle, 1 once it is in. hint() shows a hand for that act, and rearm_hint() chooses the wait
 * before the next one. Holding Shift at the start turns on a developer's mode without hints, in
 * which colours can be tried and the tank's place saved.
 */
#include "games/fuelling/island/controller.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "campaigns/island/hint_hand.hpp"
#include "campaigns/island/router.hpp"
#include "campaigns/island/sprites.hpp"
#include "core/helpers/log.hpp"
#include "core/progress/island.hpp"
#include "core/touch/dispatcher.hpp"
#include "core/vehicles/boats.hpp"
#include "games/common/afloat_in_view.hpp"
#include "interface/pause/pause_button.hpp"

namespace wf::fuelling {
namespace {

constexpr Vec2 scene_centre{512, 288};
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

constexpr double swatch_size = 100;

// The hands.
constexpr Vec2 hand_from_nozzle{70, -80};
constexpr int guided_first_wait = 10;     // frames after the boat has docked
constexpr double plain_first_wait = 7;    // seconds
constexpr int guided_nozzle_wait = 30;    // frames
constexpr double guided_push_wait = 0.6;  // seconds
constexpr double idle_wait = 9;           // seconds
constexpr int nozzle_moved_retry = 2;     // frames

}  // namespace

void BoatFuelling::on_create() {
  dev_mode = world().key_held(Key::shift);
  const IslandScenario& scenario = world().state<IslandScenario>();
  const bool one_nozzle = scenario.fuel_pistol_cnt == 1;
  tutorial = island_get_tutor(world(), one_nozzle ? IslandTutorial::single_nozzle_fuel : IslandTutorial::fuel);
  // The single nozzle has a tutorial of its own; this remembers which of the two boat_gone has to
  // mark as done.
  one_pistol_tutor = one_nozzle && tutorial;

  boat = boat_key(island_get_trans_name(world()));
  tank_pos = island_get_bak_position(world(), boat);
  true_col = tank_pos.colour;
  // A boat's own count is held to 2 to 5, so 7 presses become 5. The developer's count is copied
  // before the scenario can replace tap_cnt, for which -1 means keeping the boat's count.
  tap_cnt = std::clamp(tank_pos.presses, 2, 5);
  dev_tap_cnt = tap_cnt;
  if (dev_mode) dev_editor = island_fuel_dev_for(world(), dev_tap_cnt);
  if (scenario.fuel_tap_cnt != -1) tap_cnt = scenario.fuel_tap_cnt;
  sndPlay(fmt::format("island_game/sound/dock_in/{}_dock_in", boat));
  const Sprite drawn = loadSprite(boat_file(boat, boat + "_dock_1.json"), "spr_boat_animation");
  const Placement afloat_at{recorded_place + afloat, both(boat_scale)};
  // Worked out before the boat and its cap exist, as both are created at the lifted place. It
  // stays in a member because on_key has to take it off again.
  boat_lift = afloat + Vec2{0, -rise_to_float_in(reach_over(Figure(drawn), boat_animations, afloat_at), view())};
  const Vec2 boat_place = recorded_place + boat_lift;

  // In developer's mode the boat starts at the quay, so no swim ends to report it docked; the end
  // of this method calls boat_docked itself.
  const std::string_view arrival = dev_mode ? "dock_idle_3" : "dock_swimin_3";
  tank_cap =
      island_create_obj_sprite(world(), "fuel_krishka_anim", boat_file(boat, "kruishka.json"), boat_place, cap_depth);
  tank_cap->scale = both(boat_scale);
  // The cap starts the same animation as the boat below, so that the two move as one.
  tank_cap->figure.play(arrival);
  for (const std::string_view slot : {"color_k1", "color_k2"})
    tank_cap->figure.set_slot_colour(slot, shown_colour(true_col));
  sun_anim = island_create_obj_sprite(world(), "fx_sun", "island_game/dock/new_fuel/fx_sun.json",
                                      tank() + glint_from_tank, glint_depth);
  sun_anim->scale = both(glint_scale);
  // Hidden until boat_docked, as it stands where the tank will be once the boat has arrived.
  sun_anim->alpha = 0;
  // Half-way to white, so that even the darkest fuel shines.
  sun_anim->tint = mix(shown_colour(true_col), colours::white, 0.5);
  island_create_scenery(world(), "spr_dock_back", "island_game/dock/bg_tech_back.json", scene_centre, back_depth,
                        dock_back_every);
  column = create<PumpColumn>(scene_centre, station_depth, this);
  handle = create<PumpHandle>(scene_centre, pedal_depth, this);
  island_create_obj_sprite(world(), "spr_dock_front", "island_game/dock/bg_tech_fg.json", scene_centre, front_depth);
  trans = create<FuelledBoat>(boat_place, boat_depth, this, tank_cap);
  trans->scale = both(boat_scale);
  trans->figure.play(arrival);
  create<obj_PauseBtn>(pause_place);

  const HoseAtTank middle_hose = island_middle_hose(world(), boat);
  const HoseAtTank every_hose = island_hose(world(), boat);
  NozzleOrder colours = island_get_fuel_color_nabor(true_col, scenario.colour_set).value_or(NozzleOrder{});
  // Top, middle, bottom: one nozzle fills only the middle row, two fill the middle and the bottom,
  // any other count fills all three.
  std::array<bool, 3> filled{scenario.fuel_pistol_cnt != 1 && scenario.fuel_pistol_cnt != 2, true,
                             scenario.fuel_pistol_cnt != 1};
  // The right colour can be lost with an unfilled row, or be absent when no order was found. With
  // two nozzles, an order of blue, pink, green loses its blue; blue then replaces pink in the
  // middle, the row that is filled for every count.
  const bool offered = [&] {
    for (std::size_t row = 0; row < 3; ++row) {
      if (filled[row] && colours[row] == true_col) return true;
    }
    return false;
  }();
  if (!offered) colours[1] = true_col;
  // The F key reads the tank's place from the top nozzle, so that one has to exist in this mode.
  if (dev_mode) filled[0] = true;
  for (std::size_t row = 0; row < 3; ++row) {
    if (!filled[row]) continue;
    auto& nozzle = nozzles[row] = create<BoatNozzle>({nozzle_x, pistol_y_pos[row]}, nozzle_depths[row], this,
                                                     static_cast<int>(row), colours[row]);
    island_create_obj_sprite(world(), "spr_stoika_fuel", "island_game/dock/new_fuel/spr_stoika.png",
                             {stand_x, stand_y[row]}, nozzle_depths[row] - 1)
        ->scale = both(stand_scale);
    if (row == 2) nozzle->bend.first_min.x += 100;
    // The boat's offsets add to the nozzle's own limits; the middle row gets its special offsets
    // on top of the general ones.
    nozzle->bend.first_max += every_hose.first;
    nozzle->bend.second_max += every_hose.second;
    if (row == 1) {
      nozzle->bend.first_max += middle_hose.first;
      nozzle->bend.second_max += middle_hose.second;
    }
  }
  if (dev_mode) {
    // A colour missing from the list gives the index 6, which the remainder turns into 0, so that
    // at() in dev_choose_colour does not throw. The call waits until the nozzles exist, since it
    // paints them.
    const auto index = std::ranges::find(fuel_colors, true_col) - fuel_colors.begin();
    dev_choose_colour(static_cast<int>(index) % static_cast<int>(fuel_colors.size()));
    boat_docked();
  }
}

// Changes paint only: true_col and the nozzles' my_col stay. The cap and nozzles get the shown
// shade, but the editor gets the fuel's own colour, with which it looks up the nozzle order.
void BoatFuelling::dev_choose_colour(int index) {
  dev_active_color = index;
  const Colour fuel = fuel_colors.at(static_cast<std::size_t>(index));
  for (const std::string_view slot : {"color_k1", "color_k2"})
    tank_cap->figure.set_slot_colour(slot, shown_colour(fuel));
  for (const auto& nozzle : nozzles) {
    if (nozzle) nozzle->figure.set_slot_colour("color", shown_colour(fuel));
  }
  if (dev_editor) dev_editor->dev_active_color = fuel;
}

void BoatFuelling::boat_docked() {
  if (sun_anim) sun_anim->alpha = 1;
  for (const auto& nozzle : nozzles) {
    if (nozzle) nozzle->mt_enable = true;
  }
  if (dev_mode) return;
  if (tutorial) return hint_timer.start(guided_first_wait);
  hint_timer.start(seconds(plain_first_wait));
}

void BoatFuelling::nozzle_taken() {
  hint_timer.stop();
  // The hands first: a hand that goes stops what it carried, which then sets off home.
  for (island_obj_hnd& hand : world().all<island_obj_hnd>()) hand.dismiss();
  // A nozzle with md set is being held and is left alone.
  for (const auto& nozzle : nozzles) {
    if (nozzle && !nozzle->md) nozzle->drop_from_hand();
  }
}

void BoatFuelling::nozzle_in() {
  handle->open();
  // Set before rearm_hint, which chooses the wait by the step.
  fuel_step = 1;
  rearm_hint();
}

void BoatFuelling::column_full_step() {
  for (const auto& nozzle : nozzles) {
    if (nozzle) nozzle->retire();
  }
}

void BoatFuelling::boat_gone() {
  for (obj_PauseBtn& button : world().all<obj_PauseBtn>()) button.destroy();
  // The tutorial is marked as done only here, once the boat has left; skipping with the down key
  // passes this by.
  if (tutorial) {
    island_complate_tutor(world(), one_pistol_tutor ? IslandTutorial::single_nozzle_fuel : IslandTutorial::fuel);
  }
  dlog(world(), "finish_fueling");
  island_next_game(world());
}

// The timer counts frames, and seconds() converts the longer waits. A tutorial prompts after 30
// frames for the nozzle and after 0.6 seconds for the first push; after that, and outside
// tutorials, the wait is 9 seconds.
void BoatFuelling::rearm_hint() {
  if (dev_mode) return;
  if (fuel_step == 0) return hint_timer.start(tutorial ? guided_nozzle_wait : seconds(idle_wait));
  if (fuel_step == 1 && tutorial && !tutor_pumped) return hint_timer.start(seconds(guided_push_wait));
  hint_timer.start(seconds(idle_wait));
}

void BoatFuelling::hint() {
  // Leaves the timer unarmed: with the pushes done or the boat away from the quay there is nothing
  // to point at.
  if (all_pushed() || !trans->docked()) return;
  if (fuel_step == 0) {
    for (const auto& nozzle : nozzles) {
      // Any nozzle more than 1 away from its start puts the hand off by two frames, so that it
      // does not set out from a place the nozzle is about to leave.
      if (nozzle && distance(nozzle->pos, nozzle->start_pos()) > 1) return hint_timer.start(nozzle_moved_retry);
    }
    for (const auto& nozzle : nozzles) {
      if (!nozzle || nozzle->my_col != true_col) continue;
      auto hand = create<island_obj_hnd>(nozzle->pos + hand_from_nozzle);
      hand->type = island_obj_hnd::Type::drug;
      if (tutorial) {
        hand->drug_obj = nozzle;
        // The hand starts at this same offset from the nozzle it carries, so ending at the offset
        // from the tank brings the nozzle itself onto the tank. Without a tutorial the hand goes
        // alone, right to the tank, and rearms the hint through its callback.
        hand->end_point = tank() + hand_from_nozzle;
        nozzle->guide_begin();
      } else {
        hand->end_point = tank();
        hand->callback_ev = {this, &BoatFuelling::rearm_hint};
      }
    }
    return;
  }
  // The handle is the next act only once it can take a push: not while it swings open or back.
  if (handle->locked) return hint_timer.start(nozzle_moved_retry);
  auto hand = create<island_obj_hnd>(PumpHandle::press_point);
  if (fuel_step == 1 && tutorial && !tutor_pumped) {
    // Set at once, so the hand works the handle only for the first push; later hands just point at
    // it.
    tutor_pumped = true;
    handle->mt_enable = true;
    hand->click_ev = {handle.get(), &PumpHandle::push};
  }
  rearm_hint();
}

void BoatFuelling::on_key(Key key) {
  // Works outside developer's mode too; the keys below do not.
  if (key == Key::down) return island_next_game(world());
  if (!dev_mode) return;
  constexpr std::array digits{Key::digit_1, Key::digit_2, Key::digit_3, Key::digit_4, Key::digit_5, Key::digit_6};
  // A key that is no digit gives 6, the size of the list, which the checks below rely on. Key 3
  // gives 2, the green of fuel_colors.
  const auto digit = std::ranges::find(digits, key) - digits.begin();
  if (world().key_held(Key::control)) {
    if (digit == 0 || digit == 1) dev_tap_cnt = static_cast<int>(digit);
    if (dev_editor && (digit == 0 || digit == 1)) dev_editor->dev_tap_cnt = dev_tap_cnt;
    return;
  }
  if (digit < static_cast<long>(digits.size())) return dev_choose_colour(static_cast<int>(digit));
  if (key == Key::f && nozzles[0]) {
    // Saved as if the boat had not been lifted, because on_create adds the lift anew: with a lift
    // of -30, a nozzle at y 300 is stored as 330.
    const BoatTank row{.tank = nozzles[0]->pos - boat_lift,
                       .colour = fuel_colors.at(static_cast<std::size_t>(dev_active_color)),
                       .presses = dev_editor ? dev_editor->dev_tap_cnt : dev_tap_cnt};
    dev_message = save_boat_tank(world(), boat, row);
    dlog(world(), dev_message);
  }
}

void BoatFuelling::on_draw(Canvas& canvas) {
  if (!dev_mode) return;
  const double bottom = world().room().size.y;
  canvas.debug_text(boat, {520, bottom - 50});
  canvas.debug_text("Press F to pay respects!", {520, bottom - 30});
  if (!dev_message.empty()) canvas.debug_text(dev_message, {520, bottom - 90});
  const Rect seen = view();
  for (std::size_t i = 0; i < fuel_colors.size(); ++i) {
    // Swatches follow the order of the digit keys and begin one width in from the left edge: the
    // first spans 100 to 200.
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
