#include "engine/graphics/pictures/housekeeper.hpp"

#include <cstdlib>
#include <utility>

#include "engine/graphics/gl/renderer.hpp"
#include "platform/device/memory.hpp"

namespace wf {
namespace {

// Beyond these, only textures that are in use are kept.
constexpr std::int64_t plain_budget = 14 << 20;
constexpr std::int64_t dense_budget = 4 * plain_budget;
constexpr std::size_t large_picture = 3 << 20;
constexpr int tidying_interval = 10;  // frames

constexpr std::int64_t notable_bytes = 1 << 20;
constexpr int calm_frames = 4;  ///< outlasts the gap between two rooms
/// Once a picture is on the card, what it was unpacked into is wanted no more, unless more pictures follow at once.
constexpr int calm_frames_after_growth = 1;

}  // namespace

Housekeeper::Housekeeper(gl::Renderer* renderer, bool watched) : renderer_(renderer), watched_(watched) {
  if (watched) hold_on_to_free_memory();
}

void Housekeeper::adopt(const std::shared_ptr<FileSheet>& sheet, Image image, bool dense) {
  if (!renderer_) return;
  sheets_.push_back(sheet);
  // Most of what a room loads gets drawn, and this saves unpacking it twice. Of the largest pictures few are in view.
  const bool affordable = image.pixels.size() < large_picture && renderer_->texture_bytes() < plain_budget;
  if (watched_ && !dense && affordable) sheet->upload(*renderer_, std::move(image));
}

void Housekeeper::next_frame(bool dense) {
  if (!renderer_) return;
  if (++frames_since_tidying_ >= tidying_interval) tidy_sheets(dense);
  if (watched_) tidy_heap();
}

void Housekeeper::tidy_sheets(bool dense) {
  frames_since_tidying_ = 0;
  std::erase_if(sheets_, [](const auto& sheet) { return sheet.expired(); });
  const std::int64_t budget = dense ? dense_budget : plain_budget;
  for (const auto& sheet : sheets_) sheet.lock()->tidy(renderer_->texture_bytes() > budget);
}

/// Large textures that come and go leave holes. Once they have stopped, the holes are given back.
void Housekeeper::tidy_heap() {
  const std::int64_t bytes = renderer_->texture_bytes();
  if (std::abs(bytes - noted_bytes_) >= notable_bytes) {
    frames_until_calm_ = bytes > noted_bytes_ ? calm_frames_after_growth : calm_frames;
    noted_bytes_ = bytes;
  } else if (frames_until_calm_ > 0 && --frames_until_calm_ == 0) {
    return_free_memory();
  }
}

}  // namespace wf
