/*
 * Interrupts the games' demonstrations with taps and drags, and checks that the child can still
 * win afterwards. A table gives, for each demonstration, how to reach it, how to tell that it is
 * running and where the pressed thing is. The parametrised test first lets a demonstration run
 * untouched to measure its length, then starts a fresh game for each pairing of moment and press.
 * After the press it waits until nothing lies out of place, then has the driver play on until the
 * room is left. Helpers above the table play through earlier demonstrations, so that later ones in
 * the same room can be reached.
 */
#include <fmt/core.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "campaigns/bare_railway.hpp"
#include "campaigns/island/cabin_hand.hpp"
#include "campaigns/island/hint_hand.hpp"
#include "core/hints/scripted_hand.hpp"
#include "engine/world/kind.hpp"
#include "games/common/docking_tool.hpp"
#include "games/common/puzzle/bar_puzzle.hpp"
#include "games/police/help.hpp"
#include "games/puzzles/railway/auto_hand.hpp"
#include "games/stock/auto_hand.hpp"
#include "games/wash/island/foam_arm.hpp"
#include "games/wash/island/hints.hpp"
#include "games/wash/island/water_arm.hpp"
#include "games/wash/railway/controller.hpp"
#include "games/wash/railway/lt_tools.hpp"
#include "games/workshop/welding/bulbs.hpp"
#include "games/workshop/welding/damage_layer.hpp"
#include "games/workshop/welding/tools.hpp"
#include "support/gameplay.hpp"

