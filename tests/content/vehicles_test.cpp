// The games read the vehicles' art through the manifests that the baker writes from each rig. These tests hold each
// drawing to what the games do with it.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "core/art/loading.hpp"
#include "core/art/measuring.hpp"
#include "core/game_object.hpp"
#include "games/fuelling/town/tanks.hpp"
#include "games/puzzles/town/layout.hpp"
#include "games/workshop/repair/spots/places.hpp"
#include "platform/window/gl_context.hpp"
#include "support/gameplay.hpp"

namespace wf {
namespace {

constexpr int solid = 160;     // the alpha above which the wash sees a body
constexpr double outline = 4;  // the width of the line round every shape

// Members are built in the order they are declared: the size before the platform, the platform
// before the world, the world before the vehicle. The constructor body then finds them all ready,
// and teardown runs the other way.
class VehicleArt : public testing::TestWithParam<VehicleType> {
 protected:
  VehicleArt() {
    // The figure goes on first, because the scale is worked out from the vehicle that is handed
    // over, and the masks below need both.
    vehicle->figure = Figure(get_transport_animation(world, type), rest_pose);
    vehicle->scale = both(get_scale_ts(*vehicle, type));
    body = Mask::of(vehicle->figure, solid, {.scale = vehicle->scale});
    Figure wheels_and_driver = vehicle->figure;
    const auto skeleton =
        nlohmann::json::parse(host.platform().assets.read(transport_resources(world, type).animation).value());
    for (const auto& slot : skeleton.at("slots")) {
      const auto name = slot.at("name").get<std::string>();
      // In this copy each other slot is emptied, so that the mask taken from it holds the wheels
      // and the driver alone. The test is by prefix: a panel slot whose name began with "wheel"
      // would count as a wheel.
      if (!name.starts_with("wheel") && !name.starts_with("driver")) wheels_and_driver.set_attachment(name, "");
    }
    not_panels = Mask::of(wheels_and_driver, solid, {.scale = vehicle->scale});
  }
  // Runs after each test, so it catches art found missing during setup as well as in the test's
  // own body.
  ~VehicleArt() override { EXPECT_THAT(host.names(Happening::Type::missing), testing::IsEmpty()); }

  Sprite numbered(const PartsFolder& folder, std::string_view name, int number) {
    // Nothing is put between path and name, so the path must end in its own separator: part 2 of
    // "rust" is the path followed by "rust_2.png".
    return loadSprite(world, fmt::format("{}{}_{}.png", folder.path, name, number));
  }

  /// Whether the body is solid at that offset and all round it, and no wheel or driver is at the offset itself.
  bool on_body(Vec2 offset, double radius) const {
    // The body mask was taken with the wheels and the driver still on, so a point on a wheel lies
    // in it too, and only the second mask tells them apart. The ring is probed at six points; a
    // radius of 0 brings them all back to the offset.
    return body.contains(offset) && !not_panels.contains(offset) &&
           std::ranges::all_of(std::array{0, 60, 120, 180, 240, 300},
                               [&](int way) { return body.contains(offset + polar(radius, way)); });
  }

  /// The pixels of a rust spot at that offset that would lie over a wheel or the driver, more than an outline deep.
  int rust_over_wheels_or_driver(const Sprite& rust, Vec2 offset) const {
    const Mask spot = Mask::of(rust, solid);
    // A sprite with no solid pixel gives an empty box, so the loops do not run and the answer is
    // 0.
    const Rect box = spot.bounds().value_or(Rect{});
    int over = 0;
    for (double y = box.top + 0.5; y < box.bottom; ++y) {
      for (double x = box.left + 0.5; x < box.right; ++x) {
        const Vec2 point = offset + Vec2{x, y};
        // A pixel counts only when the points 4 away on all four sides are over a wheel or the
        // driver. One that lies 3 inside a wheel's left edge has its left probe outside, and is
        // let pass.
        over += spot.contains({x, y}) && std::ranges::all_of(std::array{0, 90, 180, 270}, [&](int way) {
                  return not_panels.contains(point + polar(outline, way));
                });
      }
    }
    return over;
  }

  /// What `draw` shows about the origin, pixel for pixel.
  Image picture(const std::function<void(Canvas&)>& draw) {
    Graphics& graphics = world.graphics();
    graphics.set_frame_size(size);
    // The view is as many units across as the frame has pixels, so one unit is one pixel. It
    // reaches 360 to either side of the origin and 220 above and below; whatever is drawn beyond
    // that is cut off.
    graphics.begin_frame(Rect::around({}, Vec2(size.width, size.height)), colours::grey);
    draw(graphics.canvas());
    graphics.begin_gui();
    graphics.end_frame();
    graphics.present();
    return graphics.read_screen();
  }

