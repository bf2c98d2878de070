#pragma once

#include <map>
#include <string>

#include "engine/graphics/sprite.hpp"

namespace wf {

class World;

enum class SharedText {
  other_games,
  rate_us,
  ok,
  no_internet,
  leave_feedback,
  like_game_rate_it,
  yes,
  no,
  exit,
  retry_download,
  start_en_language,
  select_another_language,
  no_internet_wide,
};

/// The text sprites that dialogs and buttons share. Each is rendered when it is first asked for, and again once the
/// language has changed; a handle taken before that change turns empty.
class SharedTexts {
 public:
  explicit SharedTexts(World& world) : world_(world) {}

  Sprite get(SharedText text);

 private:
  World& world_;
  std::string language_;
  std::map<SharedText, OwnedSprite> rendered_;
};

/// From the run's one set: `spr = spr_text(world(), SharedText::rate_us);`
Sprite spr_text(World& world, SharedText text);

}  // namespace wf
