#pragma once

#include <array>

#include "games/common/help_controller.hpp"
#include "games/wash/town/tools/tool.hpp"

namespace wf::wash {

/// Teaches the car wash without words. On a first visit a hand carries each tool a little way; after that, a hand
/// points the way whenever the child leaves a tool alone.
class CarWashHints final : public HelpController {
 public:
  static constexpr std::string_view known_as = "obj_wash_help_controller";

  /// Shows the tool's tutorial if that is still due, and otherwise starts its idle hints.
  void start_help(Tool kind);

  // What the tools report.
  void tool_taken(Tool kind);
  void tool_back(Tool kind);

 private:
  /// Empty before the tool has come, and once it has done its work.
  Ref<WashTool> in_service(Tool kind) const;
  Timer& idle_timer(Tool kind) { return idle_timers.at(static_cast<std::size_t>(kind)); }
  void show_hint(Tool kind);
  void demonstrate(WashTool& tool);

  std::array<Timer, 3> idle_timers{Timer{this, [this] { show_hint(Tool::pistol); }},
                                   Timer{this, [this] { show_hint(Tool::brush); }},
                                   Timer{this, [this] { show_hint(Tool::water_gun); }}};
};

}  // namespace wf::wash
