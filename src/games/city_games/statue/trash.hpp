#pragma once

#include "core/game_object.hpp"

namespace wf::city_games {

/// The bin that swallows the old statue, shuts its lid and fades away.
class obj_statue_trash final : public GameObject {
 public:
  explicit obj_statue_trash(Callback on_gone) : on_gone(std::move(on_gone)) {}

  /// Opens the lid if it is shut, and keeps it from closing.
  void open();
  /// Shuts the lid after one more run of what it is doing.
  void close_soon() { until_closing.start(figure.frame_count()); }
  /// Where a thing must be, and how small, to be swallowed.
  Placement mouth() const;
  void swallow(Sprite picture);

 private:
  enum class Lid { shut, opening, open, swallowing, closing };

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void set_lid(Lid state, std::string_view animation);
  void close();

  Callback on_gone;
  Lid lid = Lid::shut;
  bool full = false;
  Timer until_closing{this, &obj_statue_trash::close};
};

}  // namespace wf::city_games
