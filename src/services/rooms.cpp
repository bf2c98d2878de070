#include "services/rooms.hpp"

#include "services/age_gate/age_window.hpp"
#include "services/parental/parental_room.hpp"

namespace wf {
namespace {

/// Dark, so that the pale privacy link stands out on it.
constexpr Colour age_gate_background = Colour::hex(0x1f3c82);

void enter_age_gate(World& world) { world.create<obj_age_input_window>({512, 287}, -1); }

}  // namespace

void add_services_rooms(World& world) {
  world.add_room({rm_parental, enter_parental_room});
  world.add_room({.id = rm_age_input, .enter = enter_age_gate, .background = age_gate_background});
}

}  // namespace wf
