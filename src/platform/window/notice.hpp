#pragma once

#include "platform/text/text_renderer.hpp"

namespace wf {

/// White words on a dark rounded plate, drawn straight into the window over whatever the game shows.
/// It leaves the game's GL state as it found it.
class Notice {
 public:
  explicit Notice(const TextPicture& words);
  Notice(const Notice&) = delete;
  Notice& operator=(const Notice&) = delete;
  ~Notice();

  /// `height` is that of its centre, from 0 at the bottom of the window to 1 at the top. `alone` hides the game.
  void draw(PixelSize window, double height, double alpha, bool alone = false) const;

 private:
  PixelSize size_;
  unsigned texture_ = 0;
  unsigned program_ = 0;
  unsigned no_vertices_ = 0;
};

}  // namespace wf
