#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/world/world.hpp"

namespace wf {

enum class LayoutTable { buttons, texts, pictures };

struct LayoutRow {
  LayoutTable table;
  int ind;
};

/// Where the elements of dialogs stand in the reference area: three tables, each a data file with a row to a line.
class DialogLayout {
 public:
  explicit DialogLayout(World& world);

  /// None for a row that the table lacks.
  std::optional<Vec2> position(LayoutRow row) const;
  /// For the layout editor: moves a row, and rewrites its table among the project's sources.
  void rewrite(LayoutRow row, Vec2 position);

 private:
  World& world_;
  std::array<std::vector<Vec2>, 3> tables_;
};

}  // namespace wf
