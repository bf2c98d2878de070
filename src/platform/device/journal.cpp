/*
 * Gives each kind of happening a fixed word; the switch has no default, so a compiler can warn of
 * a kind left out.
 */
#include "platform/device/journal.hpp"

namespace wf {

std::string_view name_of(Happening::Type type) {
  switch (type) {
    case Happening::Type::log: return "log";
    case Happening::Type::room: return "room";
    case Happening::Type::sound: return "sound";
    case Happening::Type::sound_end: return "sound_end";
    case Happening::Type::analytics: return "analytics";
    case Happening::Type::missing: return "missing";
    case Happening::Type::link: return "link";
    case Happening::Type::toast: return "toast";
    case Happening::Type::fault: return "fault";
    case Happening::Type::pack: return "pack";
  }
  // Reached only by a value outside the enumerators, which gets an empty name.
  return {};
}

}  // namespace wf
