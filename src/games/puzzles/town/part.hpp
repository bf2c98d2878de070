#pragma once

#include <optional>

#include "core/touch/touchable.hpp"
#include "games/common/guided.hpp"
#include "games/puzzles/town/slot.hpp"

namespace wf::puzzles {

class obj_puzle_controll;

/// A piece of the vehicle. It waits small in the bar, grows as the child pulls it out, and jumps into a slot of its
/// kind when it comes near one. Dropped anywhere else it flies back.
class obj_puzle_part final : public obj_drag, public Guided {
 public:
  obj_puzle_part(obj_puzle_controll* puzzle, int ind, Sprite picture, double tar_depth);

  const int ind;        ///< its kind
  Vec2 bar_place;       ///< where it rests in the bar
  bool busy = false;    ///< on its way to a slot, or in one
  bool placed = false;  ///< in its slot

  /// The first free slot that it fits.
  Ref<obj_puzle_el> first_slot() const;
  /// A hint hand picks it up.
  void lift();
  /// It is back in the bar at once.
  void put_back();
  /// It has reached its slot, which goes.
  void arrive(const Ref<obj_puzle_el>& slot);
  /// A part above it has left the bar.
  void move_up(double by);

 private:
  void on_create() override;
  void on_press() override;
  void on_step() override;
  void on_end_step() override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;
  /// The tutorial's hand takes it out of the bar, and puts it in its slot.
  void on_guide_begin() override;
  void on_guide_end() override;

  bool can_be_taken() const;
  Ref<obj_puzle_el> nearest_slot(std::optional<int> kind = {}) const;
  void snap_into(const Ref<obj_puzle_el>& slot, double speed);
  void fly_to_bar(double speed);
  void set_shown(bool shown);
  Placement drawn() const;
  void keep_in_view();

  Ref<obj_puzle_controll> puzzle;
  double tar_depth;  // once placed
};

bool any_part_held(World& world);
/// The part at the top of the bar; empty when the bar is.
Ref<obj_puzle_part> top_part(World& world);

}  // namespace wf::puzzles
