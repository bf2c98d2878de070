#pragma once

/// Brings the yard to life at the start of a visit.
namespace wf {
class World;
}

namespace wf::greenhouse {

/// Makes a toy for each record, and files the record under the new toy's key. False when there is no layout at all.
bool load_location(World& world);
/// Adds the toys that the profile lacks, and forgets those that are too many.
void check_for_update(World& world);
/// The last resort: a new profile, with every toy on one spot.
void generate_location(World& world);

}  // namespace wf::greenhouse
