#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/world/world.hpp"
#include "platform/device/journal.hpp"

namespace wf {

/// Reads a table of the baked assets with `read`, which throws where the text is no such table; a file that cannot
/// be read or is damaged is reported as missing, and the table is left empty.
template <class Table, class Read>
Table read_table(World& world, std::string_view file, Read read) {
  try {
    const auto text = world.platform().assets.read(file);
    if (!text) throw std::runtime_error("cannot be read");
    return read(*text);
  } catch (const std::exception& fault) {
    world.platform().journal.note(Happening::Type::missing, file, fault.what());
    return {};
  }
}

}  // namespace wf
