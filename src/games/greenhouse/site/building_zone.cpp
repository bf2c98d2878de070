/*
 * Keeps a list of shapes as the house's body and moves or removes toys by trait when building
 * needs it. The list is rebuilt as a whole by the mask calculation, and meets() and the debug
 * drawing then read it. The free functions walk the world's toys and take the scene's limits from
 * obj_g4_control, or go through the profile.
 */
#include "games/greenhouse/site/building_zone.hpp"

#include "games/greenhouse/dev/yard_aids.hpp"
#include "games/greenhouse/site/site_control.hpp"
#include "games/greenhouse/yard/carried.hpp"

namespace wf::greenhouse {
namespace {

constexpr double house_reach = 500;  // to the right of the scene's middle
constexpr double ground_band = 30;   // above the room's bottom

}  // namespace

void obj_building_zone::on_create() {
  obj_interactive::on_create();
  // Shifting the box by -pos cancels the zone's own place, so it starts at the room's origin and
  // spans one screen.
  mask = Mask::box(Rect::at(-pos, screen().size()));
}

void obj_building_zone::calculate_building_collison_mask(ZoneMask kind) {
  body.clear();
  if (kind == ZoneMask::whole_scene) return body.push_back(shape());
  for (const HouseLayer& layer : world().all<HouseLayer>()) {
    body.push_back({Mask::of(layer.figure, 0, layer.placement()).within(box()), {}});
  }
}

bool obj_building_zone::meets(const Shape& other) const {
  return std::ranges::any_of(body, [&](const Shape& part) { return part.overlaps(other); });
}

void obj_building_zone::on_draw(Canvas& canvas) {
  if (!world().state<YardAids>().debug_draw) return;
  for (const Shape& part : body) draw_shape(canvas, part);
}

bool is_building_available(World& world) {
  const double right_end = world.find<obj_g4_control>()->build_scene_origin_x + house_reach;
  return std::ranges::none_of(world.all<obj_interactive>(), [&](const obj_interactive& toy) {
    // Only the foot counts: a toy whose foot is within the lowest 30 pixels of the room does not
    // block building.
    return toy.is(Trait::interrupt_building) && toy.pos.x < right_end &&
           toy.pos.y + toy.reach() < site_size.y - ground_band;
  });
}

void resolve_interrupted_building(World& world) {
  const double right_end = world.find<obj_g4_control>()->view_width;
  for (obj_interactive& toy : world.all<obj_interactive>()) {
    if (toy.is(Trait::interrupt_building) && toy.pos.x < right_end) toy.make_way();
  }
}

void remove_building_objects(World& world) {
  Profile profile = read_profile(world);
  for (obj_interactive& toy : world.all<obj_interactive>()) {
    if (!toy.is(Trait::destroyable_after_building)) continue;
    // A toy without a record is still destroyed; one write after the loop saves all the removals.
    if (Record* record = read_instance_data(profile, toy)) record->removed = true;
    toy.destroy();
  }
  write_profile(world, profile);
}

}  // namespace wf::greenhouse
