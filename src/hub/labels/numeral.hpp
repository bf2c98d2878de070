#pragma once

#include <optional>

#include "engine/world/world.hpp"

namespace wf::hub {

struct NumberFont {
  double size;
  double max_width;  ///< a longer number shrinks to fit
};

inline constexpr NumberFont fnt_event_label_reward{24, 24};
inline constexpr NumberFont fnt_event_label_price{26, 30};
inline constexpr NumberFont fnt_coin_indicator{40, 90};
inline constexpr NumberFont fnt_locker_price{44, 60};

/// A price or a count of coins, set in type again only when it changes.
class Numeral {
 public:
  explicit Numeral(NumberFont font) : font_(font) {}

  void set(World& world, int value);
  void draw(Canvas& canvas, Vec2 centre, double scale, const Paint& paint = {}) const;

 private:
  NumberFont font_;
  std::optional<int> value_;
  OwnedSprite digits_;
  Rect ink_;
};

}  // namespace wf::hub
