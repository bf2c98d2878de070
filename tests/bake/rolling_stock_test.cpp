// The railway's vehicles and trains: their puzzles are cut from the drawing and registered on the skeleton's pose.

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "bake/image/canvas.hpp"
#include "bake/pipeline/files.hpp"
#include "bake/studio.hpp"

namespace wf::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The share of a picture's pixels whose colour or alpha differs plainly from the other's.
double unlike_share(const Picture& first, const Picture& second) {
  const auto& a = first.image.pixels;
  const auto& b = second.image.pixels;
  if (a.size() != b.size()) return 1;
  int unlike = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unlike += std::abs(int(a[i] >> 24) - int(b[i] >> 24)) > 60 || !look_alike(a[i], b[i], 60);
  }
  return double(unlike) / double(a.size());
}

/// The placed pieces, deepest first, on a picture the size of `frame`; each is centred on its place.
Picture assembled(const Box& frame, const std::vector<std::pair<Picture, Point>>& back_to_front) {
  Picture whole = Picture{}.reframed(frame);
  for (const auto& [piece, centre] : back_to_front) {
    Canvas(whole.image).draw(piece, Matrix::scaling(density) * Matrix::moving(whole.origin + centre));
  }
  return whole;
}

struct Layout {
  Box outline;
  std::vector<std::array<int, 4>> rows;

  explicit Layout(const Path& file) {
    const auto puzzle = nlohmann::json::parse(read_file(file).value()).at("puzzle");
    const auto box = puzzle.at("outline").get<std::array<double, 4>>();
    outline = Box::at(box[0], box[1], box[2], box[3]);
    for (const auto& part : puzzle.at("parts")) {
      rows.push_back({part.at("kind").get<int>(), part.at("at").at(0).get<int>(), part.at("at").at(1).get<int>(),
                      part.at("depth").get<int>()});
    }
  }

  /// Each row's full piece at its place, deepest first.
  std::vector<std::pair<Picture, Point>> pieces(const std::function<Picture(int kind)>& picture) const {
    auto sorted = rows;
    std::ranges::stable_sort(sorted, std::greater{}, [](const auto& row) { return row[3]; });
    std::vector<std::pair<Picture, Point>> placed;
    for (const auto& [kind, dx, dy, depth] : sorted) {
      placed.emplace_back(picture(kind), outline.centre() + Point{double(dx), double(dy)});
    }
    return placed;
  }
};

class RailwayPuzzle : public Studio {
 protected:
  RailwayPuzzle() {
    draw("kit/wheel.svg", R"(<g id="wheel" data-pivot="0 0"><circle class="plum-base" r="20"/></g>)");
    draw_cart(-60);
  }

  /// A cart whose roof reaches up to `roof_top` (its hull spans -40 to 40).
  void draw_cart(int roof_top) const {
    draw("cart.svg", fmt::format(R"svg(
      <g id="cart" transform="translate(300 200)">
        <use id="front" href="kit/wheel.svg#wheel" x="60" y="40"/>
        <use id="back" href="kit/wheel.svg#wheel" x="-60" y="40"/>
        <g id="body" data-pivot="0 20">
          <rect id="hull" class="sun-base" x="-100" y="-40" width="200" height="80"/>
          <rect id="roof" class="tomato-base" x="-70" y="{}" width="100" height="{}"/>
        </g>
      </g>)svg",
                                 roof_top, -36 - roof_top));
  }

  /// The share of the first frame that the placed pieces do not cover as it shows.
  double misplaced(const Layout& layout) const {
    const Picture rest = Pose(skeleton("cart.json"), "action", 1).render(layout.outline);
    return unlike_share(rest, assembled(layout.outline, layout.pieces([&](int kind) {
                          return picture(fmt::format("v/cart/spr_p_cart_{}_0.png", kind));
                        })));
  }

  /// The errors of a bake of the cart with these pieces and this first animation.
  std::vector<std::string> rigged(const std::string& pieces, const std::string& first = "action") const {
    put("cart.rig.json", R"({"root": "cart", "skeleton": "cart.json", "animations": {")" + first +
                             R"(": {"frames": 21, "root.x": [[1, 0], [20, 900]]}},
      "vehicle": {"folder": "v/cart", "puzzle": "railway", "pieces": [)" +
                             pieces + "]}}");
    return run().errors;
  }
};

