#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/pictures/file_sheet.hpp"

namespace wf {

/// Keeps the pictures' memory small. The whole town does not fit the budget, but what has been in view lately does.
class Housekeeper {
 public:
  /// With no renderer there is nothing to keep. `watched` says that every frame is turned into pixels.
  Housekeeper(gl::Renderer* renderer, bool watched);

  /// Takes on a sheet that has just been loaded, while its pixels are at hand. `dense` frames use the 2x pictures.
  void adopt(const std::shared_ptr<FileSheet>& sheet, Image image, bool dense);
  void next_frame(bool dense);

 private:
  void tidy_sheets(bool dense);
  void tidy_heap();

  gl::Renderer* renderer_;
  bool watched_;
  std::vector<std::weak_ptr<FileSheet>> sheets_;
  int frames_since_tidying_ = 0;
  int frames_until_calm_ = 0;
  std::int64_t noted_bytes_ = 0;
};

}  // namespace wf
