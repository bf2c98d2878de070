/*
 * Gives a test a content folder of its own, a way to bake it and the means to look at the result.
 * A test writes art with put or draw, calls run or bake_soundly, then loads what was baked with
 * picture or skeleton.
 */
#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/output/pose.hpp"
#include "bake/pipeline/bakery.hpp"
#include "bake/pipeline/files.hpp"
#include "bake/view/baked.hpp"

namespace wf::bake {

constexpr std::uint32_t clear = 0, sun = 0xFFFFC629, teal = 0xFF35C4B5, tomato = 0xFFF4573F, plum = 0xFFA579E0;

/// A content folder of its own, holding the house style, and the tree that is baked from it.
class Studio : public testing::Test {
 protected:
  Studio() { clear_content(); }
  ~Studio() override { std::filesystem::remove_all(folder); }

  // Leaves assets alone, so a later run meets the output of the earlier ones.
  void clear_content() const {
    std::filesystem::remove_all(content);
    put("house.css", read_file(WHEELFORD_HOUSE_STYLE).value());
  }
  void put(const Path& art_file, const std::string& text) const { write_file(content / "art" / art_file, text); }
  void draw(const Path& art_file, const std::string& body) const {
    put(art_file, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)" + body + "</svg>");
  }

  BakeReport run(const std::string& version = "1") const { return bake({content, assets, source_kinds(), version}); }
  // A failed ASSERT_THAT returns from this helper only; the calling test goes on.
  void bake_soundly() const { ASSERT_THAT(run().errors, testing::IsEmpty()); }

  Picture picture(const Path& asset) const { return load_picture(assets / asset); }
  Skeleton skeleton(const Path& asset) const { return load_skeleton(assets / asset); }

  // folder must stay first, as the other two are built from it. The process id keeps apart test
  // processes that run side by side.
  const Path folder = Path(testing::TempDir()) / ("wheelford-studio-" + std::to_string(getpid()));
  const Path content = folder / "content";
  const Path assets = folder / "assets";
};

/// The colour at a point given from the picture's origin.
inline std::uint32_t colour_at(const Picture& picture, Point point) {
  // The point may be negative, so a one-by-one frame is cut there and its single pixel read.
  return picture.reframed(Box::at(point.x, point.y, 1, 1)).image.at(0, 0);
}

inline std::uint32_t colour_at(const Pose& pose, Point point) { return colour_at(pose.render(pose.bounds()), point); }

inline std::array<double, 4> sides(const Box& box) { return {box.left, box.top, box.right, box.bottom}; }

}  // namespace wf::bake