TEST_F(RailwayPuzzle, PiecesFillTheOutlineOfTheFirstFrameAndTakeTheirDepthFromThePainting) {
  ASSERT_THAT(rigged(R"({"kind": 2, "groups": "roof"}, {"kind": 1, "groups": "hull"},
                        {"kind": 0, "groups": "front", "offset": [62, 40]},
                        {"kind": 0, "groups": "back", "offset": [-58, 40]})"),
              testing::IsEmpty());
  const Layout layout(assets / "v/cart/vehicle.json");
  EXPECT_THAT(sides(layout.outline), ElementsAre(-100, -60, 100, 60));
  EXPECT_THAT(layout.rows, ElementsAre(ElementsAre(2, -20, -48, 0), ElementsAre(1, 0, 0, 1), ElementsAre(0, 62, 40, 3),
                                       ElementsAre(0, -58, 40, 2)));

  const Picture contour = picture("v/cart/spr_c_cart_0.png");
  EXPECT_EQ(contour.box().width(), layout.outline.width());
  EXPECT_EQ(contour.box().height(), layout.outline.height());
  EXPECT_LT(misplaced(layout), 0.002);
  EXPECT_EQ(picture("v/cart/spr_pc_cart_1_0.png").box().width(), picture("v/cart/spr_p_cart_1_0.png").box().width());
}

TEST_F(RailwayPuzzle, AnOutlineOfOddSizeKeepsItsPiecesOnItsPixels) {
  draw_cart(-61);  // the outline's middle now lies between two rows of pixels
  ASSERT_THAT(rigged(R"({"kind": 1, "groups": "roof"}, {"kind": 0, "groups": "hull front back"})"), testing::IsEmpty());
  const Layout layout(assets / "v/cart/vehicle.json");
  ASSERT_EQ(layout.outline.height(), 121);
  EXPECT_LT(misplaced(layout), 0.002);
}

TEST_F(RailwayPuzzle, ARowThatTheDrawingContradictsIsAnError) {
  const struct {
    std::string pieces, first, fault;
  } cases[] = {
      {R"({"kind": 0, "groups": "hull", "offset": [30, 0]})", "action", "30 px from its row's place"},
      {R"({"kind": 1, "groups": "hull", "depth": 0}, {"kind": 2, "groups": "roof", "depth": 4})", "action",
       "must not be above that"},
      {R"({"kind": 0, "groups": "front"}, {"kind": 0, "groups": "roof"})", "action", "must look alike"},
      {R"({"kind": 0, "groups": "wheel"})", "action", "no group \"wheel\""},
      {R"({"kind": 0, "groups": "hull"})", "leave", "first animation is \"action\""},
  };
  for (const auto& [pieces, first, fault] : cases) {
    EXPECT_THAT(rigged(pieces, first), ElementsAre(HasSubstr(fault))) << pieces;
  }
}

TEST_F(RailwayPuzzle, ATrainsCarsStandOnTheirSlotsAsTheirStepsBegin) {
  // A train's drawing and rig have a folder of their own, as in the game's content.
  std::filesystem::create_directories(content / "art/depot");
  for (const char* file : {"cart.svg", "kit"})
    std::filesystem::rename(content / "art" / file, content / "art/depot" / file);
  put("depot/cart.rig.json", R"({"root": "cart", "skeleton": "cart.json", "animations": {
      "action_1": {"frames": 10, "front.x": [[0, 25], [10, 0]]}, "action_2": {"frames": 10}},
      "train": {"sound": "depot/engine_", "folder": "cars/t", "cars": [
        {"index": 7, "picture": "wheel_1", "bone": "front", "animation": "action_1", "slot": [85, 40]},
        {"index": 8, "picture": "wheel_2", "bone": "back", "animation": "action_2", "slot": [-60, 40]}]}})");
  bake_soundly();
  // The room draws each picture centred on its slot.
  const Picture wheel = picture("cars/t/wheel_1.png");
  EXPECT_THAT(sides(wheel.box()), ElementsAre(-20, -20, 20, 20)) << "only the car's own bones";
  EXPECT_EQ(colour_at(wheel, {-18, 0}), plum);
  EXPECT_EQ(colour_at(picture("cars/t/wheel_2.png"), {18, 0}), plum);
  EXPECT_FALSE(picture("cars/t/wheel_2_slot.png").empty());
  // The train's manifest takes the name of the rig's folder, beside the cars' folder.
  const auto manifest = nlohmann::json::parse(read_file(assets / "cars/depot/train.json").value());
  EXPECT_EQ(manifest.at("name"), "depot");
  EXPECT_EQ(manifest.at("sound"), "depot/engine_");
  ASSERT_EQ(manifest.at("cars").size(), 2U);
  const auto& second = manifest.at("cars").at(1);
  EXPECT_EQ(second.at("index"), 8);
  EXPECT_EQ(second.at("picture"), "cars/t/wheel_2");
  EXPECT_EQ(second.at("bone"), "back");
  EXPECT_EQ(second.at("animation"), "action_2");
  EXPECT_EQ(second.at("slot"), nlohmann::json::parse("[-60, 40]"));

  put("depot/cart.rig.json", R"({"root": "cart", "skeleton": "cart.json",
      "animations": {"action_1": {"frames": 10}}, "train": {"sound": "depot/engine_", "folder": "cars/t",
      "cars": [{"index": 7, "picture": "w", "bone": "front", "animation": "action_1", "slot": [0, 0]}]}})");
  EXPECT_THAT(run().errors, ElementsAre(HasSubstr("the car stands 60 px beside its slot")));
}

