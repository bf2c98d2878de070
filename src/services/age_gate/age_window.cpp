/*
 * Shows the page on which a grown-up picks a birth year and confirms it. A press on the year field
 * opens the `YearWheel`, which hands the accepted age back through `take_age`. `confirm` then
 * passes it to the ad service, reports it and goes to the main menu. The sound is paused from
 * creation until that moment.
 */
#include "services/age_gate/age_window.hpp"

#include "interface/text/text_sprites.hpp"
#include "platform/services/outside_services.hpp"
#include "services/age_gate/age_texts.hpp"
#include "services/age_gate/year_wheel.hpp"
#include "services/analytics/events.hpp"
#include "services/parental/links.hpp"

namespace wf {
namespace {

constexpr int text_size = 30;
constexpr Vec2 prompt_place{0, -180};
constexpr double prompt_ceiling = -232;  // a longer prompt moves down, to stay on the panel
constexpr Vec2 prompt_box{800, 150};
constexpr Vec2 year_field{300, 200};
constexpr Vec2 confirm_place{0, 140};
constexpr double blink_per_frame = 0.2;

constexpr int link_size = 20;
constexpr double link_margin = 20;
constexpr Colour link_colour = Colour::packed(16762734);

}  // namespace

void ConfirmYearButton::on_create() {
  btn_auto_align = false;
  set_sprite(builtin("spr_age_button"));
  text = text_to_sprite(world(), age_texts(world()).confirm, text_size);
  spr = text.get();
  col = colours::black;
}

void PrivacyLink::on_create() {
  text = text_to_sprite(world(), age_texts(world()).link, link_size, Lettering::link);
  set_sprite(text.get());
  tint = link_colour;
  // Adding the origin's x puts the label's left edge, not its origin, at the margin. This replaces
  // the empty position given by `AgeWindow`.
  pos = view().top_left() + Vec2{link_margin + sprite().origin().x, link_margin};
}

void PrivacyLink::on_press() { scr_privacy(world()); }

void AgeWindow::on_create() {
  world().mixer().pause_all();
  send_event(world(), "ads_counter", "age_gate", "age_request");
  set_sprite(builtin("spr_age_white_mask"));
  text_str = kav_resize(world(), text_size, age_texts(world()).prompt, Lettering::ordinary, prompt_box.x, prompt_box.y);
  year_text = birth_year_sprite(world(), age);
  create<ConfirmYearButton>(pos + confirm_place, depth - 1, Callback{this, &AgeWindow::confirm});
  create<PrivacyLink>({}, depth - 1);
}

void AgeWindow::on_press() {
  if (Rect::around(pos, year_field).contains(mt_mouse)) open_wheel();
}

void AgeWindow::open_wheel() {
  // The field and the confirm button can both ask for a wheel, but only one may exist at a time.
  if (world().exists<YearWheel>()) return;
  create<YearWheel>(pos, depth - 2, age, Handler<int>{this, &AgeWindow::take_age});
}

void AgeWindow::take_age(int years) {
  age = years;
  year_text = birth_year_sprite(world(), age);
}

void AgeWindow::confirm() {
  // Without an age the button leads to the wheel instead, so the lines below can read `age`
  // freely.
  if (!age) return open_wheel();
  world().platform().services.ads.set_user_age(*age);
  send_event(world(), "ads_counter", "age_gate", "age_input", *age);
  send_event(world(), "ads_counter", "age_gate", "adult", *age > AdService::oldest_child);
  world().mixer().resume_all();
  world().change_room(rm_main_menu);
}

void AgeWindow::on_step() { blink_c += blink_per_frame; }

void AgeWindow::on_draw(Canvas& canvas) {
  draw_self(canvas);
  for (const double y : {-51.0, 50.0}) canvas.line(pos + Vec2{-80, y}, pos + Vec2{78, y}, {colours::black}, 5);
  // Until an age is chosen the mark pulses between clear and solid, once in about 31 frames (2π /
  // 0.2); afterwards it stays solid.
  canvas.draw(builtin("spr_age_select"), pos, {.alpha = age ? 1 : 0.5 + 0.5 * std::sin(blink_c)});
  // The sprite's top lies at y less its origin's y. With an origin 75 down, y becomes -232 + 75 =
  // -157 and the top stands on the ceiling; with 40 the sum is -192, so the usual -180 holds.
  const double prompt_y = std::max(prompt_place.y, prompt_ceiling + text_str.get().origin().y);
  canvas.draw(text_str.get(), pos + Vec2{prompt_place.x, prompt_y}, {.tint = colours::black});
  canvas.draw(year_text.get(), pos, {.tint = colours::black});
}

}  // namespace wf
