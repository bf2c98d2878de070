/*
 * Tests the developer's aids for town fuelling: a probe that logs where on a vehicle a press fell,
 * a marker that logs its own place, and an editor that lays a strip through placed points. Each is
 * created straight into the room with the dumper, then worked by touches and keys.
 */
#include <fmt/format.h>

#include "games/fuelling/town/controller.hpp"
#include "games/fuelling/town/dev/cap_aids.hpp"
#include "games/town_games.hpp"

namespace wf::fuelling {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

Ref<obj_g3_machine> enter_with_dumper(Driver& game) {
  // The tutorial is switched off before the room is entered, so it is already off when the scene
  // is set up.
  game.put("setting.json", "fuel_tutorial", "false");
  game.go_to(rm_g3_fueling, vehicles::dumper);
  return game.world().find<obj_g3_control>()->vehicle;
}

TEST(TownCapAids, ThePressLogAndTheMarkerSayWhereACapGoes) {
  Driver game({.build = Build::desktop});
  const auto vehicle = enter_with_dumper(game);
  const auto probe = game.world().create<obj_g3_machine_probe>(vehicle->pos, vehicle->depth - 0.5, vehicle);
  const Vec2 on_vehicle = vehicle->box().centre();
  // The row holds the press as a rounded offset from the vehicle's position, not as a place on the
  // screen, so it stays true wherever the vehicle stands.
  const std::string row =
      fmt::format("case \"g5_dumper\": return [{},{}];", round_to_int(on_vehicle.x - vehicle->pos.x),
                  round_to_int(on_vehicle.y - vehicle->pos.y));
  game.tap(on_vehicle);
  EXPECT_EQ(game.count(Happening::Type::log, row), 0) << "not until a developer enables it";
  // The same tap now logs one row, which shows that only this switch held it back.
  probe->mt_enable = true;
  game.tap(on_vehicle);
  EXPECT_EQ(game.count(Happening::Type::log, row), 1);

  const auto marker = game.world().create<obj_g3_pointer_dev>({100, 100}, -500);
  game.drag({100, 100}, {130, 90});
  EXPECT_EQ(marker->pos, (Vec2{130, 90}));
  // Unlike the probe, the marker logs its place in the room: dragged to (130, 90), it gives 130
  // and 90.
  game.key(Key::space);
  EXPECT_THAT(game.names(Happening::Type::log),
              IsSupersetOf({"    case g5_dumper:", "        tx=130;", "        ty=90;", "    break;"}));
  game.key(Key::del);
  // The Ref turns empty once its object is gone, which is how the deletion is seen.
  EXPECT_FALSE(marker);
  expect_clean(game);
}

TEST(TownCapAids, TheStripRunsThroughItsPointsInPairsAndFollowsADraggedOne) {
  Driver game({.build = Build::desktop});
  enter_with_dumper(game);
  const auto editor = game.world().create<obj_g3_transform_strip_2>({512, 288}, -600);
  // Each press sets the place and the plus key adds a point there. Their order counts, since the
  // first and second points form a pair, then the third and fourth.
  for (const Vec2 at : {Vec2{100, 100}, {100, 300}, {350, 100}, {350, 300}, {600, 100}}) {
    game.down(at);
    game.up();
    game.key(Key::plus);
  }
  const auto uv = [&] {
    std::vector<Vec2> all;
    for (const Vertex& vertex : editor->strip) all.push_back(vertex.uv);
    return all;
  };
  // Five points are three pairs, the last one short.
  const double third = 1.0 / 3;
  // Across, a pair has its index divided by the number of pairs: 0, 1/3 and 2/3. Down, the first
  // of a pair has 0 and the second 1.
  EXPECT_THAT(uv(), ElementsAre(Vec2{0, 0}, Vec2{0, 1}, Vec2{third, 0}, Vec2{third, 1}, Vec2{2 * third, 0}));
  game.key(Key::minus);
  // Minus takes off the last point. Four points are two pairs, so the second moves from 1/3 to
  // 1/2.
  EXPECT_THAT(uv(), ElementsAre(Vec2{0, 0}, Vec2{0, 1}, Vec2{0.5, 0}, Vec2{0.5, 1}));

  // This is the fourth point, now the last of the strip.
  game.drag({350, 300}, {370, 330});
  EXPECT_EQ(editor->strip.back().pos, (Vec2{370, 330})) << "laid anew when a point is let go";
  game.key(Key::kp_decimal);
  EXPECT_FALSE(editor->guides);
  for (const obj_g3_point& point : game.world().all<obj_g3_point>()) EXPECT_FALSE(point.visible);
  game.key(Key::kp_multiply);
  for (const obj_g3_point& point : game.world().all<obj_g3_point>()) EXPECT_TRUE(point.clean);
  expect_clean(game);
}

}  // namespace
}  // namespace wf::fuelling
