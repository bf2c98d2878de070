#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/progress/dev_choice.hpp"
#include "core/sound/player.hpp"
#include "engine/world/room.hpp"

/// Older tables kept beside the station: thirteen town buildings raised a stage at a time, each stage by one vehicle,
/// with a line for each stage; the vehicles of two holiday buildings; racing challenges by building stage and for a
/// Halloween series; the stages of a farm chapter; a stage's sounds; and what kind of play each room is.
namespace wf::station {

enum class building {
  red_house,
  pool_arbor,
  green_house,
  water_mill,
  small_bridge,
  forge,
  fountain,
  new_year,
  hospital,
  earth_day,
  tutorial,
  well,
  easter
};
enum class game_type { house_1 };

/// The building that the challenges and sounds are of, which nothing in the game sets, and the list of challenges
/// that the two challenge lookups fill. The chapter and stage are the developer menu's `DevChoice`.
struct OlderBuildingState {
  building cur_house = building::red_house;
  std::vector<std::string> racing_challenges;
};

/// "g1_logger"; none for a stage that is not listed.
std::optional<std::string> get_stage_tran_name(building house, int stage);
/// "h1_logger"; none for a stage that is not listed.
std::optional<std::string> get_build_voice(building house, int stage);
/// The vehicle of the first stage of the two holiday buildings; "0" for every other.
std::string get_stage_tran_name_event(building house, int stage);
/// For each building that has a stage with the vehicle, that stage, both as decimal text. A vehicle that the index
/// does not hold is reported, and gives the red house's first stage.
std::map<std::string, std::string> get_stage_from_tran_name(World& world, std::string_view vehicle);

/// Fills the list with the two challenges of the current building and the developer's stage; the arguments are not
/// read.
void get_stage_racing_challenges(World& world, int ignored_a = 0, int ignored_b = 0);
/// Fills the list with the two challenges of the Halloween series' race `n`, 1 to 6.
void set_halloween_racing_challenges(World& world, int n);

/// The chapter's stage that the developer's menu chose: its skeletons, after giving the room its background.
std::optional<std::vector<std::string>> get_stage_anim(World& world);
std::optional<int> get_stages_cnt(game_type chapter);

/// Plays a stage's sound for one of its animations: idle loops loop, and several share one sound.
Ref<obj_snd> get_build_sound(World& world, int house, int stage, std::string_view animation);
/// The folder of a building's sounds.
std::string get_name_house(building house);
/// Plays one of a building's sounds from its folder; `loop` for the loops.
Ref<obj_snd> sndPlay_sfx(World& world, std::string_view name, bool loop, int start, std::string_view folder,
                         int priority);

/// What kind of play a room is, for the records: "puzzle", "washing", "city_minigame"...
std::string get_name_activities(World& world);
std::string get_name_activities(RoomId room);

}  // namespace wf::station
