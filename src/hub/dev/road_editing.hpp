#pragma once

#include <vector>

#include "hub/dev/road_marker.hpp"

/// Between the editor's markers and plain records, which serve both the file and the copy buffer.
namespace wf::hub {

Markers all_markers(World& world);

/// One record for each marker, measured from `origin`. Links to markers that are not among them are left out.
std::vector<RoadPoint> records_of(const Markers& markers, Vec2 origin);
Markers make_markers(World& world, const std::vector<RoadPoint>& records, Vec2 origin);
/// Gives each marker its place in the list as its index.
void number(const Markers& markers);

/// Cuts every link of 20 px or more into equal links of 10 to 15 px.
void subdivide_links(World& world);

}  // namespace wf::hub
