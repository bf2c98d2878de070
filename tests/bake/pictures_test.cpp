/*
 * Feeds small SVG sheets to the studio and checks single pixels, crop boxes and metadata of the
 * pictures that come out. A test draws its sheets, bakes them and only then reads the results from
 * the assets folder. The loops draw over the same sheet for each case, so every look has to follow
 * its own bake. The last test uses no sheet: it encodes images made in memory and loads them back,
 * to see what the packing may change.
 */
#include "bake/image/canvas.hpp"
#include "bake/studio.hpp"

namespace wf::bake {
namespace {

using testing::ElementsAre;
using Pictures = Studio;

TEST_F(Pictures, TheHouseStylePaintsAsPromised) {
  // Colours are written as alpha, red, green, blue, with a byte for each.
  constexpr std::uint32_t light = 0xFFFFE27A, shade = 0xFFF09A12, line = 0xFF9A5A0C;
  // The square's edges lie at 10 and 90, so a point at 8 or 5 can only be coloured by the line
  // around it.
  const auto square = [](const std::string& attributes) {
    return "<rect x='10' y='10' width='80' height='80' " + attributes + "/>";
  };
  draw("kit/k.svg", "<clipPath id='c'><rect width='50' height='100'/></clipPath>" +
                        square("id='half' class='sun' clip-path='url(#c)'") + square("id='block' class='sun form'"));
  // The block drawn at half its size, from 30 to 70: its line is as thin as it is shrunk, unless the use says how wide
  // it is to be.
  const std::string half_size = "<use href='kit/k.svg#block' transform='translate(25 25) scale(.5)'";
  // This clip shares its name with the kit's, but leaves just one unit clear. If the used half
  // took the page's clip for its own, the point at (40, 50) would be empty instead of sun.
  const std::string other_clip = "<clipPath id='c'><rect width='1' height='1'/></clipPath>";
  const struct {
    std::string body;
    Point at;
    // With nested recolouring the inner change comes first: sun turns to teal, which the outer
    // group turns to plum.
    std::uint32_t colour;
  } cases[] = {
      {square("class='sun'"), {8, 50}, line},
      {square("class='sun' fill='teal-base'"), {50, 50}, teal},
      {square("class='sun' stroke-width='12'"), {5, 50}, line},
      {"<g class='thin'>" + square("class='sun'") + "</g>", {8, 50}, clear},
      {"<g class='bare'>" + square("class='sun'") + "</g>", {10, 50}, sun},
      {square("class='ink-sun'"), {50, 50}, clear},
      {square("class='sun form'"), {50, 50}, sun},
      {square("class='sun form'"), {84, 84}, shade},
      {square("class='sun form'"), {30, 21}, light},
      {square("class='sun form' transform='rotate(180 50 50)'"), {84, 84}, shade},
      {"<g class='sun form'><circle cx='35' cy='50' r='30'/><path d='M50 20v60h40V20z'/></g>", {50, 50}, sun},
      {"<path class='sun tube' stroke-width='20' d='M0 50H100'/>", {50, 62}, line},
      {other_clip + "<use href='kit/k.svg#half'/>", {40, 50}, sun},
      {other_clip + "<use href='kit/k.svg#half'/>", {60, 50}, clear},
      {half_size + "/>", {27, 50}, clear},
      {half_size + " stroke-width='16'/>", {27, 50}, line},
      {"<g data-recolour='teal:plum'><use href='/kit/k.svg#half' data-recolour='sun:teal'/></g>", {40, 50}, plum},
      {"<circle class='tomato' cx='10' cy='10' r='8' data-repeat='3 30 20'/>", {70, 50}, tomato},
  };
  for (const auto& [body, at, colour] : cases) {
    draw("page.svg", body);
    bake_soundly();
    // The cases count from the page's corner, the picture from the page's middle, so (8, 50) is
    // looked up at (-42, 0).
    EXPECT_EQ(colour_at(picture("page.png"), at - Point{50, 50}), colour) << body << " at " << at.x << ", " << at.y;
  }
}

TEST_F(Pictures, ExportsAreCroppedTightAroundAnyShape) {
  // Boxes are left, top, right, bottom. They must follow the curve and not its control points: the
  // quadratic with a control at -80 rises only to -40, the cubic with two of them to -60. In the
  // last case the origin moves with the shape, so the turn shows in the box and the shift does
  // not.
  const std::pair<std::string, std::array<double, 4>> cases[] = {
      {"d='M0 0a50 30 0 0 1 100 0z'", {0, -30, 100, 0}},
      {"d='M0 0A50 50 0 1 0 50-50z'", {0, -50, 100, 50}},
      {"d='M0 0q20-80 40 0t40 0z'", {0, -40, 80, 40}},
      {"d='M0 0c0-80 40-80 40 0s40 80 40 0z'", {0, -60, 80, 60}},
      {"d='M0 0h40v20H0z' data-scale='2'", {0, 0, 80, 40}},
      {"d='M0 0h40v20H0z' transform='translate(500 9) rotate(90)'", {-20, 0, 0, 40}},
  };
  for (const auto& [attributes, box] : cases) {
    draw("sheet.svg", "<path data-export='shape.png' data-origin='0 0' " + attributes + "/>");
    bake_soundly();
    EXPECT_THAT(sides(picture("shape.png").box()), testing::Pointwise(testing::DoubleNear(1), box)) << attributes;
  }
}

TEST_F(Pictures, StripsAndCutsKeepTheirPiecesInOrder) {
  // Both frames share the box around the two pieces, 20 by 20, so neither piece shifts within its
  // frame and the strip is 40 wide. The ground's 200 units are cut into two pictures of 100,
  // numbered from 1.
  draw("sheet.svg", R"(
    <g data-export="strip.png" data-frames="" data-fps="15" data-origin="0 0">
      <rect class="sun-base" width="10" height="10"/><rect class="teal-base" x="10" width="10" height="20"/>
    </g>
    <g data-export="ground_{}.png" data-cut="2" data-first="1" data-box="0 0 200 10">
      <rect class="sun-base" width="120" height="10"/><rect class="teal-base" x="120" width="80" height="10"/>
    </g>)");
  bake_soundly();
  EXPECT_EQ(read_file(assets / "strip.meta"), "{\"frames\":2,\"origin\":[0,0],\"fps\":15}\n");
  const Image strip = load_png(assets / "strip.png");
  ASSERT_EQ(std::pair(strip.width, strip.height), std::pair(40, 20));
  EXPECT_THAT((std::array{strip.at(5, 5), strip.at(15, 5), strip.at(25, 5), strip.at(35, 5)}),
              ElementsAre(sun, clear, clear, teal));
  // The colours meet at 120 in the whole ground, which is 20 in the second picture.
  const Image second = load_png(assets / "ground_2.png");
  EXPECT_THAT((std::array{second.at(19, 5), second.at(20, 5)}), ElementsAre(sun, teal));
}

// A haze moves each pixel's colour towards its own, in proportion to how much the pixel covers, so that the picture
// lies paler where it is drawn and stays as clear as it was.
TEST_F(Pictures, AHazeVeilsOnlyWhatThePictureCovers) {
  draw("sheet.svg", R"(
    <g data-export="pale.png" data-box="0 0 30 10" data-haze="#FFFFFF 0.25">
      <rect fill="#000000" width="10" height="10"/><rect fill="#804020" opacity=".5" x="10" width="10" height="10"/>
    </g>)");
  bake_soundly();
  for (const std::string file : {"pale.png", "pale@2x.png"}) {
    const Image pale = load_png(assets / file);
    // Pixels per unit, 1 or 2, so the same three places, the middles of the blocks, are read in
    // both sizes.
    const int unit = pale.width / 30;
    // A quarter of the way from 0 to 255 is about 64, or 0x40.
    EXPECT_EQ(pale.at(5 * unit, 5 * unit), 0xFF404040U) << file;
    // Half covered, a quarter of the way from (64, 32, 16) to (128, 128, 128), as colours multiplied by alpha are.
    EXPECT_EQ(pale.alpha(15 * unit, 5 * unit), 128) << file;
    // Red goes from 64 to 80, green from 32 to 56 and blue from 16 to 44, each give or take one
    // for rounding.
    EXPECT_NEAR(pale.at(15 * unit, 5 * unit) >> 16 & 0xFF, 80, 1) << file;
    EXPECT_NEAR(pale.at(15 * unit, 5 * unit) >> 8 & 0xFF, 56, 1) << file;
    EXPECT_NEAR(pale.at(15 * unit, 5 * unit) & 0xFF, 44, 1) << file;
    EXPECT_EQ(pale.at(25 * unit, 5 * unit), clear) << file;
  }
}

TEST_F(Pictures, PackingSparesFlatColoursGradientsAndMasks) {
  Image discs(400, 200), gradient(600, 40);
  {
    Canvas canvas(discs);
    for (int index = 0; index < 12; ++index) {
      canvas.set_colour(0x2080F0 + index * 0x110307);
      // The fractions in place and radius give the discs partly covered edges, which the alpha
      // checks below need.
      cairo_arc(canvas.context(), 60 + index * 25.3, 100, 57.7, 0, radians(360));
      cairo_fill(canvas.context());
    }
  }
  // Green rises by one every four columns and blue flips every two. That makes 300 colours, more
  // than the 256 of a PNG palette, in steps as small as they can be.
  for (int x = 0; x < gradient.width; ++x) Canvas(gradient).fill(Box::at(x, 0, 1, 40), x / 4 * 0x100 + x / 2 % 2);

  for (const Image& image : {discs, gradient}) {
    write_file(assets / "packed.png", encode_png(image));
    const Image packed = load_png(assets / "packed.png");
    // Starts at 2 and 1 because each pixel is compared with the one two rows up and the one to its
    // left.
    for (int y = 2; y < image.height; ++y) {
      for (int x = 1; x < image.width; ++x) {
        // Fully clear and fully opaque pixels must stay so. Between these, alpha may change a
        // little in packing.
        ASSERT_EQ(packed.alpha(x, y) == 0, image.alpha(x, y) == 0);
        ASSERT_EQ(packed.alpha(x, y) == 255, image.alpha(x, y) == 255);
        const bool flat = image.at(x, y) == image.at(x - 1, y) && image.at(x, y) == image.at(x, y - 2);
        // Only opaque pixels in flat areas must keep their exact colour. Stopping at the first
        // miss avoids a message for each of thousands of pixels.
        ASSERT_TRUE(!flat || image.alpha(x, y) < 255 || packed.at(x, y) == image.at(x, y)) << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace wf::bake
