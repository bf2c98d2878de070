/*
 * Searches downwards for a resting place by testing the item's shape at trial heights, leaving the
 * item itself unmoved. A smaller depth is nearer the front.
 */
#include "games/greenhouse/yard/landing.hpp"

namespace wf::greenhouse {
namespace {

constexpr double ground_top = 170;
constexpr double fall_step = 10;

bool is_fixed(const obj_interactive* toy) { return !dynamic_cast<const obj_interactive_drag*>(toy); }

}  // namespace

Landing find_landing(const obj_interactive_drag& item) {
  const double reach = item.reach();
  const double lowest = site_size.y - reach;
  Landing landing{std::max(item.pos.y, ground_top), rearmost_item_depth};

  const auto stand_before = [&](const obj_interactive& toy) { landing.depth = std::min(landing.depth, toy.depth - 1); };
  const auto lying_there = [&] {
    auto toys = item.check_collision({item.pos.x, landing.y});
    std::erase_if(toys, [](const obj_interactive* toy) { return toy->held(); });
    return toys;
  };

  // Each move can bring new overlaps, so the search repeats until nothing pushes the item lower. A
  // fixed toy pushes by 10 at a time, any toy at once to its foot if that is lower.
  for (bool moved = true; moved && landing.y <= lowest;) {
    const double before = landing.y;
    const auto toys = lying_there();
    if (std::ranges::any_of(toys, is_fixed)) landing.y += fall_step;
    for (const obj_interactive* toy : toys) {
      stand_before(*toy);
      if (const double foot = toy->box().bottom; landing.y + reach < foot) landing.y = foot;
    }
    moved = landing.y > before;
  }
  landing.y = std::min(landing.y, lowest);
  // The clamp may have changed the height, so the toys at the final place are checked once more
  // for depth.
  for (const obj_interactive* toy : lying_there()) stand_before(*toy);
  return landing;
}

}  // namespace wf::greenhouse
