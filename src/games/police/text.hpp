#pragma once

#include <optional>
#include <string>

#include "engine/world/world.hpp"

namespace wf::police {

/// A short text of the race drawn with an outline around it, as the level number on the progress bar is. Its letters
/// are set in type again only when the text or the size changes.
class OutlinedText {
 public:
  void set(World& world, std::string text, double size);
  /// Centred on the point; `border` outline copies of increasing reach go round it, fainter further out.
  void draw(Canvas& canvas, Vec2 centre, int border, Colour colour, Colour outline, double alpha = 1) const;
  /// The copies that an outline of that width needs, each at one of the eight points around the text.
  static int outline_copies(int border) { return 8 * std::max(border, 0); }

 private:
  std::string text_;
  double size_ = 0;
  OwnedSprite letters_;
};

}  // namespace wf::police
