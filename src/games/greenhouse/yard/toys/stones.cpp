/*
 * Builds stacks of stones, smaller on bigger, held together by two names: connected_to for the
 * stone below and connected_from for the one above. Releasing a stone near a bigger free one links
 * the pair, and picking it up or making way unlinks it and joins its neighbours. Both ends of a
 * link must change together, and save_links then writes them to the profile.
 */
#include "games/greenhouse/yard/toys/stones.hpp"

namespace wf::greenhouse {
namespace {

constexpr double snap_radius = 20;
constexpr Vec2 stack_step{0, -30};
constexpr double stacking_time = 0.3;

}  // namespace

void obj_stone_base::restore(const Record& record) {
  obj_interactive_drag::restore(record);
  connected_to = record.connected_to.value_or("");
  connected_from = record.connected_from.value_or("");
}

obj_stone_base* obj_stone_base::stone_named(std::string_view name) const {
  for (obj_stone_base& stone : world().all<obj_stone_base>()) {
    if (&stone != this && stone.kind() == name) return &stone;
  }
  return nullptr;
}

void obj_stone_base::on_press() {
  obj_interactive_drag::on_press();
  if (!md) return;
  // Sizes strictly shrink upwards, so at most two stones lie above this one. Each drops to the
  // height of the one under it, and this must come before leave_stack clears connected_from.
  if (obj_stone_base* above = stone_named(connected_from)) {
    if (obj_stone_base* top = stone_named(above->connected_from)) top->bounce_to(above->pos.y);
    above->bounce_to(pos.y);
  }
  leave_stack();
}

void obj_stone_base::make_way() {
  leave_stack();
  obj_interactive_drag::make_way();
}

void obj_stone_base::leave_stack() {
  obj_stone_base* below = stone_named(connected_to);
  obj_stone_base* above = stone_named(connected_from);
  // Taking the medium stone from between the big and the small one leaves those two linked to each
  // other.
  if (below) below->connected_from = connected_from;
  if (above) above->connected_to = connected_to;
  connected_to.clear();
  connected_from.clear();
  save_links({this, below, above});
}

obj_stone_base* obj_stone_base::stone_to_rest_on() const {
  for (obj_stone_base& stone : world().all<obj_stone_base>()) {
    // Not one that is itself on the move: this one would be left in the air.
    const bool at_rest = stone.mt_enable && !stone.held();
    // The size test is strict, so equal sizes do not stack, and a stone that already bears another
    // is passed over.
    if (stone.size > size && at_rest && stone.connected_from.empty() &&
        stone.shape().overlaps_circle(pos, snap_radius)) {
      return &stone;
    }
  }
  return nullptr;
}

void obj_stone_base::on_release() {
  obj_stone_base* below = md ? stone_to_rest_on() : nullptr;
  if (!below) return obj_interactive_drag::on_release();
  depth = below->depth - 1;
  glide_to(below->pos + stack_step, stacking_time);
  connected_to = below->kind();
  below->connected_from = kind();
  save_links({this, below});
}

void obj_stone_base::save_links(std::initializer_list<const obj_stone_base*> stones) const {
  Profile profile = read_profile(world());
  for (const obj_stone_base* stone : stones) {
    if (Record* record = stone ? read_instance_data(profile, *stone) : nullptr) {
      record->connected_to = stone->connected_to;
      record->connected_from = stone->connected_from;
    }
  }
  write_profile(world(), profile);
}

}  // namespace wf::greenhouse
