// One damaged file of each kind in each part of the assets that ships apart: the game that needs it must still be
// won by touch with what stands in for it, or end at once and leave the child in the town; a pack whose file is unlike
// its list is refused at the start and the file reported.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/packs/packs.hpp"
#include "core/vehicles/catalogue.hpp"
#include "platform/files/files.hpp"
#include "support/gameplay.hpp"
#include "support/lost_assets.hpp"
#include "support/stage_table.hpp"

namespace wf {
namespace {

using Json = nlohmann::json;
using testing::Contains;
using testing::HasSubstr;

/// What is made of the baked bytes; none for a folder in the file's place.
using Damage = std::optional<std::string> (*)(std::string bytes);

std::optional<std::string> cut(std::string bytes) { return bytes.substr(0, bytes.size() / 2); }
std::optional<std::string> nulled(std::string) { return "null"; }
std::optional<std::string> folder(std::string) { return std::nullopt; }
/// Every number of the file becomes one far beyond any that it could mean.
std::optional<std::string> huge(std::string bytes) {
  Json json = Json::parse(bytes);
  const auto enlarge = [](auto& self, Json& value) -> void {
    if (value.is_number()) value = 1e300;
    if (value.is_structured()) {
      for (Json& inner : value) self(self, inner);
    }
  };
  enlarge(enlarge, json);
  return json.dump();
}

enum class Outcome { won, given_up };

/// The railway's stage whose puzzle is damaged: the trolley's.
constexpr int trolley_building = 1, trolley_stage = 2;

struct Case {
  std::optional<Pack> pack;
  const char* file;  ///< with "{}" for the name of the trolley stage's vehicle
  Damage damage;
  void (*enter)(Driver&);
  Outcome outcome;
};

const Case cases[] = {
    // The town: its fuel station and its wash.
    {{},
     "transport/g14_aerial_platform/vehicle.json",
     huge,
     [](Driver& game) { game.go_to(rm_g3_fueling, vehicles::aerial_platform); },
     Outcome::given_up},
    {{},
     "game_wash/wash_brush.json",
     cut,
     [](Driver& game) { game.go_to(rm_wash, vehicles::dumper); },
     Outcome::given_up},
    {{},
     "g3_fueling/spr_g3_station.png",
     cut,
     [](Driver& game) { game.go_to(rm_g3_fueling, vehicles::dumper); },
     Outcome::won},
    {{},
     "builtin/gc_fuel_cap_close.ogg",
     cut,
     [](Driver& game) { game.go_to(rm_g3_fueling, vehicles::dumper); },
     Outcome::won},
    // The railway's puzzle at the trolley's stage.
    {Pack::trains_game, "trains_game/transport/puzzle/{}/vehicle.json", nulled,
     [](Driver& game) { game.go_to(rm_game_puzzle, trolley_building, trolley_stage); }, Outcome::given_up},
    {Pack::trains_game, "trains_game/transport/animations/{}_garage.json", folder,
     [](Driver& game) { game.go_to(rm_game_puzzle, trolley_building, trolley_stage); }, Outcome::given_up},
    {Pack::trains_game, "trains_game/transport/puzzle/{0}/spr_p_{0}_0_0.png", cut,
     [](Driver& game) { game.go_to(rm_game_puzzle, trolley_building, trolley_stage); }, Outcome::won},
    {Pack::trains_game, "trains_game/sounds/gc_drag_success.ogg", cut,
     [](Driver& game) { game.go_to(rm_game_puzzle, trolley_building, trolley_stage); }, Outcome::won},
    // The island's first fuelling.
    {Pack::island_game, "island_game/boats/puzzle/g1/vehicle.json", huge,
     [](Driver& game) { game.go_to(island_rm_gm_fuel, 0, 0); }, Outcome::won},
    {Pack::island_game, "island_game/boats/animation/g1/g1_dock_1.json", cut,
     [](Driver& game) { game.go_to(island_rm_gm_fuel, 0, 0); }, Outcome::given_up},
    {Pack::island_game, "island_game/dock/new_fuel/spr_stoika.png", cut,
     [](Driver& game) { game.go_to(island_rm_gm_fuel, 0, 0); }, Outcome::won},
    {Pack::island_game, "island_game/sound/game/gc_fuel_pump_action.ogg", cut,
     [](Driver& game) { game.go_to(island_rm_gm_fuel, 0, 0); }, Outcome::won},
    // The police race's first level.
    {Pack::police_game, "game_policeracing/race/road.meta", nulled, [](Driver& game) { game.go_to(rm_race, 1); },
     Outcome::won},
    {Pack::police_game, "game_policeracing/race/police.json", cut, [](Driver& game) { game.go_to(rm_race, 1); },
     Outcome::given_up},
    {Pack::police_game, "game_policeracing/race/police_wheel.png", cut, [](Driver& game) { game.go_to(rm_race, 1); },
     Outcome::won},
    {Pack::police_game, "game_policeracing/sounds/snd_race_robber_catch.ogg", cut,
     [](Driver& game) { game.go_to(rm_race, 1); }, Outcome::won},
};

TEST(DamagedAssets, LeaveNoGameThatCannotBeWonAndNoPackHalfLoaded) {
  for (const Case& damaged : cases) {
    const std::string file =
        fmt::format(fmt::runtime(damaged.file), stage_vehicle(trolley_building, trolley_stage, rm_game_puzzle));
    SCOPED_TRACE(file);
    const AssetsWithout assets(file);
    assets.damage(file, damaged.damage(Folder(default_assets_folder()).read(file).value()));
    Driver game({.assets = assets.path()});
    game.until(rm_main_menu);
    if (damaged.pack) {
      EXPECT_FALSE(game.world().state<LoadStatus>().ready(*damaged.pack));
      EXPECT_THAT(game.names(Happening::Type::missing), Contains(file));
    }

    try {
      damaged.enter(game);
      game.play();
    } catch (const DriveError& stop) {
      // Only a game that ends as it begins may stop the play.
      EXPECT_THAT(stop.what(), HasSubstr("ended as soon as it began"));
    }
    // The game met the damaged file, or the picture that it describes, and said so.
    const std::string stem = std::filesystem::path(file).replace_extension().string();
    int met = 0;
    for (const auto type : {Happening::Type::missing, Happening::Type::log}) {
      met += static_cast<int>(std::ranges::count_if(
          game.names(type), [&](const std::string& name) { return name.find(stem) != std::string::npos; }));
    }
    EXPECT_GE(met, damaged.pack ? 2 : 1) << "the start names a pack's file, and the game again";
    const bool given_up = std::ranges::any_of(game.names(Happening::Type::log), [](const std::string& line) {
      return line.find("cannot be played without") != std::string::npos;
    });
    EXPECT_EQ(given_up, damaged.outcome == Outcome::given_up);
    game.go_home();
    EXPECT_THAT(game.faults(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace wf
