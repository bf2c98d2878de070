#include "campaigns/railway/voices.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "campaigns/railway/neighbours.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/rooms/room_ids.hpp"
#include "core/sound/railway_voices.hpp"
#include "engine/world/world.hpp"

namespace wf {
namespace {

struct EngineSound {
  std::string_view vehicle;
  std::string_view sound;
  RoomId room = {};  ///< where it has another sound, when it has
  std::string_view sound_in_room = {};
};

constexpr EngineSound engines[] = {
    {"g1_grader", "transport/h1_engine_start"},
    {"g2_tipper", "transport/h2_engine_start"},
    {"g4_rail_stacker", "transport/h3_engine_start"},
    {"g5_trolley", "transport/h4_engine_start", rm_game_stock, "transport/h4_engine_start_2"},
    {"g6_rail_excavator", "transport/h5_engine_start"},
    {"g7_rail_concrete_mixer", "transport/h6_engine_start"},
    {"g9_truck_mounted_crane", "transport/h8_engine_start"},
    {"g10_blue_freight_car", "transport/h9_engine_start"},
    {"g13_green_freight_car", "transport/h7_engine_start"},
    {"g11_glass_car", "transport/h10_engine_start"},
    {"g16_locomotive", "transport/h13_engine_start"},
    {"g18_carriage_restaurant", "transport/h14_engine_start"},
    {"g20_logger", "transport/h1_engine_start"},
    {"g15_trolley", "bld_wizard/h3_engine_start"},
    {"g21_garbage_truck", "bld_wizard/h4_engine_start"},
    {"g22_locomotive", "bld_wizard/h8_engine_start"},
    {"g26_old_truck", "bld_western/h2_engine_start"},
    {"g27_rail_pile_driver", "bld_western/h5_engine_start"},
    {"g28_platform_with_container", "bld_western/h10_engine_start"},
    {"g29_technical_car", "bld_western/h12_engine_start"},
    {"g30_locomotive", "bld_western/h13_engine_start"},
    {"g31_mail_wagon", "bld_western/h14_engine_start"},
    {"g34_mini_bulldozer", "bld_children/h1_engine_start"},
    {"g35_platform_with_container", "bld_children/h5_engine_start"},
    {"g36_children_locomotive", "bld_children/h8_engine_start"},
    {"g40_roadheader", "bld_orientexpres/h1_engine_start"},
    {"g41_assembly_railcar", "bld_orientexpres/h3_engine_start"},
    {"g42_crushing_roller", "bld_orientexpres/h5_engine_start"},
    {"g3_digger", "bld_orientexpres/h6_engine_start"},
    {"g43_motor_car", "bld_orientexpres/h12_engine_start"},
    {"g44_locomotive_dark_blue", "bld_orientexpres/h13_engine_start"},
    {"g46_sleeping_car", "bld_orientexpres/h14_engine_start"},
    {"g48_rail_grinding_train", "h5/snd_building/h3_engine_start"},
    {"g49_excavator_destroyer", "h5/snd_building/h4_engine_start"},
    {"g50_traction_locomotive", "h5/snd_building/h8_engine_start"},
    {"g51_grab_excavator", "transport/g51_engine_start"},
    {"g52_shunting_locomotive", "transport/g52_engine_start"},
    {"g53_truck_crane", "transport/g53_engine_start_2", rm_game_puzzle, "transport/g53_engine_start"},
    {"g54_bridge_layer", "transport/g54_engine_start"},
    {"g55_rail_welding_train", "transport/g55_engine_start"},
    {"g56_underground_carriage", "transport/g56_engine_start"},
    {"g57_locomotive_subway", "transport/g57_engine_start_2", rm_game_puzzle, "transport/g57_engine_start"},
};
constexpr std::string_view unknown_engine = "transport/h1_engine_start";

std::string opening_words(World& world, OpeningLine line, std::string_view vehicle) {
  const auto words = opening_line(static_cast<int>(line));
  if (!words) return {};
  if (words->station) {
    const auto& start_voice = world.state<RailwayNeighbours>().build_start_voice;
    return fmt::format("{}{}", words->stem, start_voice ? start_voice(world) : "");
  }
  const auto takes = static_cast<int>(words->variants.size());
  return opening_voice(*words, get_transp_id(vehicle).value_or(-1),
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
    return player.voice && (player.sound || player.waiting()) && praise(player.name);
  });
}

std::string_view get_snd_engine_car(World& world, std::optional<std::string_view> vehicle) {
  const std::string_view name = vehicle.value_or(get_lvl_transp(world));
  const EngineSound* found = std::ranges::find(engines, name, &EngineSound::vehicle);
  if (found == std::end(engines)) return unknown_engine;
  return !found->sound_in_room.empty() && world.in_room(found->room) ? found->sound_in_room : found->sound;
}

}  // namespace wf
