#pragma once

#include "engine/graphics/pictures/sprite_data.hpp"

namespace wf {

/// Calls `visit(picture, transform, piece)` for each piece that is still there, from the back. The transform leads from
/// the picture's pixels to where `root` stands.
template <class Visit>
void visit_pieces(const Posture& posture, const Transform& root, Visit visit) {
  for (const Posture::Piece& piece : posture.pieces) {
    if (piece.picture) {
      visit(*piece.picture, root * piece.transform, piece);
    } else if (const auto guest = piece.guest.data()) {
      visit(guest->frames.front(), (root * piece.transform).about(guest->origin), piece);
    }
  }
}

/// The box around all the ink of a posture.
inline std::optional<Rect> box_of_pieces(const Posture& posture, const Transform& root) {
  std::optional<Rect> all;
  visit_pieces(posture, root, [&](const Picture& picture, const Transform& transform, const Posture::Piece&) {
    if (!picture.ink) return;
    const Rect box = transform(*picture.ink);
    all = box.joined(all.value_or(box));
  });
  return all;
}

}  // namespace wf
