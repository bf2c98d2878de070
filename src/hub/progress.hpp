#pragma once

#include "core/game_object.hpp"
#include "services/remote/remote_values.hpp"

/// How far the child has come in the town, and the rules that the town is played by.
namespace wf::hub {

/// The steps of the first tutorial, as they are saved.
enum class TutorStage { tap_service, tap_gas, buy_area, done };

inline SaveMap& user_data(World& world) { return world.state<Saves>().user_data; }

/// Whether what needs that many bought areas is open.
bool area_open(World& world, int unlock_stage);
bool green_house_finished(World& world);

TutorStage tutor_stage(World& world);
/// Saves the step `to`, if the tutorial stands at `from`.
void advance_tutorial(World& world, TutorStage from, TutorStage to);
bool car_drag_tutorial_due(World& world);

/// Whether a dialog or the grown-ups' sum is on screen.
bool dialog_open(World& world);

}  // namespace wf::hub