// The real rolling stock, as the games will ask for it.
const Path baked = WHEELFORD_ASSETS;
const Path animations = baked / "trains_game/transport/animations";

const Path stock_drawings = Path(WHEELFORD_CONTENT) / "art/trains_game/stock";

/// The layout that a vehicle's rig gives its puzzle, where it places each piece itself: the kind, the offset from the
/// vehicle's centre and the depth of each, in the rig's order. Every other vehicle's is its drawing's own.
std::vector<std::array<int, 4>> given_layout(std::string_view name) {
  const auto rig = nlohmann::json::parse(read_file(stock_drawings / name / "vehicle.rig.json").value(), nullptr, true,
                                         /*ignore_comments=*/true);
  std::vector<std::array<int, 4>> rows;
  for (const auto& piece : rig.at("vehicle").value("pieces", nlohmann::json::array())) {
    if (!piece.contains("offset")) return {};
    const auto& offset = piece.at("offset");
    rows.push_back(
        {piece.at("kind").get<int>(), offset.at(0).get<int>(), offset.at(1).get<int>(), piece.value("depth", 0)});
  }
  return rows;
}

/// Two pieces of one kind lie at least this far apart, so that a drop between them goes to one of them.
constexpr double twins_apart = 100;

/// The rolling stock's list, as the game reads it.
std::vector<std::string> rolling_stock() {
  return nlohmann::json::parse(read_file(baked / "vehicles/trains.json").value()).get<std::vector<std::string>>();
}

class RailwayVehicle : public testing::TestWithParam<std::string> {};

TEST_P(RailwayVehicle, RollsAwayAndIsCutIntoPiecesThatMakeItsFirstFrame) {
  const std::string& name = GetParam();
  const Path folder = baked / "trains_game/transport/puzzle" / name;
  const Skeleton skeleton = load_skeleton(animations / (name + "_garage.json"));
  ASSERT_FALSE(skeleton.animations.empty());
  EXPECT_EQ(skeleton.animations.front().name, "action");
  EXPECT_GT(skeleton.animations.front().frames, 21) << "an engine may start at frame 21";
  EXPECT_EQ(sides(Pose(skeleton, "action", 1).bounds()), sides(Pose(skeleton).bounds())) << "it starts at rest";
  EXPECT_GT(Pose(skeleton, "action", 19).bounds().left, 720) << "gone past the widest screen";

  const Layout layout(folder / "vehicle.json");
  const Picture frame = Pose(skeleton, "action", 1).render(layout.outline);
  EXPECT_EQ(frame.trimmed().box().corner(), layout.outline.corner()) << "the outline is cut tight";
  EXPECT_LT(layout.outline.width(), 955);
  EXPECT_NEAR(layout.outline.bottom, 168, 2)
      << "every vehicle stands on the line of the rails, 168 px below its origin";
  const Picture contour = load_picture(folder / fmt::format("spr_c_{}_0.png", name));
  EXPECT_EQ(contour.box().width(), layout.outline.width());
  EXPECT_EQ(contour.box().height(), layout.outline.height());
  if (const auto given = given_layout(name); !given.empty()) {
    EXPECT_EQ(layout.rows, given);
  }
  for (const auto& one : layout.rows) {
    for (const auto& other : layout.rows) {
      if (&one == &other || one[0] != other[0]) continue;
      EXPECT_GE(std::hypot(one[1] - other[1], one[2] - other[2]), twins_apart) << "two pieces of kind " << one[0];
    }
  }

  EXPECT_THAT(layout.rows.size(), testing::AllOf(testing::Ge(4U), testing::Le(7U)));
  const Picture placed = assembled(layout.outline, layout.pieces([&](int kind) {
    const Picture piece = load_picture(folder / fmt::format("spr_p_{}_{}_0.png", name, kind));
    EXPECT_EQ(sides(load_picture(folder / fmt::format("spr_pc_{}_{}_0.png", name, kind)).box()), sides(piece.box()));
    return piece;
  }));
  EXPECT_LT(unlike_share(placed, frame), 0.004);
}

