#pragma once

#include "games/common/help_controller.hpp"
#include "games/common/plain_hand.hpp"
#include "games/workshop/repair/tools/tool.hpp"

namespace wf::workshop {

/// Teaches the repair without words. Until the child has used a tool, a hand carries it to a spot once; after that,
/// a hand shows the way from the tool to a spot whenever the child leaves it alone.
class obj_g5_help_controller final : public HelpController {
 public:
  // What the tools report.
  void tool_arrived(RepairTool& arrived);
  void tool_taken();
  void tool_back();
  void tool_own_lap();
  void tool_leaving();

  /// Brings the next hint forward, if the tool has been demonstrated and the child has not used it since.
  void hint_after_demonstration();
  /// Counts the idle time afresh, if the tool has had a hint.
  void repeat_hint();

 private:
  void start_help();
  void show_hint();

  Ref<RepairTool> tool;         // the one in service; none between two
  Ref<RepairTool> tutorial_id;  // the same, from its demonstration until the child has used it
  Ref<RepairTool> helper_id;    // the same, once it has had a hint
  Timer idle_hint{this, &obj_g5_help_controller::show_hint};
};

/// The workshop's plain hand, of which any number may show.
class obj_g5_hand1 final : public PlainHand {
 public:
  using PlainHand::PlainHand;
};

}  // namespace wf::workshop
