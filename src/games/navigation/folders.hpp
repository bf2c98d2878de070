#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace wf::navigation {

/// Where the voyage's pictures and its sounds lie.
inline constexpr std::string_view art = "island_game/boats/";
inline constexpr std::string_view sounds = "island_game/sound/game/";

/// That file of that folder.
inline std::string path(std::string_view folder, std::string_view file) { return fmt::format("{}{}", folder, file); }

}  // namespace wf::navigation
