// A boat's tank lives in its rig, which the desktop's tank editor rewrites: the tank lands where the rig had one, or
// first where it had none, and the rest of the rig, comments included, stays as it was.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/progress/island.hpp"
#include "core/vehicles/boats.hpp"
#include "games/fuelling/island/controller.hpp"
#include "games/fuelling/island/tanks.hpp"
#include "platform/files/temporary_folder.hpp"
#include "support/gameplay.hpp"

namespace wf::fuelling {
namespace {

using testing::HasSubstr;

// The tank that both the rig tests and the editor test put in place. Its x has a fraction, so
// rounding on the way into the text would show.
const BoatTank moved{.tank = {301.5, 520}, .colour = color_pink, .presses = 4};
// Must spell the tank above exactly as the rig writer does, spaces and number format included,
// because whole texts are compared.
constexpr std::string_view moved_text = R"("tank": {"at": [301.5, 520], "fuel": "pink", "presses": 4})";

TEST(IslandBoatTankRig, TakesTheTankInPlaceOfItsOwnOrFirstAmongWhatItLacks) {
  struct Case {
    const char* what;
    std::string rig;
    std::string expected;
  };
  const std::string tank(moved_text);
  // Each case lacks more than the one before: first the tank is replaced, then it goes in front of
  // other island facts, then the island object is made, then the games object, and last the
  // vehicle is empty. The new entry comes first at its level, so what follows it stays as it was.
  // The comment in the first case quotes a tank that a plain text search would find before the
  // real one.
  const Case cases[] = {
      {"its own tank, beside a comment that quotes one, in the first of the rig's objects",
       R"([{"vehicle": {
  // Was "tank": {"at": [1, 2]}.
  "games": {"cabin": {"kind": "wood"}, "island": {"tank": {"at": [1, 2], "fuel": "blue", "presses": 3}, "stern": "MOVE"}}
}}, {"skeleton": "cap.json"}])",
       R"([{"vehicle": {
  // Was "tank": {"at": [1, 2]}.
  "games": {"cabin": {"kind": "wood"}, "island": {)" +
           tank + R"(, "stern": "MOVE"}}
}}, {"skeleton": "cap.json"}])"},
      {"other island facts", R"({"vehicle": {"games": {"island": {"stern": "MOVE"}}}})",
       R"({"vehicle": {"games": {"island": {)" + tank + R"(, "stern": "MOVE"}}}})"},
      {"other games' facts", R"({"vehicle": {"games": {"cabin": {"kind": "metal"}}}})",
       R"({"vehicle": {"games": {"island": {)" + tank + R"(}, "cabin": {"kind": "metal"}}}})"},
      {"no facts, and a line for each entry",
       "{\n  \"vehicle\": {\n    // Its pictures.\n    \"folder\": \"x\"\n  }\n}",
       "{\n  \"vehicle\": {\n    \"games\": {\"island\": {" + tank +
           "}},\n    // Its pictures.\n    \"folder\": \"x\"\n  }\n}"},
      {"nothing at all", R"({"vehicle": {}})", R"({"vehicle": {"games": {"island": {)" + tank + "}}}}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Works on text alone and touches no file, so the whole result can be compared, line breaks
    // and comments too.
    const TankRig changed = rig_with_tank(c.rig, moved);
    EXPECT_EQ(changed.error, "");
    EXPECT_EQ(changed.text, c.expected);
  }

  struct Fault {
    const char* rig;
    const char* why;
  };
  // The second rig breaks off in the middle, and must be refused like one that has no vehicle at
  // all.
  const Fault faults[] = {
      {R"({"skeleton": "a.json"})", "the rig has no vehicle"},
      {R"({"vehicle": {"games": )", "the rig has no vehicle"},
      // A tank that is no object is not found, and the one put before it would not be read.
      {R"({"vehicle": {"games": {"island": {"tank": 3}}}})", "the rig would not read as holding the tank"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.rig);
    const TankRig changed = rig_with_tank(fault.rig, moved);
    EXPECT_THAT(changed.error, HasSubstr(fault.why));
    // A refusal leaves the text empty, so a caller must look at the error before it writes
    // anything back.
    EXPECT_EQ(changed.text, "");
  }
}

