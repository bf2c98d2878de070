/*
 * Maps each toy's profile name to a function that creates it, the number that a yard holds and its
 * traits. Both accessors hand out views of one constant table, so callers may keep the pointers
 * and need not free them. Toys look up their own row by kind name when they are created, and their
 * traits come from there.
 */
#include "games/greenhouse/yard/kinds.hpp"

#include "games/greenhouse/yard/toys/apples.hpp"
#include "games/greenhouse/yard/toys/collectors.hpp"
#include "games/greenhouse/yard/toys/dog.hpp"
#include "games/greenhouse/yard/toys/furniture.hpp"
#include "games/greenhouse/yard/toys/paint.hpp"
#include "games/greenhouse/yard/toys/playthings.hpp"
#include "games/greenhouse/yard/toys/post.hpp"
#include "games/greenhouse/yard/toys/sand.hpp"
#include "games/greenhouse/yard/toys/stones.hpp"
#include "games/greenhouse/yard/toys/trash.hpp"
#include "games/greenhouse/yard/toys/water.hpp"

namespace wf::greenhouse {
namespace {

// One instance per class gives every row a plain function pointer of the same type. The toy starts
// at a fallback spot and the rearmost fixed depth; restore() or its maker is expected to move it.
template <class Toy>
Ref<obj_interactive> make(World& world) {
  return world.create<Toy>(fallback_spot, rearmost_fixed_depth);
}

constexpr Trait fixed = Trait::none;
constexpr Trait loose = Trait::interrupt_building;
// The named sets build on each other, so a trait added to loose reaches small, paint, tool and
// barrier too. A tool, for example, makes way for building, fits on the table and on the deck, and
// leaves with the builders.
constexpr Trait small = loose | Trait::table_placeable | Trait::wood_house_placeable;
constexpr Trait paint = loose | Trait::dynamic_position;
constexpr Trait tool = small | Trait::destroyable_after_building;
constexpr Trait barrier = loose | Trait::dynamic_position | Trait::destroyable_after_building;

// The name is the key and must be unique, since a lookup returns the first match. It may differ
// from the class: obj_shpatel makes a Spatula. Sets can be joined, as for the cone, which has the
// barriers' traits as well as those of a small toy. A count of 0 keeps a kind known by name
// without giving it a fixed number in the yard.
constexpr ToyKind kinds[] = {
    // What stays where it is.
    {"obj_apple_tree", make<obj_apple_tree>, 1, fixed},
    {"obj_mailbox", make<obj_mailbox>, 1, fixed},
    {"obj_sandbox", make<obj_sandbox>, 1, fixed},
    {"obj_hose", make<obj_hose>, 1, fixed},
    {"obj_chair", make<obj_chair>, 2, fixed},
    {"obj_lantern", make<obj_lantern>, 3, fixed},
    {"obj_swing", make<obj_swing>, 1, fixed},
    {"obj_table", make<obj_table>, 1, fixed},
    {"obj_trash", make<obj_trash>, 1, fixed},
    {"obj_wood_house", make<obj_wood_house>, 1, fixed},
    {"obj_booth", make<obj_booth>, 1, fixed},
    // What the builders brought.
    {"obj_barriers_left", make<obj_barriers_left>, 1, barrier},
    {"obj_barriers_right", make<obj_barriers_right>, 1, barrier},
    {"obj_cone", make<obj_cone>, 1, barrier | small},
    {"obj_toolbox", make<obj_toolbox>, 1, tool},
    {"obj_hammer", make<obj_hammer>, 1, tool},
    {"obj_key", make<obj_key>, 1, tool},
    {"obj_saw", make<obj_saw>, 1, tool},
    {"obj_shpatel", make<Spatula>, 1, tool},
    {"obj_shurupovert", make<Screwdriver>, 1, tool},
    {"obj_valik", make<PaintRoller>, 1, tool},
    // What is carried about.
    {"obj_color_bucket_yellow", make<obj_color_bucket_yellow>, 1, paint},
    {"obj_color_bucket_orange", make<obj_color_bucket_orange>, 1, paint},
    {"obj_color_bucket_blue", make<obj_color_bucket_blue>, 1, paint},
    {"obj_bag_feed", make<obj_bag_feed>, 1, loose},
    {"obj_feed", make<obj_feed>, 1, loose},
    {"obj_dog", make<obj_dog>, 1, loose},
    {"obj_scoop", make<obj_scoop>, 1, loose},
    {"obj_sandbucket", make<SandBucket>, 1, loose},
    {"obj_bailer", make<obj_bailer>, 1, loose},
    {"obj_cleaning", make<obj_cleaning>, 1, loose},
    {"obj_apple_busket", make<AppleBasket>, 1, small},
    {"obj_flower_0", make<obj_flower_0>, 1, small},
    {"obj_flower_1", make<obj_flower_1>, 1, small},
    {"obj_flower_2", make<obj_flower_2>, 1, small},
    {"obj_stone_big", make<obj_stone_big>, 1, small},
    {"obj_stone_medium", make<obj_stone_medium>, 1, small},
    {"obj_stone_small", make<obj_stone_small>, 1, small},
    {"obj_ball", make<obj_ball>, 1, small},
    {"obj_toybox", make<obj_toybox>, 1, small},
    {"obj_auto", make<obj_auto>, 1, small},
    {"obj_helicopter", make<obj_helicopter>, 1, small},
    {"obj_telescope", make<obj_telescope>, 1, small},
    // What comes and goes.
    {"obj_apple", make<obj_apple>, 0, small | Trait::destroyable},
    {"obj_mail", make<obj_mail>, 0, loose | Trait::table_placeable | Trait::destroyable},
    {"obj_color_stain", make<obj_color_stain>, 0, loose},
    {"obj_beer", make<obj_beer>, 0, Trait::none},
};

}  // namespace

std::span<const ToyKind> toy_kinds() { return kinds; }

const ToyKind* toy_kind(std::string_view name) {
  // Compares whole names, so obj_apple does not find obj_apple_tree. A linear search is enough for
  // a table this short.
  const auto* found = std::ranges::find(kinds, name, &ToyKind::name);
  return found == std::end(kinds) ? nullptr : found;
}

}  // namespace wf::greenhouse
