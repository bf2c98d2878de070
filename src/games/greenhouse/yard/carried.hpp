#pragma once

#include "games/greenhouse/yard/toy.hpp"

namespace wf::greenhouse {

/// What sets one kind of carried item apart.
struct ItemStyle {
  std::string_view art;
  double bounce = 0.5;  ///< how high it bounces, and so how long it takes to land
  std::string_view skin;
  std::string_view press_snd = "gh_objects_pick";
  std::string_view tap_snd;
  std::string_view bounce_snd;
};

/// A toy that the child can carry about. Let go, it is offered to the toys under it, and falls if none takes it.
class obj_interactive_drag : public obj_interactive {
 public:
  /// Falls straight down, until it stands in front of all that it overlaps and clear of every fixed toy.
  virtual void process_falling();
  /// It has come to rest: saves its place, and can be touched again.
  void on_end_save();
  /// As if its finger had lifted.
  void slip_from_hand();
  void make_way() override;

  // While another toy has it, it cannot be touched, cleared away or given anything.

  void hand_over();
  /// The same, unseen: the taker's own animation shows it.
  void vanish();
  /// Its taker is done with it.
  void set_free();
  /// Glides back to where the child picked it up.
  void fly_home();
  /// The same, from where its taker lets it reappear.
  void fly_home_from(Vec2 place);
  /// The same, fading in.
  void fade_home();
  bool occupied() const { return taken; }

  /// A picture of it as it looks now, standing on its origin.
  OwnedSprite snapshot() const;

 protected:
  explicit obj_interactive_drag(const ItemStyle& style) : obj_interactive(style.art, style.tap_snd), style(style) {}

  void on_create() override;
  void on_press() override;
  void on_release() override;
  void on_step() override;
  void on_room_end() override;
  void on_draw(Canvas& canvas) override;

  /// Whether it has a shadow, when it is in nobody's hands.
  virtual bool on_the_ground() const { return true; }
  /// Offers it to the toys under it, and lets it fall if none takes it.
  void drop();
  /// Falls to that height, and then comes to rest.
  void bounce_to(double y, Callback on_contact = {});
  /// Moves there smoothly, and then comes to rest.
  void glide_to(Vec2 place, double duration);

  const ItemStyle style;

 private:
  bool check_interaction();
  void on_bounce();
  void leave_hand();
  void stop_moving();
  void draw_shadow(Canvas& canvas) const;

  bool taken = false;
  Ref<obj_tweener> tween_instance;
  std::optional<double> landing_y;  // while it falls
};

/// An item that fits into a collector.
class obj_item : public obj_interactive_drag {
 public:
  static constexpr int no_slot = -1;
  int item_index = no_slot;

  void restore(const Record& record) override;

 protected:
  using obj_interactive_drag::obj_interactive_drag;
};

}  // namespace wf::greenhouse
