#pragma once

#include "core/touch/touchable.hpp"
#include "interface/dialogs/layout.hpp"

namespace wf {

/// The dialogs' layout editor. On the desktop build a handle lies over each element: Tab turns the handles on and off,
/// a drag moves an element, and Home writes every element's place into its table.
class LayoutHandle final : public obj_drag {
 public:
  LayoutHandle(Instance& element, LayoutRow row, const Placement& stage) : element(&element), row(row), stage(stage) {}

 private:
  void on_create() override;
  void on_key(Key key) override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  bool holds_button() const { return row.table == LayoutTable::buttons; }
  bool near_middle() const;
  void snap_to_buttons();

  Ref<Instance> element;
  LayoutRow row;
  Placement stage;
};

}  // namespace wf
