#pragma once

#include <string_view>

#include "hub/labels/numeral.hpp"
#include "hub/map/map_button.hpp"

namespace wf::hub {

/// A picture of "new_menu/icons_event/".
Sprite load_icon(World& world, std::string_view name);

/// A pin on the map, with a picture of the game that it leads to and a coin that says what the game pays.
/// It keeps its size on the screen, dips now and then, and after its game turns over and hands out the coins.
class Label : public MapButton {
 public:
  /// `subject` is the word in the names of its pictures: "cat", "wash".
  Label(std::string_view subject, Colour colour, int reward_coins);

  Sprite spr_pointer;  ///< its small picture at the screen's edge; without one it has no arrow

  bool rewarding() const { return reward_turn.has_value(); }
  void start_reward();
  /// The middle of its picture, where a finger would go.
  Vec2 face() const { return pos - Vec2{0, 90} * scale; }

 protected:
  virtual void on_reward_end() = 0;

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_draw(Canvas& canvas) override;

  /// Its foot, with the dip.
  Vec2 drawn_pos() const;

  bool fades_with_reward = true;
  bool shows_badge = true;

 private:
  void wait_to_dip() { next_dip.start(seconds(random().real(3, 4))); }
  void turn_over();
  void draw_badge(Canvas& canvas) const;

  std::string_view subject;
  int reward_coins;
  Sprite spr_1;  // the part that is not tinted
  Sprite spr_coin;
  Numeral reward{fnt_event_label_reward};
  std::optional<int> reward_turn;  // degrees
  double dip = 0;                  // from 1 down to 0
  Timer next_dip{this, [this] { dip = 1; }};
};

}  // namespace wf::hub