namespace wf {
namespace {

using namespace railway_wash;
using railway_puzzle::PartPlacingHand;
using stock::ItemLoadingHand;

/// A game's demonstration on its first run: a hand, or the game itself, shows the child what to do.
struct Demonstration {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters and digits.
  std::string_view name;
  // Leaving this room ends the wait for things to settle, and is also what the test takes as the
  // end of the game.
  RoomId room;
  /// Into the game on its first run, and on as far as the demonstration.
  std::function<void(Driver&)> reach;
  // Polled from before the demonstration starts until after it ends, so it must give false, and
  // not fail, while the hand or tool does not exist.
  std::function<bool(World&)> running;
  /// Where the child would press to take over what is shown.
  std::function<Vec2(World&)> shown;
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const Demonstration& demonstration, std::ostream* out) { *out << demonstration.name; }

// Falls back to the middle of the view when nothing of the kind exists, as may happen for a press
// made just as the demonstration ends.
template <class Kind>
Vec2 position_of(World& world) {
  const auto thing = world.find<Kind>();
  return thing ? thing->pos : world.camera.centre();
}

// The railway wash, which shows each of its three tools in turn.

Ref<DemonstratedFoamGun> gun(World& world) { return world.find<DemonstratedFoamGun>(); }
Ref<DemonstratedBrush> brush(World& world) { return world.find<DemonstratedBrush>(); }
Ref<DemonstratedSprayer> sprayer(World& world) { return world.find<DemonstratedSprayer>(); }

void enter_wash(Driver& game) { game.go_to(rm_game_wash, 0, 1); }

/// Waits for the gun's demonstration to be over, and foams the rest of the vehicle by touch.
void foam_after_the_demonstration(Driver& game) {
  enter_wash(game);
  const auto foam_gun = game.await<DemonstratedFoamGun>();
  // Both conditions are needed: the demonstration is also not running before it has begun.
  game.wait_until([&] { return foam_gun->demonstrated() && !foam_gun->demo.running(); }, 900, "the gun shown");
  const Rect vehicle = game.world().find<FoamHolder>()->area;
  game.down(foam_gun->pos);
  // The reference is tested on each pass because the glides run the game, which may remove the gun
  // or make it busy before the sweeps are used up.
  for (int sweep = 0; sweep < 40 && foam_gun && !foam_gun->busy; ++sweep) {
    // Steps of five modulo eleven visit each of the eleven heights once before repeating: 0, 5,
    // 10, 4, 9 and so on, in tenths of the vehicle's height. The first three sweeps thus run along
    // its top, middle and bottom.
    const double y = vehicle.top + vehicle.height() * ((sweep * 5) % 11) / 10.0;
    game.glide({vehicle.right + 94, y}, 6);
    game.glide({vehicle.left + vehicle.width() / 2 + 94, y}, 12);
  }
  game.up();
}

void brush_after_the_demonstration(Driver& game) {
  foam_after_the_demonstration(game);
  const auto stroke_brush = brush(game.world());
  // The status is zero both before and after the demonstration, so the wait for its start must
  // come before the wait for its end.
  game.wait_until([&] { return stroke_brush->demo.status > 0; }, 900, "the brush shown");
  game.wait_until([&] { return stroke_brush->demo.status == 0; }, 900, "the brush let go");
  game.down(stroke_brush->pos);
  game.glide({StrokeTool::maxx, stroke_brush->pos.y}, 20);
  game.glide({StrokeTool::minx, stroke_brush->pos.y}, 20);
  game.up();
  game.await<DemonstratedSprayer>(600);
}

// Welding, which shows the torch, the grinder and the right bulb.

bool welding_shown(World& world) {
  for (const welding::WeldingTool& tool : world.all<welding::WeldingTool>()) {
    if (tool.demonstrating()) return true;
  }
  for (const welding::PaintBulb& bulb : world.all<welding::PaintBulb>()) {
    if (bulb.guided()) return true;
  }
  return false;
}

// A guided bulb comes first, since it is then the thing being shown; otherwise the press goes to a
// welding tool, if there is one.
Vec2 welding_tool(World& world) {
  for (const welding::PaintBulb& bulb : world.all<welding::PaintBulb>()) {
    if (bulb.guided()) return bulb.pos;
  }
  return position_of<welding::WeldingTool>(world);
}

/// The welding of building 0 stage 1, which comes on a replay.
void enter_welding(Driver& game) { game.go_to(rm_game_welding, 0, 1); }

/// Welds and grinds by touch, up to the bulbs.
void mend(Driver& game) {
  enter_welding(game);
  World& world = game.world();
  while (!world.exists<welding::PaintBulb>()) {
    const auto tool = world.find<welding::WeldingTool>();
    // Picks the tool up only once its demonstration is over and it lies at rest, so the loop also
    // sits through the demonstrations that come before the bulbs.
    if (tool && tool->at_rest() && !tool->leaving() && !tool->demonstrating()) {
      game.down(tool->pos);
      // Walks over a copy, because each glide runs frames in which the layer's own list may
      // change. Taking off the tip's offset brings the tip, not the tool's origin, onto the
      // sample.
      for (const welding::Sample& sample : std::vector(world.find<welding::DamageLayer>()->samples))
        if (tool && tool->md) game.glide(sample.at - tool->tip_offset(), 6);
      game.up();
    }
    // Lets the game move on even when no tool could be taken; otherwise the loop would look at the
    // same frame for ever.
    game.wait();
  }
}

// The hands of the other games.

template <class Hand>
Vec2 carried_by(World& world) {
  // The press is aimed at the item while the hand has one, and at the hand itself before and
  // after.
  const auto hand = world.find<Hand>();
  if (!hand) return world.camera.centre();
  return hand->id_item ? hand->id_item->pos : hand->pos;
}

Vec2 carried_by_island_hand(World& world) {
  const auto hand = world.find<island_obj_hnd>();
  if (!hand) return world.camera.centre();
  return hand->drug_obj ? hand->drug_obj->pos : hand->pos;
}

bool any_guided(World& world) {
  for (const DockingTool& tool : world.all<DockingTool>()) {
    if (tool.guided()) return true;
  }
  for (const BarPart& part : world.all<BarPart>()) {
    if (part.guided()) return true;
  }
  return false;
}

Vec2 guided_one(World& world) {
  for (const DockingTool& tool : world.all<DockingTool>()) {
    if (tool.guided()) return tool.pos;
  }
  return world.camera.centre();
}

// Looks at the arms through their common type, so the foam and water rows can share it.
bool island_arm_shown(World& world) {
  for (const island_wash::WashArm& arm : world.all<island_wash::WashArm>()) {
    if (arm.amd) return true;
  }
  return false;
}

/// Waits for the foam arm's demonstration to be over, and has the child finish the soaping at once.
void soap_after_the_demonstration(Driver& game) {
  const auto foam = game.await<island_wash::FoamArm>(600);
  // Being ready is not enough: the arm must also have come back to within one unit of its resting
  // place.
  game.wait_until([&] { return foam->ready() && std::abs(foam->pos.x - foam->traits.rest_x) < 1; }, 900,
                  "the foam arm shown, and back at rest");
  const auto wash = game.world().find<island_wash::BoatWash>();
  // Marks the cells directly instead of sweeping over them; the count below must be set to match,
  // since the two are stored apart.
  for (island_wash::SoapCell& cell : wash->ds_soap_list) cell.state = island_wash::SoapCell::State::soaped;
  wash->soap_prog = static_cast<int>(wash->ds_soap_list.size());
  game.down(game.world().find<island_wash::BoatWashHints>()->hand_start());
  game.wait(2);
  game.up();
}

// Rows that share a room differ in how far they play before the test begins to watch: the brush
// row first sits through the gun's demonstration, and the sprayer row through both.
const Demonstration demonstrations[] = {
    {"RailwayFuelling", rm_game_fueling, [](Driver& game) { go_to_plain_fuelling(game, 0, 0); }, any_guided,
     guided_one},
    {"RailwayColourFuelling", rm_game_color_fuel, [](Driver& game) { game.go_to(rm_game_color_fuel, 0, 0); },
     any_guided, guided_one},
    {"RailwayWashGun", rm_game_wash, enter_wash, [](World& world) { return gun(world) && gun(world)->demo.running(); },
     position_of<DemonstratedFoamGun>},
    {"RailwayWashBrush", rm_game_wash, foam_after_the_demonstration,
     [](World& world) { return brush(world) && brush(world)->demo.status > 0; }, position_of<DemonstratedBrush>},
    {"RailwayWashSprayer", rm_game_wash, brush_after_the_demonstration,
     [](World& world) { return sprayer(world) && sprayer(world)->demo.running(); }, position_of<DemonstratedSprayer>},
    {"StationBuilding", rm_gm_building, [](Driver& game) { game.go_to(rm_gm_building, 6, 12); },
     [](World& world) { return world.exists<obj_hand_tr>(); }, position_of<obj_hand_tr>},
    {"RailwayPuzzle", rm_game_puzzle, [](Driver& game) { game.go_to(rm_game_puzzle, 6, 12); },
     [](World& world) { return world.exists<PartPlacingHand>(); }, carried_by<PartPlacingHand>},
    {"Warehouse", rm_game_stock, [](Driver& game) { game.go_to(rm_game_stock, 6, 13); },
     [](World& world) { return world.exists<ItemLoadingHand>(); }, carried_by<ItemLoadingHand>},
    {"WeldingTorchAndGrinder", rm_game_welding, enter_welding, welding_shown, welding_tool},
    {"WeldingBulb", rm_game_welding, mend, welding_shown, welding_tool},
    {"IslandPuzzle", island_rm_gm_puzzle, [](Driver& game) { game.go_to(island_rm_gm_puzzle, 0, 0); },
     [](World& world) { return world.exists<island_obj_hnd>(); }, carried_by_island_hand},
    {"IslandFuelling", island_rm_gm_fuel, [](Driver& game) { game.go_to(island_rm_gm_fuel, 0, 0); },
     [](World& world) { return world.exists<island_obj_hnd>(); }, carried_by_island_hand},
    {"IslandWashFoam", island_rm_gm_wash, [](Driver& game) { game.go_to(island_rm_gm_wash, 0, 0); }, island_arm_shown,
     [](World& world) { return world.find<island_wash::BoatWashHints>()->hand_start(); }},
    {"IslandWashWater", island_rm_gm_wash,
     [](Driver& game) {
       game.go_to(island_rm_gm_wash, 0, 0);
       soap_after_the_demonstration(game);
       game.await<island_wash::WaterArm>(300);
     },
     island_arm_shown, [](World& world) { return world.find<island_wash::BoatWashHints>()->hand_start(); }},
    {"Voyage", island_rm_g5_cabine, [](Driver& game) { game.go_to(island_rm_g5_cabine, 0, 0); },
     [](World& world) { return world.exists<CabinHand>(); }, position_of<CabinHand>},
    {"RaceTutorial", rm_race, [](Driver& game) { game.go_to(rm_race, std::optional<int>(0)); },
     [](World& world) { return world.exists<police::HelpHand>(); }, position_of<police::HelpHand>},
};

/// What lies away from the place to which the game sends it when nobody holds it, and what is held by no finger.
std::vector<std::string> astray(World& world) {
  std::vector<std::string> found;
  // Rounds the position for the failure message: a thing at (120.4, 44.8) is reported at (120,
  // 45).
  const auto note = [&](const Instance& thing, std::string_view what) {
    found.push_back(fmt::format("{} at ({:.0f}, {:.0f}) {}", kind_name(thing), thing.pos.x, thing.pos.y, what));
  };
  for (const mtObj& touchable : world.all<mtObj>()) {
    if (touchable.md && !touchable.mt_devId_p) note(touchable, "held by no finger");
  }
  // Tools that the game is still moving or guiding are passed over. The others must lie exactly at
  // their start, while the checks below allow a small distance.
  for (const DockingTool& tool : world.all<DockingTool>()) {
    if (!tool.md && !tool.guided() && !tool.busy && !tool.following() && tool.pos != tool.start_pos()) {
      note(tool, "not at home");
    }
  }
  for (const BarPart& part : world.all<BarPart>()) {
    if (!part.md && !part.guided() && !part.busy && !part.following() && distance(part.pos, part.bar_place) > 1) {
      note(part, "not in the bar");
    }
  }
  for (const DemonstratedFoamGun& foam_gun : world.all<DemonstratedFoamGun>()) {
    if (!foam_gun.md && !foam_gun.busy && !foam_gun.demo.running() && distance(foam_gun.pos, foam_gun.home) > 10) {
      note(foam_gun, "not at home");
    }
  }
  for (const island_wash::WashArm& arm : world.all<island_wash::WashArm>()) {
    // Only the horizontal place counts, and only for an arm that is ready: 0.8 from rest passes,
    // 1.5 is reported.
    if (arm.ready() && !arm.md && std::abs(arm.pos.x - arm.traits.rest_x) > 1) note(arm, "not at rest");
  }
  return found;
}

class EveryDemonstration : public testing::TestWithParam<Demonstration> {};

TEST_P(EveryDemonstration, SurvivesTapsAndDragsAtAnyMomentAndTheGameIsStillWon) {
  const Demonstration& demonstration = GetParam();
  const auto running = [&](Driver& game) { return demonstration.running(game.world()); };
  const auto start = [&](Driver& game) {
    demonstration.reach(game);
    // Some rows stop short of the demonstration itself, so its start is awaited here; moments are
    // counted from this frame.
    game.wait_until([&] { return running(game); }, 1800, "the demonstration");
  };
  // Measured in a game of its own that nobody touches; the inner block ends that game before the
  // others start.
  int length = 0;
  {
    Driver game;
    start(game);
    const std::int64_t began = game.frame();
    game.wait_until([&] { return !running(game); }, 1800, "the end of the demonstration");
    length = static_cast<int>(game.frame() - began);
  }

  // A tap, a drag half-way to the middle of the screen, and one across it to the other side.
  const std::pair<std::string_view, double> presses[] = {{"a tap", 0}, {"a short drag", 0.5}, {"a long drag", 2}};
  // Seven moments, both ends included. With a length of 200 they fall at 0, 33, 66, 100, 133, 166
  // and 200 frames; multiplying before dividing makes the last one land exactly on the measured
  // end.
  constexpr int moments = 6;
  for (int moment = 0; moment <= moments; ++moment) {
    for (const auto& [press, reach] : presses) {
      SCOPED_TRACE(testing::Message() << press << " " << moment * length / moments << " frames in, of " << length);
      Driver game;
      start(game);
      game.wait(moment * length / moments);
      // Read after the wait, because the thing shown moves during the demonstration.
      const Vec2 at = demonstration.shown(game.world());
      if (reach > 0) {
        // With the thing at (100, 200) and the centre at (400, 300), a reach of 0.5 ends at (250,
        // 250) and one of 2 at (700, 400).
        game.drag(at, lerp(at, game.world().camera.centre(), reach), 15);
      } else {
        game.tap(at);
      }
      // Once the hand has gone, everything is back in its place or held by a finger again.
      std::vector<std::string> strays;
      for (int frame = 0; frame < 600; ++frame) {
        // A demonstration still running counts as a stray, so the wait cannot end early on a
        // moment when everything happens to be in place.
        strays = running(game) ? std::vector<std::string>{"the demonstration"} : astray(game.world());
        if (strays.empty() || !game.in_room(demonstration.room)) break;
        game.wait();
      }
      // Leaving the room stops the loop without clearing the list, so whatever was astray in that
      // last look still fails here.
      EXPECT_THAT(strays, testing::IsEmpty());
      // The press or the wait may already have taken the game out of the room, and then there is
      // nothing left to play.
      if (game.in_room(demonstration.room)) {
        EXPECT_NO_THROW(game.play());
      }
      EXPECT_FALSE(game.in_room(demonstration.room));
      expect_clean(game);
    }
  }
}

// Makes one test per row, named after it, so a single demonstration can be run with a filter.
INSTANTIATE_TEST_SUITE_P(FirstRuns, EveryDemonstration, testing::ValuesIn(demonstrations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wf
