/*
 * Puts awkward input to the random and number helpers, runs the hooks of a base_object through a
 * bare game, and measures each vehicle's rig against its contour.
 */
#include "core/art/measuring.hpp"
#include "core/helpers/base_object.hpp"
#include "core/helpers/values.hpp"
#include "core/vehicles/catalogue.hpp"
#include "support/bare_rooms.hpp"

namespace wf {
namespace {

TEST(Helpers, SurviveWhatCannotBeAnswered) {
  Random random(1);
  // Nine numbers are asked of a range that holds three, so each comes once and the list stops
  // short.
  EXPECT_THAT(irandom_arr(random, 2, 4, 9), testing::UnorderedElementsAre(2, 3, 4));
  EXPECT_EQ(irandom_ex(random, 1, std::array{0, 1}), std::nullopt);
  // The first sign decides and later ones are dropped, as is a comma, so "1,5" reads as 15. Text
  // without digits gives 0.
  const std::pair<const char*, double> texts[] = {{"--5", -5},      {"+-3", 3}, {"1,5", 15},
                                                  {" 4.25 ", 4.25}, {"-", 0},   {"", 0}};
  for (const auto& [text, number] : texts) EXPECT_EQ(safe_real(text), number) << text;
}

TEST(BaseObject, RunsTheHooksThatItIsGiven) {
  BareGame game;
  const auto object = game.world().create<base_object>();
  object->onStep = [](base_object& self) { ++self.pos.x; };
  object->onAlarm[2] = [](base_object& self) { self.onStep = {}; };
  object->alarm[1].start(2);
  object->alarm[2].start(5);
  game.wait(10);
  // Alarm 2 takes the step hook away after four steps. Alarm 1 has no hook and runs out without
  // effect.
  EXPECT_EQ(object->pos.x, 4);

  std::string heard;
  object->onSocial = [&](base_object&) { heard += "answer "; };
  object->onGameEnd = [&](base_object&) { heard += "end"; };
  game.wait(30);
  // Forgets whatever was heard earlier, so that only the posted answer and the game's end are left
  // to compare.
  heard.clear();
  game.platform().answers.post([] {});
  game.wait(3);
  game.stop();
  EXPECT_EQ(heard, "answer end");
}

TEST(Catalogue, ScalesEachVehicleToItsContour) {
  BareGame game;
  World& world = game.world();
  EXPECT_EQ(get_scale_ts(*world.create<obj_empty>(), vehicles::dumper), 1);
  for (const VehicleType type : vehicles::all) {
    const auto vehicle = world.create<obj_empty>({}, 0, get_transport_animation(world, type));
    vehicle->scale = both(get_scale_ts(*vehicle, type));
    EXPECT_NEAR(get_animation_bboxes(*vehicle).width(), get_transport_contour(world, type).width(), 6) << type;
  }
}

}  // namespace
}  // namespace wf
