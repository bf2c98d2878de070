/*
 * Runs a label on the map: creation loads its pictures and adds its arrow, and each step then
 * either plays the dip or advances the reward turn. The end step works out the scale anew from the
 * current zoom, and drawing derives foot, width and fade from that state. start_reward switches a
 * label to the turn, and on_reward_end passes control to the subclass when it is over.
 */
#include "hub/labels/label.hpp"

#include <fmt/core.h>

#include "hub/coins/flying_coin.hpp"
#include "hub/labels/colours.hpp"
#include "hub/labels/pointer.hpp"
#include "hub/map/map_space.hpp"

namespace wf::hub {
namespace {

constexpr double label_scale = 0.8;
constexpr double dip_depth = 10;
constexpr double dip_step = 0.15;
constexpr Vec2 badge_place{36, -120};
constexpr double badge_scale = 1.2;
constexpr Colour badge_ink = Colour::packed(1856674);

// The reward, in degrees of the turn.
constexpr int turn_step = 5;
constexpr int pays_after = 90;
constexpr int green_after = 180;
constexpr int over_after = 270;

Sprite standing_on_its_foot(Sprite picture) {
  picture.set_origin({picture.width() / 2, picture.height()});
  return picture;
}

}  // namespace

Sprite load_icon(World& world, std::string_view name) {
  return loadSprite(world, fmt::format("new_menu/icons_event/{}.png", name), name);
}

Label::Label(std::string_view subject, Colour colour, int reward_coins) : subject(subject), reward_coins(reward_coins) {
  col = colour;
}

void Label::on_create() {
  set_sprite(standing_on_its_foot(load_icon(world(), fmt::format("icon_{}_0", subject))));
  spr_1 = standing_on_its_foot(load_icon(world(), fmt::format("icon_{}_1", subject)));
  spr_pointer = load_icon(world(), fmt::format("pointer_next_{}{}", subject == "statue" ? "" : "screen_", subject));
  spr_pointer.set_origin(both(spr_pointer.height() / 2));
  spr_coin = loadSprite("new_menu/icons_event/number_coin.png", "event_label_coin");
  reward.set(world(), reward_coins);
  scale = both(label_scale * menu_zoom_size(world()));
  wait_to_dip();
  add_pointer_to(*this);
}

void Label::start_reward() {
  reward_turn = 0;
  visible = true;
}

void Label::on_step() {
  if (rewarding()) return turn_over();
  if (dip > 0 && !pulsing()) {
    dip = approach(dip, 0, dip_step);
    if (dip == 0) wait_to_dip();
  }
  MapButton::on_step();
}

void Label::on_end_step() {
  scale = both(label_scale * menu_zoom_size(world()) * squeeze());
  set_in_reach(visible);
}

void Label::turn_over() {
  // The turn grows by 5 a step, so it equals 95 in just one step, the 19th, and the coins fly
  // once. pays_after has to stay a multiple of turn_step, or the equality never holds.
  const int turn = *reward_turn += turn_step;
  if (turn == pays_after + turn_step) {
    snd("snd_menu_event_done");
    fly_reward(world(), pos - Vec2{0, 10} * scale);
  }
  if (turn > green_after) {
    col = label_colours::green;
    if (fades_with_reward) alpha = std::abs(std::cos(to_radians(turn)));
  }
  if (turn > over_after) {
    // Cleared before the call, so that on_reward_end finds a label that is no longer rewarding.
    reward_turn.reset();
    alpha = 1;
    on_reward_end();
  }
}

// As dip falls from 1 to 0 the sine goes from 0 up to 1 and back, so the foot is 10 lower at dip
// 0.5 and in place at both ends.
Vec2 Label::drawn_pos() const { return pos + Vec2{0, dip_depth * std::sin(to_radians(180 * dip))}; }

void Label::on_draw(Canvas& canvas) {
  // An empty reward_turn compares less than any number, so a label at rest keeps its full width.
  // Past 90 degrees the sine narrows it to nothing at 180, where the change to green goes unseen,
  // and widens it again towards 270.
  const double width = reward_turn > pays_after ? std::abs(std::sin(to_radians(*reward_turn))) : 1;
  const Vec2 turned = scale * Vec2{width, 1};
  canvas.draw(sprite(), drawn_pos(), {.scale = turned, .tint = col, .alpha = alpha});
  canvas.draw(spr_1, drawn_pos(), {.scale = turned, .alpha = alpha});
  if (shows_badge && !rewarding()) draw_badge(canvas);
}

void Label::draw_badge(Canvas& canvas) const {
  const Vec2 centre = drawn_pos() + badge_place * scale;
  canvas.draw(spr_coin, centre, {.scale = scale * badge_scale, .alpha = alpha});
  reward.draw(canvas, centre - scale * badge_scale, scale.x, {badge_ink, alpha});
}

}  // namespace wf::hub
