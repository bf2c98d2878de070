#pragma once

#include "interface/buttons/button.hpp"

namespace wf {

/// The grown-ups' button in the town's top-left corner. It keeps its place and size by itself, however the town is
/// scrolled and zoomed, and leads through the captcha to the parents' room.
class ParentsButton final : public obj_btn {
 public:
  static constexpr std::string_view known_as = "obj_btnParental";

 private:
  void on_create() override;
  void on_press() override;
  void on_action() override;
  void on_end_step() override { keep_in_corner(); }
  void on_draw(Canvas& canvas) override;

  void keep_in_corner();
};

}  // namespace wf
