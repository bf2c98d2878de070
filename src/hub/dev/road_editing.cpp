/*
 * Copies markers into records and back, and cuts long links into short ones. A record names its
 * neighbours by their place in the list, where a marker holds references, so records_of numbers
 * the markers before it writes any link, and make_markers creates them all before it links them.
 * Links are made through link_to, which keeps the lists of both ends in step.
 */
#include "hub/dev/road_editing.hpp"

#include <unordered_map>

namespace wf::hub {
namespace {

constexpr double shortest_link = 10;

void subdivide(obj_road_point& from, obj_road_point& to) {
  // Rounding down leaves each part at least 10 long: 25 gives 2 links of 12.5, while 19 gives 1
  // and stays whole.
  const int links = floor_to_int(distance(from.pos, to.pos) / shortest_link);
  if (links < 2) return;
  // The direct link goes first, or it would remain beside the chain.
  from.unlink_from(to);
  obj_road_point* last = &from;
  for (int step = 1; step < links; ++step) {
    const Pose pose = between({from.pos, from.targ_angle, from.img_angle}, {to.pos, to.targ_angle, to.img_angle},
                              static_cast<double>(step) / links);
    obj_road_point& added = *from.create<obj_road_point>(pose.pos);
    added.depth_inc = from.depth_inc;
    added.targ_angle = pose.heading;
    added.img_angle = pose.tilt;
    std::exchange(last, &added)->link_to(added);
  }
  last->link_to(to);
}

}  // namespace

Markers all_markers(World& world) {
  Markers markers;
  for (auto& marker : world.all<obj_road_point>()) markers.emplace_back(&marker);
  return markers;
}

std::vector<RoadPoint> records_of(const Markers& markers, Vec2 origin) {
  // Ids have to match positions in the records, which holds as long as no marker is listed twice.
  std::unordered_map<const obj_road_point*, PointId> ids;
  for (const auto& marker : markers) ids.emplace(marker.get(), static_cast<PointId>(ids.size()));

  std::vector<RoadPoint> records;
  for (const auto& marker : markers) {
    const auto links_to = [&](const Markers& others) {
      std::vector<Link> links;
      for (const auto& other : others) {
        if (ids.contains(other.get())) links.push_back({ids.at(other.get()), distance(marker->pos, other->pos)});
      }
      return links;
    };
    records.push_back({.pose = {marker->pos - origin, std::round(marker->targ_angle), marker->img_angle},
                       .depth_inc = marker->depth_inc,
                       .next = links_to(marker->next_points),
                       .previous = links_to(marker->prev_points),
                       .tag = marker->spec_id,
                       .avail = marker->avail,
                       .locked = marker->locked});
    for (const Link& checked : links_to(marker->points_to_check)) records.back().to_check.push_back(checked.point);
  }
  return records;
}

Markers make_markers(World& world, const std::vector<RoadPoint>& records, Vec2 origin) {
  Markers markers;
  for (const RoadPoint& record : records) {
    markers.push_back(world.create<obj_road_point>(origin + record.pose.pos, record.depth()));
  }
  // Ids are used as positions without a check, so each must lie between 0 and the last record.
  const auto marker_of = [&](PointId id) { return markers[static_cast<std::size_t>(id)]; };
  for (std::size_t i = 0; i < records.size(); ++i) {
    const RoadPoint& record = records[i];
    obj_road_point& marker = *markers[i];
    marker.depth_inc = record.depth_inc;
    marker.targ_angle = record.pose.heading;
    marker.img_angle = record.pose.tilt;
    marker.spec_id = record.tag;
    marker.avail = record.avail;
    marker.locked = record.locked;
    // The record's previous list is not read, because link_to fills prev_points of the other
    // marker.
    for (const Link& link : record.next) marker.link_to(*marker_of(link.point));
    for (const PointId checked : record.to_check) marker.points_to_check.push_back(marker_of(checked));
  }
  return markers;
}

void number(const Markers& markers) {
  for (PointId id = 0; const auto& marker : markers) marker->ind = id++;
}

void subdivide_links(World& world) {
  for (const auto& from : all_markers(world)) {
    // The outer and inner lists are both copies, since subdivide adds markers to the world and
    // edits next_points while the loops run. The new markers are not visited; their links are
    // already short.
    for (const auto& to : Markers(from->next_points)) subdivide(*from, *to);
  }
}

}  // namespace wf::hub
