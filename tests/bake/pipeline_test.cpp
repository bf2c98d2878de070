/*
 * Bakes small drawings through the Studio fixture and checks what a bake counts, reports and
 * leaves on disk, then tests the atlas packer by itself. A test writes its sources, bakes them,
 * and reads the result back as file names, pixels or digests. The order of the steps matters,
 * because a later bake in a test is judged against the assets that the earlier ones left.
 */
#include <random>

#include "bake/output/atlas.hpp"
#include "bake/studio.hpp"

namespace wf::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Pipeline = Studio;

const std::string square = R"(<rect id="square" class="sun form" x="10" y="10" width="60" height="60"/>)";

TEST_F(Pipeline, BakesAgainOnlyWhatAChangeReaches) {
  draw("kit/shapes.svg", square);
  draw("a/user.svg", R"(<use href="/kit/shapes.svg#square"/>)");
  draw("b/other.svg", square);
  // Three drawings but two bakes: kit/shapes.svg gives no picture of its own here and only lends
  // its square to a/user.svg.
  EXPECT_EQ(run().baked, 2);
  EXPECT_EQ(run().baked, 0);

  draw("kit/shapes.svg", R"(<rect id="square" class="teal" width="100" height="100"/>)");
  // b/other.svg holds its own copy of the square, so the change in the kit doesn't reach it.
  EXPECT_EQ(run().baked, 1);
  EXPECT_EQ(colour_at(picture("a/user.png"), {0, 0}), teal);

  // Losing one of a drawing's two pictures must be enough to have it baked again.
  std::filesystem::remove(assets / "b/other@2x.png");
  EXPECT_EQ(run().baked, 1);
  // No file has changed here; the different argument alone has to make both drawings stale.
  EXPECT_EQ(run("a newer baker").baked, 2);

  std::filesystem::remove(content / "art/b/other.svg");
  bake_soundly();
  EXPECT_THAT(files_below(assets), ElementsAre("a/user.png", "a/user@2x.png"));
}

TEST_F(Pipeline, AClashIsReportedUntilMendedAndLeavesTheRightFile) {
  draw("a.svg", R"(<rect data-export="same.png" class="sun" width="20" height="20"/>)");
  bake_soundly();
  draw("b.svg", R"(<rect data-export="same.png" class="teal" width="20" height="20"/>)");
  // Nothing changes between the two attempts: a failed bake must not count as done, or the clash
  // would fall silent.
  for (int attempt = 0; attempt < 2; ++attempt) EXPECT_THAT(run().errors, ElementsAre(HasSubstr("also written by")));

  std::filesystem::remove(content / "art/b.svg");
  bake_soundly();
  EXPECT_EQ(colour_at(picture("same.png"), {0, 0}), sun);
}

TEST_F(Pipeline, TwoCleanBakesAreIdentical) {
  draw("toy.svg", R"(<g id="part" data-pivot="0 0" data-repeat="9 7 3">)" + square + "</g>");
  put("toy.rig.json", R"({"skins": {"b": "sun:teal"}, "animations": {"a": {"frames": 20, "part_*.shake": {}}}})");
  // Emptying the asset folder forces a full bake, so the second result can't simply be files kept
  // from the first.
  const auto clean_bake = [this] {
    std::filesystem::remove_all(assets);
    bake_soundly();
    std::map<Path, std::string> digests;
    for (const Path& file : files_below(assets)) digests[file] = digest(read_file(assets / file).value());
    return digests;
  };
  const auto first = clean_bake();
  // Two empty bakes would be equal as well, so the count makes sure there is something to compare.
  EXPECT_EQ(first.size(), 3U);
  EXPECT_EQ(clean_bake(), first);
}

TEST_F(Pipeline, AFaultNamesItsLineAndSparesTheOtherSources) {
  const std::string bone = R"(<g id="arm" data-pivot="0 0">)" + square + "</g>";
  const auto animation = [](const std::string& track) {
    return "{\"animations\": {\"a\": {\"frames\": 9,\n" + track + "}}}";
  };
  const struct {
    std::string drawing, rig, error;
  } cases[] = {
      {"\n<g>\n</rect>", "", "bad.svg:3: Opening and ending tag mismatch"},
      {"\n<rect class='sunn'/>", "", "bad.svg:2: unknown class \"sunn\""},
      {"\n<path d='M0 0 L5'/>", "", "bad.svg:2: bad path data"},
      {"\n<g data-pivots='0 0'/>", "", "bad.svg:2: unknown attribute"},
      {"\n<use href='#nobody'/>", "", "bad.svg:2: nothing has the id"},
      {"<g id='a'>\n<use href='#a'/></g>", "", "bad.svg:2: this piece uses itself"},
      {"\n<g data-export='void.png'/>", "", "bad.svg:2: void.png comes out empty"},
      {"\n<g data-export='pale.png' data-haze='#D2F0FD'>" + square + "</g>", "", "bad.svg:2: data-haze="},
      {"\n<g data-export='pale.png' data-haze='#D2F0FD 1.5'>" + square + "</g>", "", "bad.svg:2: data-haze="},
      {"<g data-export='../out.png'>" + square + "</g>", "", "outside the asset tree"},
      {bone, "{\n\"scale\" 1}", "bad.rig.json:2: syntax error"},
      {bone, animation(R"("leg.x": 1)"), "bad.rig.json:2: there is no bone or slot \"leg\""},
      {bone, animation(R"("arm.wiggle": 1)"), "bad.rig.json:2: \"wiggle\" is neither"},
      {bone, animation(R"("arm.x": [[0, 0], [5, 1, "softly"]])"), "bad.rig.json:2: unknown ease"},
      {bone, animation(R"("arm.x": [[0, 0], [12, 1]])"), "bad.rig.json:2: this key lies after"},
      {bone, animation(R"("hold": "a")"), "refers to itself"},
      {bone, "{\n\"add_to\": \"nothing.json\"}", "bad.rig.json:2: no rig makes"},
      {bone, "{\n\"vehicle\": {\"folder\": \"v\"}}", "bad.rig.json:2: the vehicle reaches from x 8 to 72"},
      {bone, "{\n\"scale\": " + std::string(200'000, '[') + std::string(200'000, ']') + "}",
       "bad.rig.json:2: nested more than 64 deep"},
  };
  for (const auto& [drawing, rig, error] : cases) {
    // Each case starts from nothing, so that a good.png left by an earlier case can't pass for
    // this run's.
    clear_content();
    std::filesystem::remove_all(assets);
    draw("good.svg", square);
    draw("bad.svg", drawing);
    if (!rig.empty()) put("bad.rig.json", rig);
    EXPECT_THAT(run().errors, ElementsAre(HasSubstr(error)));
    EXPECT_THAT(files_below(assets), ElementsAre("good.png", "good@2x.png")) << error;
  }
}

// Drawings that a script writes at bake time lie in a folder of their own beside the project's content.
TEST_F(Pipeline, TakesItsSourcesFromEveryContentFolderAndEachFileFromOne) {
  const Path written = folder / "written";
  const auto write = [&](const Path& art_file, const std::string& body) {
    write_file(written / "art" / art_file,
               R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)" + body + "</svg>");
  };
  const auto bake_both = [&] { return bake({ContentTree({content, written}), assets, source_kinds(), "1"}); };
  // The shape and a/user.svg lie in different folders, so a path from the root must be looked up
  // across both.
  write("kit/shapes.svg", square);
  draw("a/user.svg", R"(<use href="/kit/shapes.svg#square"/>)");
  write("b/scripted.svg", R"(<use href="/kit/shapes.svg#square"/>)");
  ASSERT_THAT(bake_both().errors, testing::IsEmpty());
  EXPECT_THAT(files_below(assets), ElementsAre("a/user.png", "a/user@2x.png", "b/scripted.png", "b/scripted@2x.png"));

  write("kit/shapes.svg", R"(<rect id="square" class="teal" width="100" height="100"/>)");
  // Both users of the shape are stale, one in each folder, though neither was touched itself.
  EXPECT_EQ(bake_both().baked, 2);
  EXPECT_EQ(colour_at(picture("a/user.png"), {0, 0}), teal);

  // Both folders hold it: the bake fails, naming it, and the earlier picture stays until one of them goes.
  write("a/user.svg", R"(<rect class="plum" width="100" height="100"/>)");
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT(bake_both().errors,
                ElementsAre(testing::AllOf(HasSubstr("a/user.svg:1: lies both in"), HasSubstr(content.string()),
                                           HasSubstr(written.string()))));
  }
  EXPECT_EQ(colour_at(picture("a/user.png"), {0, 0}), teal);
  std::filesystem::remove(content / "art/a/user.svg");
  ASSERT_THAT(bake_both().errors, testing::IsEmpty());
  EXPECT_EQ(colour_at(picture("a/user.png"), {0, 0}), plum);

  std::filesystem::remove(written / "art/b/scripted.svg");
  ASSERT_THAT(bake_both().errors, testing::IsEmpty());
  EXPECT_THAT(files_below(assets), ElementsAre("a/user.png", "a/user@2x.png"));
}

TEST(AtlasPacking, KeepsPicturesWholeApartAndShared) {
  std::mt19937 dice(1);
  std::vector<Picture> pictures;
  for (std::uint32_t index = 0; index < 40; ++index) {
    Image image(int(1 + dice() % 700) * density, int(1 + dice() % 700) * density);
    // Each picture gets an opaque colour of its own, so pixels that stray into another's place
    // show up.
    std::ranges::fill(image.pixels, 0xFF000000 + index);
    pictures.push_back({std::move(image)});
  }
  // Picture 40 is an exact copy of picture 7 and has to end up at the same place.
  pictures.push_back(pictures[7]);

  const Atlas atlas = pack_atlas(pictures);
  ASSERT_GT(atlas.pages.size(), 1U);
  std::vector<Picture> pages;
  for (const Image& page : atlas.pages) {
    EXPECT_LE(std::max(page.width, page.height), max_page_side * density);
    pages.push_back({page});
  }
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    const auto [page, x, y, width, height] = atlas.places[index];
    // Looks 2 units beyond the place on each side. A neighbour closer than that would survive the
    // trimming and spoil the match, so equality proves both the content and the gap.
    const Picture with_margin = pages[page].reframed(Box::at(x, y, width, height).grown(2));
    EXPECT_TRUE(with_margin.trimmed().image == pictures[index].image) << index;
  }
  EXPECT_EQ(std::pair(atlas.places.back().x, atlas.places.back().y), std::pair(atlas.places[7].x, atlas.places[7].y));
}

}  // namespace
}  // namespace wf::bake