INSTANTIATE_TEST_SUITE_P(Stock, RailwayVehicle, testing::ValuesIn(rolling_stock()),
                         [](const auto& info) { return info.param; });

/// A final train's car, as the train's manifest gives it: the picture that the bar and the slot show (without ".png"),
/// the bone that carries it in the train, the step that it begins (its skin is that step's too) and its slot in the
/// room.
struct Car {
  std::string picture, bone;
  int step;
  Point slot;
};
struct FinalTrainSet {
  std::string name;
  int steps = 0;
  std::vector<Car> cars;
};
void PrintTo(const FinalTrainSet& set, std::ostream* out) { *out << set.name; }

/// Every train that has been baked. Each stands at (512, 288) of the room.
std::vector<FinalTrainSet> final_trains() {
  std::vector<FinalTrainSet> trains;
  for (const auto& entry : std::filesystem::directory_iterator(baked / "trains_game/transport/puzzle")) {
    const auto text = read_file(entry.path() / "train.json");
    if (!text) continue;
    const auto manifest = nlohmann::json::parse(*text);
    FinalTrainSet& set = trains.emplace_back();
    set.name = manifest.at("name").get<std::string>();
    for (const auto& car : manifest.at("cars")) {
      const std::string animation = car.at("animation").get<std::string>();
      set.cars.push_back(
          {car.at("picture").get<std::string>(), car.at("bone").get<std::string>(),
           std::stoi(animation.substr(animation.find('_') + 1)),
           Point{car.at("slot").at(0).get<double>(), car.at("slot").at(1).get<double>()} + Point{512, 288}});
      set.steps = std::max(set.steps, set.cars.back().step);
    }
  }
  std::ranges::sort(trains, {}, &FinalTrainSet::name);
  return trains;
}

TEST(FinalTrains, EveryStationsLastStageHasItsTrain) { EXPECT_EQ(final_trains().size(), 7); }

class FinalTrain : public testing::TestWithParam<FinalTrainSet> {};

TEST_P(FinalTrain, GrowsCarByCarOnItsSlots) {
  const FinalTrainSet& set = GetParam();
  const Skeleton train = load_skeleton(animations / (set.name + "_garage.json"));
  std::vector<std::string> steps, skins, expected;
  for (const auto& animation : train.animations) steps.push_back(animation.name);
  for (const auto& skin : train.skins) skins.push_back(skin.name);
  for (int step = 1; step <= set.steps; ++step) expected.push_back(std::to_string(step));
  EXPECT_THAT(skins, testing::IsSupersetOf(expected));
  for (auto& step : expected) step = "action_" + step;
  ASSERT_EQ(steps, expected);

  const Box depot{-2600, -300, 800, 300};
  for (const Car& car : set.cars) {
    SCOPED_TRACE(car.picture);
    const std::string skin = std::to_string(car.step);
    const Picture picture = load_picture(baked / (car.picture + ".png"));
    EXPECT_EQ(sides(load_picture(baked / (car.picture + "_slot.png")).box()), sides(picture.box()));
    // Every depot's cars are of one size, so that each train keeps to the room as it grows.
    EXPECT_LE(picture.box().width(), 400);
    EXPECT_LE(picture.trimmed().box().height(), 240);
    const Box around = Matrix::moving(car.slot - Point{512, 288}) * picture.box();
    const Pose standing = Pose(train, fmt::format("action_{}", car.step), 0, skin).under(car.bone);
    EXPECT_NEAR(standing.bounds().bottom, 168, 3) << "on the rail on which every vehicle stands alone";
    EXPECT_LT(unlike_share(standing.render(around), picture), 0.002);
    if (car.step > 1) {
      const Pose before = Pose(train, fmt::format("action_{}", car.step - 1), 0, std::to_string(car.step - 1));
      EXPECT_TRUE(before.under(car.bone).render(depot).trimmed().empty()) << "shown before it is placed";
    }
  }
  // Where one step ends, the next begins with the cars in the same place (only the wheels have turned).
  for (int step = 1; step < set.steps; ++step) {
    const std::string ending = fmt::format("action_{}", step), next = fmt::format("action_{}", step + 1);
    const int last = train.animations[step - 1].frames - 1;
    for (const Car& car : set.cars) {
      if (car.step > step) continue;
      const auto reach = [&](const std::string& animation, int frame) {
        return sides(Pose(train, animation, frame, std::to_string(step)).under(car.bone).render(depot).trimmed().box());
      };
      const auto ended = reach(ending, last);
      const auto begun = reach(next, 0);
      for (int side = 0; side < 4; ++side) EXPECT_NEAR(ended[side], begun[side], 1) << next << ' ' << car.bone;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stock, FinalTrain, testing::ValuesIn(final_trains()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace wf::bake
