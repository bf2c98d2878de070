/*
 * Hands out shared text sprites from a cache that holds one language at a time. get() compares the
 * saved language with the cache's, empties the cache if they differ, and has render() make
 * whatever entry is lacking. The cache owns the sprites, and callers receive only handles.
 */
#include "interface/text/shared_texts.hpp"

#include "core/saves/saves.hpp"
#include "engine/world/world.hpp"
#include "interface/text/text_sprites.hpp"
#include "interface/text/text_table.hpp"

namespace wf {
namespace {

OwnedSprite render(World& world, SharedText text) {
  const auto words = [&](std::string_view key) { return loc_text(world, key); };
  // Keeps the given size and wraps at the width, however tall the result becomes.
  const auto wrapped = [&](std::string_view value, int size, double width) {
    return text_to_sprite(world, value, size, Lettering::ordinary, width);
  };
  // Takes the size as the largest to try and shrinks the text towards the box: 26 may become 24,
  // 22 and so on.
  const auto fitted = [&](std::string_view value, int size, Vec2 box) {
    return kav_resize(world, size, value, Lettering::ordinary, box.x, box.y);
  };

  // clang-format off
  switch (text) {
    using enum SharedText;
    case other_games:             return fitted(words("other_games"), 22, {150, 100});
    case rate_us:                 return fitted(words("rate_us"), 26, {200, 100});
    // The two lines are looked up separately, so either one can fall back to English by itself.
    case like_game_rate_it:       return fitted(words("like_game") + '\n' + words("rate_it"), 32, {1000, 120});
    case ok:                      return wrapped(words("ok"), 36, 250);
    case no_internet:             return wrapped(words("no_internet"), 30, 400);
    case no_internet_wide:        return wrapped(words("no_internet"), 32, 800);
    case leave_feedback:          return wrapped(words("leave_feedback"), 26, 400);
    case yes:                     return wrapped(words("yes"), 28, 400);
    case no:                      return wrapped(words("no"), 28, 400);
    case exit:                    return wrapped(words("exit"), 42, 500);
    // These last three are written out here instead of looked up, so their words are the same in
    // each language.
    case retry_download:          return fitted("retry download", 26, {200, 72});
    case start_en_language:       return fitted("start en language", 26, {200, 72});
    case select_another_language: return fitted("select another language", 26, {200, 72});
  }
  // clang-format on
  return {};
}

}  // namespace

Sprite SharedTexts::get(SharedText text) {
  if (const std::string& current = world_.state<Saves>().current_mod; current != language_) {
    language_ = current;
    rendered_.clear();
  }
  // For a new key operator[] inserts an empty entry, and the reference lets the next line fill it
  // in place.
  OwnedSprite& sprite = rendered_[text];
  if (!sprite) sprite = render(world_, text);
  return sprite.get();
}

Sprite spr_text(World& world, SharedText text) { return world.state<SharedTexts>().get(text); }

}  // namespace wf
