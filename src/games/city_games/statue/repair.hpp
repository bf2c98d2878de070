#pragma once

#include "games/city_games/statue/hint_hand.hpp"
#include "games/city_games/statue/mold.hpp"
#include "games/city_games/statue/old_statue.hpp"
#include "games/common/parts_bar.hpp"

namespace wf::city_games {

/// The concrete pump, whose one animation casts the new statue and ends the game.
class obj_statue_ts final : public GameObject {
 private:
  void on_create() override;
  void on_animation_end() override;
};

/// The statue repair: the child throws the crumbling statue away and picks the mold for a new one.
class obj_statue_controller final : public GameObject {
 public:
  /// Where the old statue stands and the new one is cast.
  static constexpr Vec2 target_point{723, 176};

  /// The old statue is gone: the bar with the molds comes.
  void offer_molds();
  /// The right mold is in place: the pump comes.
  void cast();
  /// The bar is open, and no mold has been chosen yet.
  bool offering() const { return stage == Stage::choosing && bar->shown(); }

  void hint_after(double time = 5) { idle_hint.start(seconds(time)); }
  /// The child is at work: the hand goes, and no other is due.
  void stop_hints();

  Ref<obj_statue_help> hand;
  Ref<obj_statue_mold> right_mold;

 private:
  enum class Stage { clearing, choosing, casting };

  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void fade_molds_out();
  void show_hint();

  Stage stage = Stage::clearing;
  Ref<obj_statue_old> statue;
  Ref<obj_statue_trash> trash;
  Ref<obj_statue_el> outline;
  Ref<PartsBar> bar;
  Sprite spr_stand;
  Timer idle_hint{this, &obj_statue_controller::show_hint};
};

}  // namespace wf::city_games
