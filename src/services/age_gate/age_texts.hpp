#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/sprite.hpp"

namespace wf {

class World;

struct AgeTexts {
  std::string_view code;
  std::string_view prompt;
  std::string_view confirm;
  std::string_view link;
  std::string_view year;
  std::string_view ok;
  std::string_view cancel;
};

/// In the current language, or else in English.
const AgeTexts& age_texts(World& world);

/// The year in which someone of that age was born, in figures; four dashes for no age.
OwnedSprite birth_year_sprite(World& world, std::optional<int> age);

}  // namespace wf
