#pragma once

#include <concepts>
#include <utility>

#include "core/hints/scripted_hand.hpp"
#include "core/touch/touchable.hpp"
#include "games/common/guided.hpp"

namespace wf {

/// The hand of a first run that does what it shows: a frame after it appears it takes hold of `id_item` where the hand
/// is, carries it along its way and lets go at the end, so that the thing goes where a finger would have taken it. A
/// finger, or the game, may send the hand away before that: the thing is dropped.
///
/// By default it carries the thing through `Guided`; a kind of hand says when it lets go, what may not be taken, and
/// what becomes of a thing that is dropped:
///
///     class obj_crate_hand final : public CarryingHand<obj_crate> {
///      public:
///       obj_crate_hand() : CarryingHand(LetGo::on_opening) {}
///
///      private:
///       void drop(obj_crate& crate) override { crate.put_back(); }
///     };
template <std::derived_from<mtObj> Thing>
requires std::derived_from<Thing, Guided>
class CarryingHand : public obj_hand_tr {
 public:
  Ref<Thing> id_item;  ///< what it carries
  bool help = false;   ///< it carries `id_item`

 protected:
  enum class LetGo {
    on_opening,  ///< as the hand opens at the end of its way
    on_leaving,  ///< only once the hand has gone, still over the end of its way
  };

  explicit CarryingHand(LetGo let_go_on) : let_go_on(let_go_on) {}

  /// Whether it may take hold of the thing now.
  virtual bool can_take(const Thing& /*thing*/) const { return true; }
  /// Takes hold of the thing where the hand is.
  virtual void take(Thing& thing, Vec2 at) {
    thing.mt_mouse = at;
    thing.visible = true;
    thing.guide_begin();
  }
  /// Whether the thing is still in the hand, which moves it.
  virtual bool holds(const Thing& thing) const { return thing.guided(); }
  /// Lets go at the end of its way.
  virtual void let_go(Thing& thing) { thing.guide_end(); }
  /// The hand is sent away before it let go.
  virtual void drop(Thing& thing) = 0;

  void on_create() override {
    obj_hand_tr::on_create();
    until_hold.start(1);
  }
  void on_begin_step() override {
    if (holding()) id_item->mt_mouse = pos;
  }
  void on_step() override {
    obj_hand_tr::on_step();
    if (let_go_on == LetGo::on_opening && path_done && holding() && !std::exchange(released, true)) {
      let_go(*id_item);
    }
  }
  void on_destroy() override {
    obj_hand_tr::on_destroy();
    if (!holding() || released) return;
    if (let_go_on == LetGo::on_leaving && path_done) return let_go(*id_item);
    drop(*id_item);
  }

 private:
  void take_hold() {
    if (!help || !id_item || !can_take(*id_item)) return;
    held = true;
    take(*id_item, pos);
  }
  bool holding() const { return held && id_item && holds(*id_item); }

  const LetGo let_go_on;
  bool held = false;      ///< it has taken hold
  bool released = false;  ///< it has let go
  Timer until_hold{this, &CarryingHand::take_hold};
};

}  // namespace wf
