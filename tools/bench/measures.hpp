#pragma once

#include <functional>
#include <string_view>

#include "platform/launch.hpp"

/// Each of these runs the game, and prints what it found.
namespace wf::bench {

/// The table of frame times and memory, with the rows whose names are wanted.
void measure_rooms(const Launch& launch, const std::function<bool(std::string_view)>& wanted);
/// How long the real program takes to show something, and how large it and its assets are.
void measure_launch(const Launch& launch);
/// How much processor time the real program takes, all its threads together, while it shows the town and nobody touches
/// it.
void measure_idle_town(const Launch& launch);
/// How fast the town's logic runs when its streets are full.
void measure_traffic(const Launch& launch);
/// Whether anything piles up over 200 room changes.
void measure_changes(const Launch& launch);

}  // namespace wf::bench
