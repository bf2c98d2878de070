/*
 * Asks for the sum of two small numbers and runs a callback when the right one of four buttons is
 * tapped. The window builds its locker, close button and answers as separate objects and keeps
 * them in one list, so that they go when it goes. An answer button reports its number back to the
 * window, which closes either way.
 */
#include "services/parental/captcha.hpp"

#include <fmt/core.h>

#include "core/helpers/values.hpp"
#include "core/touch/screen_locker.hpp"
#include "interface/buttons/common_buttons.hpp"
#include "interface/dialogs/contents.hpp"
#include "interface/text/text_sprites.hpp"

namespace wf {
namespace {

constexpr int largest_sum = 10;
constexpr std::size_t answer_count = 4;

constexpr Vec2 task_place{15, -78.33};
constexpr Vec2 first_answer{-225, 120};
constexpr Vec2 answer_step{150, 0};
constexpr int task_size = 84;
constexpr int answer_size = 56;

}  // namespace

void CaptchaAnswer::on_create() {
  btn_auto_align = false;
  set_sprite(loadSprite("menu/spr_btn_small.png", "spr_btn_captcha"));
  label = text_to_sprite(world(), std::to_string(num), answer_size);
  spr = label.get();
}

void Captcha::on_create() {
  track_back_key = true;
  set_sprite(loadSprite("UI/spr_dlg_base.png", "spr_frame_captcha"));
  slate = loadSprite("UI/spr_captcha_greybase.png", "spr_podklad");
  // Has to be set before the answers are made, as they copy it.
  scale = dialog_stage(world()).scale;

  const Callback close{this, &Captcha::destroy};
  const auto locker = create<obj_screen_locker>({}, 0, close);
  locker->depth = depth + 1;
  parts = {locker, add_close_button(*this, close)};

  num1 = random().whole(0, largest_sum);
  // The range is what the first number leaves of 10: after 7 it ends at 3, so the sum stays within
  // 10.
  num2 = random().whole(0, largest_sum - num1);
  task = text_to_sprite(world(), fmt::format("{} + {} = ?", num1, num2), task_size);
  offer_answers();
}

void Captcha::offer_answers() {
  // The sum goes in first, so it is sure to be offered; the shuffle below then hides its place.
  std::vector<int> answers{sum()};
  while (answers.size() < answer_count) answers.push_back(*irandom_ex(random(), largest_sum, answers));
  random().shuffle(answers);

  Vec2 place = first_answer;
  for (const int answer : answers) {
    const Callback choose{this, [this, answer] { check(answer); }};
    const auto button = create<CaptchaAnswer>(placement().to_room(place), depth - 1, answer, choose);
    button->scale = scale;
    parts.emplace_back(button);
    place += answer_step;
  }
}

void Captcha::check(int answer) {
  destroy();
  // The numbers and the callback are still read after destroy(), so the object has to outlast that
  // call.
  if (answer == sum()) on_solved();
}

void Captcha::on_destroy() {
  for (const auto& part : parts) part.destroy();
}

void Captcha::on_draw(Canvas& canvas) {
  draw_self(canvas);
  const Vec2 place = placement().to_room(task_place);
  canvas.draw(slate, place, {.scale = scale});
  canvas.draw(task.get(), place, {.scale = scale, .tint = label_colour});
}

Ref<Captcha> captcha(World& world, Callback on_solved, double depth) {
  return world.create<Captcha>(world.camera.centre(), depth, std::move(on_solved));
}

}  // namespace wf
