/*
 * Keeps items in slots that each take one kind, and throws a random one out at a tap. A dropped
 * item goes through take, and from then on the end of each step pins it to its slot's bone. A tap
 * only chooses the slot in lifting; when that animation ends, the item passes to the trajectory,
 * which steers it until its own animation ends and then lets it fall. The contents are saved
 * twice, as an index with the item and as a list of kinds with the collector, and both must agree
 * for an item to return to its slot.
 */
#include "games/greenhouse/yard/toys/collectors.hpp"

#include <fmt/core.h>

#include "core/helpers/values.hpp"

namespace wf::greenhouse {
namespace {

constexpr double collector_bounce = 0.2;
constexpr double layers_deep = 2;     // from its front to its back, with the items between
constexpr double edge_of_room = 100;  // nearer than this, nothing is thrown outward
constexpr double item_margin = 30;    // nor does anything fly nearer to the edge than this

}  // namespace

void obj_trajectory::on_create() {
  set_sprite(yard_art(world(), "gh_traectory"));
  figure.speed = 0;
  visible = false;
}

void obj_trajectory::launch(obj_item& thrown, Arc arc) {
  let_go();
  item = &thrown;
  figure.play(fmt::format("action_{}", static_cast<int>(arc)));
  figure.speed = 1;
}

void obj_trajectory::on_end_step() {
  if (!item) return;
  item->pos = bone_pos("bone_traectory");
  // With a margin of 30 in a yard 3000 wide, x stays between 30 and 2970.
  item->pos.x = std::clamp(item->pos.x, item_margin, site_size.x - item_margin);
  item->depth = depth - 1;
}

void obj_trajectory::on_animation_end() {
  let_go();
  figure.frame = 0;
  figure.speed = 0;
}

void obj_trajectory::let_go() {
  // The reference is emptied first, so that the end of the step no longer moves an item that is
  // falling.
  const auto thrown = std::exchange(item, {});
  if (!thrown) return;
  thrown->set_free();
  thrown->process_falling();
}

// The slots are counted on the member, since the parameter has been moved from by then. This needs
// design to be declared before items.
obj_collector::obj_collector(CollectorStyle design)
    : obj_interactive_drag({.art = design.skeleton, .bounce = collector_bounce, .press_snd = {}}),
      design(std::move(design)),
      items(this->design.slots.size()) {}

void obj_collector::on_create() {
  obj_interactive_drag::on_create();
  const auto layer = [this](std::string_view side) {
    const auto picture = fmt::format("{}/{}_{}_side.png", design.skeleton, design.layers, side);
    return create<obj_empty>(pos, depth, yard_art(world(), picture));
  };
  front = layer("front");
  back = layer("back");
  trajectory = create<obj_trajectory>(pos, depth);

  // Only while it shows that it is empty does the skeleton draw the whole box itself.
  figure.play("action_end");
  // The mask is cut from the pose that draws the whole box, and then kept when idle takes over.
  calculate_collison_mask();
  keep_mask();
  figure.play("idle");
}

void obj_collector::restore(const Record& record) {
  obj_interactive_drag::restore(record);
  saved_items = record.items.value_or(saved_items);
}

// A slot whose item is not there stays empty: apples do not outlast a visit.
void obj_collector::on_first_frame() {
  // A saved list of another length is fitted to the slots, so that the index below stays in range.
  saved_items.resize(items.size());
  for (obj_item& item : world().all<obj_item>()) {
    const int slot = item.item_index;
    // If two items claim one slot, the first one found gets it.
    if (slot < 0 || slot >= std::ssize(items) || items[slot] || item.occupied()) continue;
    if (item.kind() == design.slots[slot] && item.kind() == saved_items[slot]) take(item, slot);
  }
  save_slots();
}

bool obj_collector::on_action(obj_interactive_drag& offered) {
  auto* item = dynamic_cast<obj_item*>(&offered);
  if (!item || playing("action_end")) return false;
  for (int slot = 0; slot < std::ssize(items); ++slot) {
    // The first free slot of the kind wins: a basket fills 0, 1 and 2, and refuses a fourth apple.
    if (items[slot] || design.slots[slot] != item->kind()) continue;
    take(*item, slot);
    save_slots(item);
    return true;
  }
  return false;
}

void obj_collector::take(obj_item& item, int slot) {
  items[slot] = &item;
  item.item_index = slot;
  item.hand_over();
}

void obj_collector::process_falling() {
  obj_interactive_drag::process_falling();
  // A smaller depth is nearer. If the fall leaves -30, the front moves to -32, the items to -31
  // and the back to -30.
  depth -= layers_deep;
}

void obj_collector::on_tap() {
  snd(design.tap_snd);
  depth = std::min(depth, foremost_fixed_depth);
  std::vector<int> filled;
  for (int slot = 0; slot < std::ssize(items); ++slot) {
    if (items[slot]) filled.push_back(slot);
  }
  lifting = filled.empty() ? std::nullopt : std::optional(random().pick(filled));
  figure.play(lifting ? fmt::format("action_{}", *lifting) : "action_end");
}

void obj_collector::on_animation_end() {
  if (playing("idle")) return;
  figure.play("idle");
  // Taking the slot out of lifting makes sure that one tap throws one item.
  if (const auto slot = std::exchange(lifting, {})) throw_out(*slot);
}

void obj_collector::throw_out(int slot) {
  // The slot is emptied before the launch, or the end of the step would pull the item back to its
  // bone.
  const auto item = std::exchange(items[slot], {});
  if (!item) return;
  item->item_index = obj_item::no_slot;
  item->angle = 0;
  trajectory->launch(*item, pick_arc());
  save_slots(item.get());
}

obj_trajectory::Arc obj_collector::pick_arc() const {
  using enum obj_trajectory::Arc;
  // Straight ahead is open everywhere, so there is an arc to pick even at an edge. At x 60 the
  // left one is left out, at 2950 the right one.
  std::vector arcs{ahead};
  if (!compare_with_threshold(pos.x, 0, edge_of_room)) arcs.push_back(left);
  if (!compare_with_threshold(pos.x, site_size.x, edge_of_room)) arcs.push_back(right);
  return random().pick(arcs);
}

void obj_collector::on_end_step() {
  trajectory->pos = pos;
  trajectory->scale = scale;
  trajectory->depth = depth;
  hold_on_bone(*front, "front_bone", 0);
  hold_on_bone(*back, "back_bone", layers_deep);
  front->visible = back->visible = !playing("action_end");
  for (int slot = 0; slot < std::ssize(items); ++slot) {
    if (items[slot]) hold_on_bone(*items[slot], fmt::format("bone_item_{}", slot), layers_deep / 2);
  }
}

void obj_collector::hold_on_bone(Instance& part, std::string_view bone, double behind) const {
  part.depth = depth + behind;
  if (const auto place = figure.bone(bone, placement())) {
    part.pos = place->pos;
    part.scale = place->scale;
    part.angle = place->angle;
  }
}

void obj_collector::save_slots(const obj_item* changed) const {
  // Both records change in one profile and are written together, so the item's index and the
  // collector's list cannot be saved apart.
  Profile profile = read_profile(world());
  if (Record* record = changed ? read_instance_data(profile, *changed) : nullptr) {
    record->item_index = changed->item_index;
  }
  if (Record* record = read_instance_data(profile, *this)) {
    auto& names = record->items.emplace();
    // An empty slot gets an entry too, as the place in the list is the slot's number.
    for (const auto& item : items) names.emplace_back(item ? item->kind() : "");
  }
  write_profile(world(), profile);
}

void obj_collector::on_destroy() {
  front.destroy();
  back.destroy();
  trajectory.destroy();
}

}  // namespace wf::greenhouse