  static constexpr PixelSize size{720, 440};
  const VehicleType type = GetParam();
  GlContext gl;
  HeadlessPlatform host{{.size = size}};
  World world{host.platform(), Rendering::on_demand};
  Ref<obj_empty> vehicle = world.create<obj_empty>({512, 512});
  Mask body;
  Mask not_panels;  ///< the wheels and the driver
};

TEST_P(VehicleArt, ContourAndSkeletonShareSizeAndCentre) {
  const Sprite contour = get_transport_contour(world, type);
  const Rect pose = *body.bounds();
  // The pump's rig is drawn smaller than its contour and is enlarged by about a quarter; the other
  // rigs already have their contour's size.
  EXPECT_NEAR(vehicle->scale.x, type == vehicles::concrete_pump ? 1.2494623655914 : 1, 0.005);
  EXPECT_LE(distance(pose.size(), contour.size()), 4);
  EXPECT_LE(distance(contour.opaque_box().size(), contour.size()), 2);
  EXPECT_LE(length(pose.centre()), 1.5);
  // The vehicle stands at x 512, so its right edge must stay less than 343 from its centre.
  EXPECT_LT(512 + pose.right, 855) << "the wash's tools stand there";
}

TEST_P(VehicleArt, ThePlacedPiecesAreTheWholeVehicle) {
  const auto rows = puzzles::get_puzzle_pack(world, type);
  const PartsFolder folder = get_transport_puzzle(world, type);
  ASSERT_EQ(std::ssize(rows), folder.parts_number);

  std::multimap<double, std::pair<Sprite, Vec2>, std::greater<>> back_to_front;
  for (int k = 0; k < folder.parts_number; ++k) {
    // The layout lists the pieces in the reverse of their file numbers: of five pieces, part_0
    // takes row 4 and part_4 takes row 0. The count asserted above keeps this index in range.
    const puzzles::LayoutRow& row = rows[folder.parts_number - 1 - k];
    const Sprite piece = numbered(folder, "part", k);
    const Rect slot = numbered(folder, "part_place", k).opaque_box();
    EXPECT_LE(distance(slot.top_left(), piece.opaque_box().top_left()), 3) << k;
    EXPECT_LE(distance(slot.bottom_right(), piece.opaque_box().bottom_right()), 3) << k;
    // The greatest depth comes first and so is drawn first, behind the others. Pieces of equal
    // depth keep the order in which they were inserted, the higher number on top.
    back_to_front.insert({row.depth, {piece, row.offset}});
  }

  const Image whole = picture([&](Canvas& canvas) { canvas.draw(vehicle->figure, {}, vehicle->look()); });
  const Image pieced = picture([&](Canvas& canvas) {
    for (const auto& [depth, piece] : back_to_front) canvas.draw(piece.first, piece.second);
  });
  int unlike = 0;
  // This counts channels, not pixels, so one pixel can add several. Values of 200 and 130 differ
  // by 70 and pass as alike, which forgives soft edges at the seams.
  for (std::size_t i = 0; i < whole.pixels.size(); ++i) unlike += std::abs(whole.pixels[i] - pieced.pixels[i]) > 80;
  EXPECT_LT(unlike, 400) << "channels that differ plainly";
}

TEST_P(VehicleArt, RustAndTheFuelCapLieOnTheBody) {
  for (const char* wheel : {"wheel_front", "wheel_rear"}) {
    const auto hub = vehicle->figure.bone(wheel, {{}, vehicle->scale});
    ASSERT_TRUE(hub) << wheel;
    // This also proves the masks: had the wheels been lost from the second one, a hub would pass
    // for a panel and the checks below would mean little.
    EXPECT_FALSE(on_body(hub->pos, 0)) << wheel << " is no panel";
  }
  EXPECT_TRUE(on_body(fuelling::get_fuel_pos(world, type), 20));
  const PartsFolder folder = get_transport_repair(world, type);
  for (int part = 0; part < workshop::repair_parts; ++part) {
    SCOPED_TRACE(part);
    const Sprite rust = numbered(folder, "rust", part);
    const Vec2 spot = workshop::get_tran_damaged(world, type).at(part);
    EXPECT_TRUE(on_body(spot, 15));
    EXPECT_EQ(rust_over_wheels_or_driver(rust, spot), 0);
    // The rust must be almost fully opaque at its own origin, the point that is laid on the
    // damaged spot.
    EXPECT_TRUE(Mask::of(rust, 250).contains({}));
    // The longer side may run from 58 to 112.
    EXPECT_NEAR(std::max(rust.width(), rust.height()), 85, 27);
    EXPECT_FALSE(Mask::of(numbered(folder, "polish", part)).empty());
    EXPECT_FALSE(Mask::of(numbered(folder, "fresh", part)).empty());
  }
}

TEST_P(VehicleArt, ActionStartsAtRestAndLeavesTheWidestScreen) {
  const Sprite skeleton = vehicle->sprite();
  // No animation is named here, unlike in the fixture, so this holds what the skeleton plays by
  // default.
  EXPECT_EQ(Figure(skeleton).animation(), "action");
  EXPECT_EQ(get_anim_dim(skeleton, "action"), get_anim_dim(skeleton, rest_pose));
  EXPECT_TRUE(world.mixer().has(fmt::format("{}_engine_start", get_transport_name(world, type))));

  constexpr double leftmost_start = 380;  // at the fuel station
  constexpr double widest_right_edge = 1232;
  Figure leaving(skeleton, "action");
  leaving.hold_last_frame();
  // From a start at 380, the action must carry the vehicle's left edge more than 852 to the right
  // of where its origin stood.
  EXPECT_GT(leaving.box({{leftmost_start, 0}, vehicle->scale})->left, widest_right_edge);
}

TEST_P(VehicleArt, ItsWorkingPartsAreRiggedToMove) {
  // Each vehicle type needs its entry: the lookup below throws for one that is not in the map.
  const std::map<VehicleType, std::vector<const char*>> working_parts{
      {vehicles::dumper, {"tipper"}},
      {vehicles::flatbed_truck, {"bed"}},
      {vehicles::aerial_platform, {"boom", "upper_arm", "basket"}},
      {vehicles::concrete_pump, {"boom", "middle_arm", "tip_arm"}},
      {vehicles::roof_crane, {"boom", "jib"}},
      {vehicles::mini_lift, {"mast", "fork"}},
  };
  for (const char* part : working_parts.at(type)) {
    Figure moved = vehicle->figure;
    moved.override_bone(part, {.angle = 40});
    // A bone that carries nothing drawn leaves the box as it was, so turning it by 40 degrees
    // shows whether the art hangs on it.
    EXPECT_NE(moved.box(), vehicle->figure.box()) << part << " does not move what it carries";
  }
}

TEST_P(VehicleArt, TheMapModelTurnsByTheDegree) {
  Figure model(loadSprite(world, transport_resources(world, type).isometry_animation), "0-360pl");
  ASSERT_EQ(model.frame_count(), 360);
  EXPECT_NEAR(Mask::of(model, solid).bounds()->right, 24, 7) << "the nose";

  std::set<std::vector<std::uint8_t>> headings;
  for (model.frame = 0; model.frame < 360; model.frame += 5) {
    headings.insert(picture([&](Canvas& canvas) { canvas.draw(model, {}); }).pixels);
  }
  // Every fifth of 360 frames makes 72 pictures, and the set drops any that match to the pixel. A
  // smaller count means that two headings look the same.
  EXPECT_EQ(headings.size(), 72U);
}

TEST(RailwayStock, EveryVehicleOfItsListHasAManifestAndAPuzzle) {
  HeadlessPlatform host;
  World world{host.platform(), Rendering::never};
  const auto& stock = world.state<RailwayVehicles>();
  EXPECT_GE(stock.size(), 4);
  for (const VehicleEntry& vehicle : stock.entries()) {
    SCOPED_TRACE(vehicle.name);
    EXPECT_TRUE(host.platform().assets.exists(vehicle.skeleton));
    EXPECT_TRUE(host.platform().assets.exists(vehicle.contour));
    EXPECT_THAT(vehicle.puzzle.size(), testing::AllOf(testing::Ge(4U), testing::Le(7U)));
  }
  EXPECT_THAT(host.names(Happening::Type::missing), testing::IsEmpty());
}

// Indexed by the value of the vehicle type, so the order must follow the enumeration. The names
// become part of the test names, where only letters, digits and underscores may stand.
constexpr std::array<const char*, vehicles::count> test_names{"dumper",        "flatbed_truck", "aerial_platform",
                                                              "concrete_pump", "roof_crane",    "mini_lift"};
INSTANTIATE_TEST_SUITE_P(Town, VehicleArt, testing::ValuesIn(vehicles::all),
                         [](const auto& row) { return test_names.at(static_cast<std::size_t>(row.param)); });

}  // namespace
}  // namespace wf
