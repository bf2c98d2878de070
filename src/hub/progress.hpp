#pragma once

#include <initializer_list>
#include <string>

#include "core/game_object.hpp"

/// How far the child has come in the town, and the rules that the town is played by.
namespace wf::hub {

/// The steps of the first tutorial, as they are saved.
enum class TutorStage { tap_service, tap_gas, buy_area, done };

inline SaveMap& user_data(World& world) { return world.state<Saves>().user_data; }

/// Whether the town's areas have to be bought.
bool locks_in_use(World& world);
/// Whether what needs that many bought areas is open.
bool area_open(World& world, int unlock_stage);
/// Whether the assembly hall and the garage hold each other's games, as they do for one group of players.
bool places_swapped(World& world);
bool green_house_finished(World& world);

TutorStage tutor_stage(World& world);
/// Saves the step `to`, if the tutorial stands at `from`.
void advance_tutorial(World& world, TutorStage from, TutorStage to);
bool car_drag_tutorial_due(World& world);

/// Whether a dialog or the grown-ups' sum is on screen.
bool dialog_open(World& world);
/// Sends a "gameplay" event to analytics.
void report_gameplay(World& world, std::initializer_list<std::string> parameters);

}  // namespace wf::hub
