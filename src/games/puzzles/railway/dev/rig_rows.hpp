#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "games/puzzles/layout_row.hpp"

namespace wf::railway_puzzle {

/// Why a rig's text could not take new rows.
struct RigFault {
  std::string why;
};

/// The rig's text with the places and depths of its puzzle's pieces replaced by those rows, one for each piece and in
/// their order; all else, comments included, stays as it was.
std::variant<std::string, RigFault> with_piece_rows(std::string_view rig, std::span<const puzzles::LayoutRow> rows);

}  // namespace wf::railway_puzzle
