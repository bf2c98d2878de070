#pragma once

#include <optional>

#include "core/touch/touchable.hpp"
#include "games/common/guided.hpp"

/// A vehicle put together from its parts: they wait small in the bar at the left, grow as the child pulls them out,
/// and go into the slots of their kind on the vehicle. Dropped anywhere else a part flies back. Each puzzle says how
/// near is near enough and how fast the parts go, and hears of what the child does through its board.
namespace wf {

class BarPart;

/// The game that the parts belong to.
class PuzzleBoard : public GameObject {
 public:
  /// Whether a finger may take a part now.
  virtual bool parts_free() const { return true; }
  /// A finger has come down on the part, whether or not it may take it. False keeps the part where it is.
  virtual bool part_touched(BarPart& /*part*/) { return true; }
  virtual void part_taken(BarPart& part) = 0;
  virtual void part_released(BarPart& part) = 0;
  /// It is on its way into a slot.
  virtual void part_fits(BarPart& part) = 0;
  /// It is back in the bar.
  virtual void part_returned(BarPart& part) = 0;
  /// It is in its slot, which is filled.
  virtual void part_placed(BarPart& part) = 0;
};

/// The outline of a missing part on the vehicle. A part of its kind fits.
class PartSlot : public GameObject {
 public:
  PartSlot(int ind, Sprite outline) : ind(ind) { set_sprite(std::move(outline)); }

  const int ind;        ///< the kind of part that fits
  bool filled = false;  ///< a part is in; no other fits

  /// A part has come in. By default the outline goes with it.
  virtual void fill() { destroy(); }
};

class BarPart : public obj_drag, public Guided {
 public:
  /// Which of the free slots of its kind a part that is let go near them takes.
  enum class Drop {
    nearest,  ///< the nearest; the first made of those equally near
    last,     ///< the last made of those near enough
    first,    ///< the first made of those near enough
  };

  /// How a puzzle's parts move. Distances in pixels, speeds in pixels a frame.
  struct Rules {
    std::optional<double> pull_in_distance;  ///< a held part this near its slot is drawn in, if at all
    double pull_in_speed = 0;
    double snap_distance = 0;  ///< a part let go this near its slot goes in
    Drop drop = Drop::nearest;
    double snap_speed = 0;
    double snap_end_pace = 1;  ///< a share of `snap_speed` to which it slows as it reaches the slot
    double return_speed = 0;   ///< back to the bar, and that much more for each pixel of the way
    double return_speed_per_pixel = 0;
    double closing_up_speed = 0;  ///< up the bar, into the gap that a placed part has left
    double bar_depth = 0;
    double hinted_depth = 0;  ///< when a hand takes it
    double held_depth = 0;
    bool held_depth_relative = false;  ///< `held_depth` is added to its depth in the bar, which it keeps in front of
    bool hidden_below_view = true;     ///< a part that the view cuts off waits unseen until the bar closes up
    Vec2 cell{162, 132};               ///< where a part's picture fits in the bar
  };

  BarPart(Ref<PuzzleBoard> board, const Rules& rules, int ind, Sprite picture, double placed_depth);

  const int ind;        ///< its kind
  Vec2 bar_place;       ///< where it rests in the bar
  bool busy = false;    ///< on its way to a slot, or in one
  bool placed = false;  ///< in its slot

  /// The first free slot that it fits.
  Ref<PartSlot> first_slot() const;
  /// The slot that it would take if it were let go where it is now; empty when none is near enough.
  Ref<PartSlot> slot_in_reach() const;
  /// A hint hand picks it up.
  void lift();
  /// It is back in the bar at once.
  void put_back();
  /// It has reached its slot, which is filled.
  void arrive(const Ref<PartSlot>& slot);
  /// A part above it has left the bar.
  void move_up(double by);
  /// Its scale in the bar.
  double bar_scale() const;

 protected:
  /// What it tells the child as it goes.
  enum class Cue { taken, fits, missed };

  void on_create() override;
  void on_press() override;
  void on_step() override;
  void on_end_step() override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;
  /// A demonstrating hand takes it out of the bar, and puts it in its slot.
  void on_guide_begin() override;
  void on_guide_end() override;

  /// Whether a finger may take it now.
  virtual bool can_be_taken() const;
  virtual void cue(Cue cue);
  /// Where it can be touched in the bar, and while it is held.
  virtual void touch_in_bar();
  virtual void touch_when_held() { mask.reset(); }
  /// Keeps a held part where the child can see all of it.
  virtual void keep_in_view();
  /// How it is drawn, growing from its cell in the bar to its real size.
  Placement drawn() const;
  /// Where its picture fits in the bar.
  virtual Vec2 cell() const { return rules.cell; }

  const Rules rules;

 private:
  Ref<PartSlot> nearest_slot(std::optional<int> kind = {}) const;
  void snap_into(const Ref<PartSlot>& slot, double speed);
  void fly_to_bar(double speed);
  void set_shown(bool shown);

  Ref<PuzzleBoard> board;
  double placed_depth;
};

bool any_part_held(World& world);
/// The part at the top of the bar; empty when the bar is.
Ref<BarPart> top_part(World& world);

}  // namespace wf
