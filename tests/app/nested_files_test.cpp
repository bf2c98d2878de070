// Files nested without end, which would overflow the stack of whatever walks them one level a call.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "core/progress/trains_data.hpp"
#include "core/vehicles/catalogue.hpp"
#include "engine/graphics/skeleton/reader.hpp"
#include "games/greenhouse/profile/profile_format.hpp"
#include "games/stock/tables.hpp"
#include "hub/map/map_files.hpp"
#include "platform/files/parse_json.hpp"
#include "platform/services/service_settings.hpp"
#include "support/gameplay.hpp"

namespace wf {
namespace {

using Json = nlohmann::json;

// If a reader spent even 50 bytes of stack a level, this depth would need 10 MB, more than the 8
// MB that a main thread usually gets on Linux.
constexpr std::size_t depth = 200'000;

// As many brackets close as open, so the text is well-formed JSON and only its depth can be the
// reason to refuse it.
const std::string lists = std::string(depth, '[') + std::string(depth, ']');
// Each level opens an object under the key "a" and the innermost holds 1. It takes a loop, since
// the string constructor repeats a single character only.
const std::string objects = [] {
  std::string nest;
  for (std::size_t level = 0; level < depth; ++level) nest += R"({"a": )";
  return nest + "1" + std::string(depth, '}');
}();
// The 6 is there to be lost: a reader that took the record would show building 6, one that fell
// back to the defaults shows 0. It must stay below the definition of the lists, for strings of one
// file are built in order.
const std::string railway_record = R"({"curr_building": 6, "extra": )" + lists + "}";

// Tells a refusal from an acceptance. An overflowing stack throws nothing that could be caught
// here, so it would end the whole test program instead of giving false.
bool throws(const std::function<void()>& read) {
  try {
    read();
  } catch (const std::exception&) {
    return true;
  }
  return false;
}

TEST(NestedFiles, AreTakenForDamagedByEveryReaderAndWriter) {
  const auto game_with_record = [] {
    auto game = std::make_unique<Driver>();
    // EXPECT rather than ASSERT, for ASSERT returns without a value and this lambda gives back the
    // game.
    EXPECT_TRUE(game->platform().saves.write("trains_data.json", railway_record));
    return game;
  };
  // Each entry gives true when its reader refuses the nest. The lambdas run in the loop below, so
  // a game is made only when its own entry comes up.
  const struct {
    const char* reader;
    std::function<bool()> takes_it_for_damaged;
  } readers[] = {
      {"the railway's record, which is set aside for the defaults",
       [&] {
         // The state is asked for first, then the copy set aside is compared whole with what was
         // written.
         const auto game = game_with_record();
         return game->world().state<TrainsData>().curr_building == 0 &&
                game->platform().saves.read("trains_data.json.damaged") == railway_record;
       }},
      {"get", [&] { return throws([&] { game_with_record()->get("trains_data.json"); }); }},
      {"put of such a value, which leaves the file alone",
       [&] {
         // The put must throw before it writes: the file's absence afterwards shows that.
         Driver game;
         return throws([&] { game.put("setting.json", "run", lists); }) &&
                !game.platform().saves.exists("setting.json");
       }},
      {"put into such a file, which starts it anew",
       [&] {
         const auto game = game_with_record();
         // This put succeeds. Neither building 6 nor the nest may be left beside the new stage.
         game->put("trains_data.json", "curr_stage", "2");
         return game->get("trains_data.json") == Json{{"curr_stage", 2}};
       }},
      {"a vehicle's manifest", [&] { return throws([&] { read_vehicle_manifest(R"({"games": )" + objects + "}"); }); }},
      {"a skeleton", [&] { return throws([&] { read_skeleton(R"({"skeleton": 1, "bones": )" + lists + "}", {}); }); }},
      {"the town's road points", [&] { return throws([&] { hub::parse_points("[" + objects + "]"); }); }},
      {"the services' settings",
       [&] { return throws([&] { ServiceSettings::parse(R"({"remote": )" + objects + "}"); }); }},
      {"the yard's profile",
       [&] { return !greenhouse::parse_profile(R"({"car": )" + objects + "}", [](std::string_view) {}); }},
      {"the warehouse's items", [&] { return throws([&] { stock::read_items(R"([{"id": )" + lists + "}]"); }); }},
  };
  for (const auto& [reader, takes_it_for_damaged] : readers) EXPECT_TRUE(takes_it_for_damaged()) << reader;

  // Brackets within a text nest nothing.
  EXPECT_EQ(parse_json(R"(["\")" + std::string(depth, '[') + R"("])").at(0).get<std::string>().size(), depth + 1);
}

}  // namespace
}  // namespace wf
