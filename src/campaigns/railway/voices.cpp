/*
 * Chooses which recording a railway game plays for its opening line, its praise and a vehicle's
 * engine. Names are put together from the line tables, the vehicle catalogue and a random take,
 * and the voices then go to voicePlay. Praise is later recognised by its name alone, so
 * voice_inspiration and praise_speaking must build names the same way.
 */
#include "campaigns/railway/voices.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "campaigns/railway/neighbours.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/sound/railway_voices.hpp"
#include "core/vehicles/catalogue.hpp"
#include "engine/world/world.hpp"

namespace wf {
namespace {

constexpr std::string_view unknown_engine = "transport/h1_engine_start";

std::string opening_words(World& world, OpeningLine line, std::string_view vehicle) {
  const auto words = opening_line(static_cast<int>(line));
  if (!words) return {};
  // A station's line depends on the building and not on the vehicle. Without a build_start_voice
  // function the stem alone is the name.
  if (words->station) {
    const auto& start_voice = world.state<RailwayNeighbours>().build_start_voice;
    return fmt::format("{}{}", words->stem, start_voice ? start_voice(world) : "");
  }
  // The index runs from 0 to takes - 1, so a line without a station needs at least one variant. A
  // vehicle without a spoken number is passed on as -1.
  const auto takes = static_cast<int>(words->variants.size());
  return opening_voice(*words, spoken_vehicle_number(world, vehicle).value_or(-1),
                       words->variants[world.random().whole(0, takes - 1)]);
}

}  // namespace

Ref<obj_snd> voice_start_gm(World& world, OpeningLine line, std::optional<std::string_view> vehicle,
                            Callback on_spoken) {
  const std::string words = opening_words(world, line, vehicle.value_or(get_lvl_transp(world)));
  return voicePlay(world, words, {.on_end = std::move(on_spoken)});
}

std::string one_take(World& world, std::string_view stem, int takes) {
  return fmt::format("{}{}", stem, world.random().whole(1, takes));
}

Ref<obj_snd> voice_inspiration(World& world, bool silence_others) {
  // The others must be silenced before the praise is started, or it could be stopped along with
  // them.
  if (silence_others) stop_voices(world);
  return voicePlay(world, praise_voice(world.random().whole(1, praise_count)), {.after_voices = true});
}

bool praise_speaking(World& world) {
  const auto praise = [](std::string_view name) {
    for (int number = 1; number <= praise_count; ++number)
      if (name == praise_voice(number)) return true;
    return false;
  };
  return std::ranges::any_of(world.all<obj_snd>(), [&](const obj_snd& player) {
    // A waiting player counts too, because voice_inspiration queues its praise behind other
    // voices.
    return player.voice && (player.sound || player.waiting()) && praise(player.name);
  });
}

// The room's own sound comes first, then the vehicle's general one, then the fallback, which also
// serves a vehicle that the catalogue lacks.
std::string_view get_snd_engine_car(World& world, std::optional<std::string_view> vehicle) {
  const VehicleEntry* found = world.state<RailwayVehicles>().find(vehicle.value_or(get_lvl_transp(world)));
  if (!found) return unknown_engine;
  // A vehicle may sound otherwise in one room: "engine.in.rm_game_puzzle".
  if (const auto here = found->text(fmt::format("engine.in.{}", world.room().id.name))) return *here;
  return found->text("engine.sound").value_or(unknown_engine);
}

}  // namespace wf
