#pragma once

#include "games/greenhouse/yard/toys/spills.hpp"

namespace wf::greenhouse {

/// A splash of paint.
class obj_color_stain final : public Spill {
 public:
  explicit obj_color_stain(std::string_view skin = "default") : Spill("gh_color_stain"), skin(skin) {}

  void restore(const Record& record) override;
  void make_way() override { destroy(); }

 private:
  void on_first_frame() override;
  void on_destroy() override { remove_record(*this); }

  std::string skin;
};

/// A tap spills it, if there is room for the stain; the next stands it up again.
class obj_color_bucket_base : public obj_interactive_drag {
 protected:
  explicit obj_color_bucket_base(std::string_view skin)
      : obj_interactive_drag({.art = "gh_color_buscket", .bounce = 0.3, .skin = skin}) {}

 private:
  void on_tap() override;
  bool spill();
};

class obj_color_bucket_yellow final : public obj_color_bucket_base {
 public:
  obj_color_bucket_yellow() : obj_color_bucket_base("yellow") {}
};

class obj_color_bucket_blue final : public obj_color_bucket_base {
 public:
  obj_color_bucket_blue() : obj_color_bucket_base("blue") {}
};

class obj_color_bucket_orange final : public obj_color_bucket_base {
 public:
  obj_color_bucket_orange() : obj_color_bucket_base("orange") {}
};

}  // namespace wf::greenhouse