/// The first stage's boat, by its key; and where the sources keep its rig.
std::string first_key(World& world) { return boat_key(island_get_trans_name(world, 0, 0)); }
std::string first_rig(World& world) {
  return fmt::format("content/art/island_game/boats/{}/boat.rig.json", island_get_trans_name(world, 0, 0));
}

/// The first stage's fuelling, entered with Shift held: on the desktop, its tank editor.
BoatFuelling& enter_holding_shift(Driver& game) {
  game.world();
  game.platform().input.key_down(Key::shift);
  game.go_to(island_rm_gm_fuel, 0, 0);
  game.platform().input.key_up(Key::shift);
  game.wait();
  return *game.world().find<BoatFuelling>();
}

TEST(IslandBoatTankEditor, WritesTheMarkedTankIntoTheBoatsRigAndFuelsBoatsThereFromThenOn) {
  for (const Build build : {Build::desktop, Build::player}) {
    SCOPED_TRACE(build == Build::desktop ? "desktop" : "player");
    const TemporaryFolder project;
    // Shares its folder with the game's project, so the test can lay out the rig beforehand and
    // read what the editor made of it.
    WritableFolder sources(project.path());
    Driver game({.build = build, .project = project.path()});
    const std::string key = first_key(game.world()), rig_path = first_rig(game.world());
    // This rig has no tank and no island facts, so the editor has to add both beside the cabin
    // entry.
    const std::string original = R"({"vehicle": {"games": {"cabin": {"kind": "wood"}}}})";
    ASSERT_TRUE(sources.write(rig_path, original));
    // Read before the editor runs, as it serves twice: the player's build must still give this
    // tank, and the desktop's must keep its number of presses.
    const BoatTank shipped = island_get_bak_position(game.world(), key);
    BoatFuelling& fuel = enter_holding_shift(game);
    ASSERT_EQ(fuel.dev_mode, build == Build::desktop);
    if (build == Build::desktop) {
      // The editor takes the tank's place from the first nozzle. The boat is drawn shifted by
      // boat_lift, so the shift is added here and must be gone again from what is written: with a
      // lift of 10 in x the nozzle stands at 311.5 and the rig gets 301.5.
      fuel.nozzles[0]->pos = moved.tank + fuel.boat_lift;
      game.key(Key::digit_6);
    }
    game.key(Key::f);
    if (build == Build::player) {
      // Without the editor the F key must change neither the file nor the tank in use.
      EXPECT_EQ(sources.read(rig_path).value(), original);
      EXPECT_EQ(island_get_bak_position(game.world(), key), shipped);
      continue;
    }
    // Place and colour come from the editor, but the presses stay those of the boat and not the 4
    // of moved.
    const BoatTank written{.tank = moved.tank, .colour = color_pink, .presses = shipped.presses};
    EXPECT_THAT(sources.read(rig_path).value(),
                HasSubstr(fmt::format(R"("island": {{"tank": {{"at": [301.5, 520], "fuel": "pink", "presses": {}}}}})",
                                      shipped.presses)));
    // The new tank holds at once in the running game, with no need to load the rig again.
    EXPECT_EQ(island_get_bak_position(game.world(), key), written);
    EXPECT_THAT(fuel.dev_message, HasSubstr("Svaed!"));
  }
}

TEST(IslandBoatTankEditor, ARigThatCannotBeReadIsLeftAloneAndSaysSo) {
  const TemporaryFolder project;
  // No rig is written into the folder this time, so the editor finds nothing to read when F is
  // pressed.
  Driver game({.build = Build::desktop, .project = project.path()});
  const std::string key = first_key(game.world());
  const BoatTank shipped = island_get_bak_position(game.world(), key);
  BoatFuelling& fuel = enter_holding_shift(game);
  game.key(Key::f);
  // The failed save must not leave a new file behind, which would hold a tank and nothing else of
  // the boat.
  EXPECT_FALSE(Folder(project.path()).exists(first_rig(game.world())));
  EXPECT_THAT(fuel.dev_message, HasSubstr("cannot be read; nothing was written"));
  // The tank in use changes only together with the file, so after a failed save the old one still
  // holds.
  EXPECT_EQ(island_get_bak_position(game.world(), key), shipped);
}

}  // namespace
}  // namespace wf::fuelling
