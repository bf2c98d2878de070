#pragma once

#include <span>
#include <string_view>

#include "engine/world/ref.hpp"

namespace wf {
class World;
}

namespace wf::greenhouse {

class obj_interactive;

/// What the rest of the yard does with a kind of toy.
enum class Trait : unsigned {
  none = 0,
  destroyable = 1U << 0,                 ///< the trash can takes it, and it does not outlast a visit
  dynamic_position = 1U << 1,            ///< it changes its outline when tapped, and needs room for that
  table_placeable = 1U << 2,             ///< it can be put on the table
  wood_house_placeable = 1U << 3,        ///< and on the tree house's deck
  interrupt_building = 1U << 4,          ///< it must make way for a building stage
  destroyable_after_building = 1U << 5,  ///< it leaves with the builders
};

constexpr Trait operator|(Trait a, Trait b) { return Trait{static_cast<unsigned>(a) | static_cast<unsigned>(b)}; }

/// A kind of toy that the profile may name.
struct ToyKind {
  std::string_view name;
  Ref<obj_interactive> (*make)(World&);
  int count;  ///< in every yard; 0 for what comes and goes
  Trait traits;

  bool has(Trait trait) const { return (traits | trait) == traits; }
};

std::span<const ToyKind> toy_kinds();
/// Null for any other name.
const ToyKind* toy_kind(std::string_view name);

}  // namespace wf::greenhouse
