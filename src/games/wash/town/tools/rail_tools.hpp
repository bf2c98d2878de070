#pragma once

#include "games/wash/town/tools/tool.hpp"

namespace wf::wash {

/// A tool that hangs from the rail under the roof. The child pulls it to the right over the vehicle, and back.
class RailTool : public WashTool {
 public:
  enum class Pass { out, back };
  static constexpr double rail_start = 125;
  static constexpr double rail_end = 865;

  Pass stage = Pass::out;

  /// Only a running tool can be taken.
  bool running() const { return is_running; }

  Vec2 hint_stroke() const override { return {stage == Pass::out ? 100.0 : -100.0, 0}; }
  Vec2 tutorial_stroke() const override { return {300, 0}; }

 protected:
  struct Build {
    std::string_view skeleton;
    std::string_view cache_name;
    double depth;
    double lead;  ///< how far ahead of its middle it works
    double lag;   ///< how far it must be past a point for that to count
    double leaving_speed;
  };

  RailTool(Tool kind, Ref<CarWash> wash, const Build& build) : WashTool(kind, std::move(wash)), build(build) {}

  /// Starts it, with these looping sounds.
  void run(std::initializer_list<std::string_view> sounds);

  void on_guide_end() override { go_home(); }

  virtual void on_arrived() {}
  /// It has come further than before in this pass, and now works at `edge`.
  virtual void on_swept(double edge) = 0;
  /// In every frame of work; `share` of the vehicle has been passed.
  virtual void on_progress(double share) = 0;
  virtual void on_left() = 0;

  void on_create() override;
  void on_press() override;
  void on_release() override;
  void on_step() override;

 private:
  void work();
  void go_home();
  void leave();

  const Build build;
  bool is_running = false;
  double md_x = 0;
  double reached = 0;  // the furthest edge of this pass
  std::vector<Sound> loops;
};

/// The spinning brush. On its way out it whips the suds into foam, and on its way back it takes the mud away.
class RailBrush final : public RailTool {
 public:
  static constexpr std::string_view known_as = "obj_shetka";

  explicit RailBrush(Ref<CarWash> wash);

  void spin_up_soon() { until_spinning.start(seconds(0.5)); }

 private:
  void on_swept(double edge) override;
  void on_progress(double share) override;
  void on_left() override;

  Timer until_spinning{this, [this] { run({"gc_wash_brushrotation"}); }};
};

/// The water gun. On its way out it thins the foam, and on its way back it rinses it off.
class RailWaterGun final : public RailTool {
 public:
  static constexpr std::string_view known_as = "obj_watergun";

  explicit RailWaterGun(Ref<CarWash> wash);

  void on_guide_begin() override { stop_guiding(); }  // the hand only carries it: it works under a finger alone
  void on_guide_end() override;

 private:
  void on_arrived() override { run({"gc_wash_waterspray", "gc_wash_waterspray_over"}); }
  void on_press() override;
  void on_end_step() override;
  void on_swept(double edge) override;
  void on_progress(double share) override;
  void on_left() override;
};

}  // namespace wf::wash
