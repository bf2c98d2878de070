/*
 * Feeds input to the skeleton loader and, if it loads, exercises drawing bounds, polygons, bones
 * and collision masks on the result. The folder, host and graphics are built once and shared by
 * all runs, while input.json is rewritten for each.
 */
#include "engine/graphics/graphics.hpp"
#include "fuzz/fuzz.hpp"
#include "platform/headless/headless_platform.hpp"

namespace wf {
namespace {

constexpr PixelSize page_size{64, 16};

/// An asset folder with one half-transparent page, "page.png".
struct Stage {
  Stage() {
    assets.durable = false;
    Image page{page_size};
    page.pixels.assign(std::size_t{Image::channels} * page_size.width * page_size.height, 128);
    fuzz::insist(static_cast<bool>(assets.write("page.png", encode_png(page))));
  }

  // Must stay declared before assets, which is initialised from its path.
  TemporaryFolder folder;
  WritableFolder assets{folder.path()};
};

void pose(Figure& figure) {
  const Placement turned{{100, 50}, {-1, 2}, 30};
  figure.box(turned);
  figure.polygons(turned);
  for (const std::string_view bone : figure.bones()) figure.bone(bone, turned);
}

}  // namespace
}  // namespace wf

/// The input is loaded as a skeleton, and posed and measured in each of its animations.
void wf::fuzz::try_input(std::string_view bytes) {
  // Comes before the host, which needs the folder's path.
  static Stage stage;
  static HeadlessPlatform host({.assets = stage.folder.path()});
  static Graphics graphics(host.platform(), Rendering::never);

  insist(static_cast<bool>(stage.assets.write("input.json", bytes)));
  const OwnedSprite skeleton = graphics.load_skeleton("input.json");
  if (!skeleton) return;
  Figure figure(skeleton.get());
  for (const std::string_view animation : figure.animations()) {
    figure.play(animation);
    // With 50 frames these shares give frames 0, 20 and 49.5, all short of the end.
    for (const double share : {0.0, 0.4, 0.99}) {
      figure.frame = share * figure.frame_count();
      pose(figure);
      figure.advance(30);
    }
    // Set after posing, so the first animation runs in the starting skin and later ones after this
    // call.
    figure.set_skin("short");
  }
  const Shape shape{Mask::of(figure)};
  shape.contains({20, 0});
  shape.overlaps(Shape{Mask::of(skeleton.get())});
}
