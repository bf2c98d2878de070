/*
 * Runs the bake of a town from its plan to its finished files. Roads come first, because both the
 * ground and the placing of scenery need them. Scenery is chosen by the colours of the bare
 * ground, so painting waits until the whole list is settled.
 */
#include "bake/town/town.hpp"

#include "bake/town/closed_look.hpp"

namespace wf::bake {
namespace {

/// A file that the map editor has saved takes the place of the one derived from the plan.
void write_unless_edited(Job& job, const Path& asset, std::string bytes) {
  if (!job.exists("data" / asset)) job.write(asset, std::move(bytes));
}

}  // namespace

bool is_town_plan(const Path& file) { return file.extension() == ".plan"; }

void bake_town(Job& job) {
  const town::Plan plan = town::parse_plan(job.source(), job.read(job.source()));
  const town::Roads roads = town::build_roads(plan);
  write_unless_edited(job, "new_menu/arr_points.json", town::road_points_json(roads));

  town::Catalogue catalogue(job);
  town::Ground ground(catalogue, roads);
  const std::vector<town::Thing> things = town::place_scenery(plan, catalogue, roads, ground);
  write_unless_edited(job, "new_menu/arr_elements.json", town::elements_json(things));
  // The list runs from back to front, so nearer things are painted over farther ones.
  for (const town::Thing& thing : things) {
    if (thing.kind == town::Thing::Kind::painted) ground.paint(*thing.picture, thing.place);
  }
  ground.write(job);
  for (const town::Statement& closed : plan.all("closed")) town::write_closed_look(job, closed, things);
}

}  // namespace wf::bake
