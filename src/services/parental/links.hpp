#pragma once

/// The ways out of the game. The addresses are in the services' settings.
namespace wf {

class World;

void scr_privacy(World& world);
void scr_terms(World& world);
/// Once the store's page has opened, the game stops asking to be rated.
void scr_rate(World& world);
void open_other_games(World& world);
void leave_feedback(World& world);

}  // namespace wf
