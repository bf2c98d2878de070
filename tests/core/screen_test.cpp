/*
 * Checks how the view is fitted to a window and how objects are placed within it. The window's
 * size or the banner's is set first, then the function that derives the view or the banner's
 * extent is run, and only then are positions compared.
 */
#include "support/bare_rooms.hpp"

namespace wf {
namespace {

TEST(Screen, FitsEveryWindowWithoutStretching) {
  struct Case {
    PixelSize window;
    Vec2 corner;
    Vec2 picture;
  };
  // The view is at least 1024 by 575 units and grows along one side to match the window, up to
  // 1440 wide or 800 high. At 900 by 300 it is 1440 wide, so the picture takes 300 * 1440 / 575 =
  // 751.304 pixels. An upright window is fitted as if turned on its side.
  const Case cases[] = {
      {{960, 540}, {0, -0.5}, {960, 540}},
      {{800, 400}, {-63, 0}, {800, 400}},
      {{900, 300}, {-208, 0}, {751.304, 300}},
      {{800, 600}, {0, -96.5}, {800, 600}},
      {{500, 500}, {0, -112.5}, {500, 390.625}},
      {{400, 800}, {-63, 0}, {800, 400}},
      {{0, 0}, {-63, 0}, {800, 400}},  // the last fit stays
  };
  Driver game;
  for (const Case& fit : cases) {
    game.device().size = fit.window;
    setup_view(game.world());
    const auto& screen = game.world().state<Screen>();
    EXPECT_LT(distance(game.world().camera.top_left(), fit.corner), 0.001) << fit.window;
    EXPECT_LT(distance(game.world().camera.centre(), ref_centre), 0.001) << fit.window;
    EXPECT_LT(distance({screen.display_w, screen.display_h}, fit.picture), 0.001) << fit.window;
  }
}

TEST(Screen, ThingsKeepToTheEdgesAndToolsClearOfTheBanner) {
  BareGame game(bare_room, {.size = {1150, 575}});
  World& world = game.world();
  const auto tool = world.create<obj_empty>({}, 0, world.graphics().builtin("spr_gear"));
  // This window shows 1150 units, 63 more on each side than 1024. Things move outwards by that
  // much, and the exact middle, 512, goes left.
  for (const auto& [x, aligned] : {std::pair{100, 37}, {900, 963}, {512, 449}}) {
    tool->pos.x = x;
    tool->align_ui();
    EXPECT_DOUBLE_EQ(tool->pos.x, aligned);
  }

  world.state<BannerArea>().pixels = {320, 50};
  fit_banner_extent(world);
  const auto limited = [&](Vec2 from, BannerCorner corner) {
    tool->pos = from;
    tool->screen_limitations(corner);
    return tool->pos;
  };
  // The tool stays 48 from the edges: -63 + 48 = -15 across. The banner adds its 50 and 5 more, so
  // 48 + 55 = 103 down. At x = 600 the tool is clear of the banner.
  EXPECT_EQ(limited({-500, -500}, BannerCorner::top_left), (Vec2{-15, 103}));
  EXPECT_EQ(limited({2000, 2000}, BannerCorner::bottom_right), (Vec2{1039, 472}));
  EXPECT_EQ(limited({600, -500}, BannerCorner::top_left), (Vec2{600, 48}));
  world.state<Switches>().ad = false;
  EXPECT_EQ(limited({-500, -500}, BannerCorner::top_left), (Vec2{-15, 48}));
}

}  // namespace
}  // namespace wf
