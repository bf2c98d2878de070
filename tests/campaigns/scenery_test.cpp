#include <set>

#include "campaigns/railway/clouds.hpp"
#include "campaigns/railway/scenery.hpp"
#include "core/helpers/base_object.hpp"
#include "core/vehicles/catalogue.hpp"
#include "support/bare_rooms.hpp"

namespace wf {
namespace {

std::vector<Ref<DriftingCloud>> clouds_of(World& world) {
  std::vector<Ref<DriftingCloud>> clouds;
  for (DriftingCloud& cloud : world.all<DriftingCloud>()) clouds.emplace_back(&cloud);
  return clouds;
}

TEST(RailwayScenery, CloudsDriftInARowOfDifferentNeighboursAndComeRoundBehindTheLast) {
  BareGame game;
  World& world = game.world();
  spawn_clouds(world, {.row_height = 90});
  const auto clouds = clouds_of(world);
  ASSERT_EQ(clouds.size(), 8);
  double right_of_last = -100;  // as if a cloud ended there, a margin before the first
  for (std::size_t i = 0; i < clouds.size(); ++i) {
    const DriftingCloud& cloud = *clouds[i];
    EXPECT_NE(cloud.sprite(), clouds[i == 0 ? 1 : i - 1]->sprite());
    EXPECT_NEAR(cloud.pos.x - cloud.drawn_size().x / 2, right_of_last + 100, 1e-9);
    EXPECT_EQ(cloud.scale, both(1.2));
    EXPECT_EQ(cloud.depth, 9);
    EXPECT_LE(cloud.pos.y, 90);
    EXPECT_GE(cloud.pos.y, 40);
    right_of_last = cloud.pos.x + cloud.drawn_size().x / 2;
  }
  EXPECT_NE(clouds[0]->sprite(), loadSprite(world, "trains_game/oblaka/cloud_1_1.png", "cloud_1_1"));

  // The first leaves on the left, and joins the row behind the last.
  const auto& first = clouds.front();
  const auto& last = clouds.back();
  game.wait_until([&] { return first->pos.x > 0 && first->last_int > 0; });
  // The last has drifted on in that frame, after the first had taken its place.
  const double behind_last = last->pos.x + 0.3 + last->drawn_size().x / 2 + first->drawn_size().x / 2 + 100;
  EXPECT_NEAR(first->pos.x, behind_last, 1e-6);
  EXPECT_GE(first->pos.y, 40);
}

TEST(RailwayScenery, ACloudComesRoundOutOfSightWhenTheRowIsStillFarLeft) {
  BareGame game;
  World& world = game.world();
  const auto leaving = world.create<DriftingCloud>({-500, 80});
  const auto ahead = world.create<DriftingCloud>({400, 80});
  for (const auto& cloud : {leaving, ahead}) {
    cloud->set_sprite(loadSprite(world, "trains_game/oblaka/cloud_1_1.png", "cloud_1_1"));
    cloud->margin = 100;
  }
  game.wait();
  EXPECT_EQ(leaving->pos.x, world.state<Screen>().game_width + 170);
}

TEST(RailwayScenery, PiecesArePushedOutOfTheBannersCornerTheNearestWay) {
  BareGame game(bare_room, {.size = {1024, 575}, .build = Build::desktop});
  World& world = game.world();
  const Rect corner{-75, -480, 480, 75};  // a banner at the top left of the desktop's screen
  const std::pair<RoomId, Rect> corners[] = {
      {rm_wash, corner},
      {rm_game_fueling, {-75, 500, 480, 1055}},
      {rm_race, {197, -480, 752, 75}},
      {rm_pit_repair, {-3000, -3000, -2999, -2999}},
  };
  for (const auto& [room, square] : corners) EXPECT_EQ(get_banner_square(world, room), square) << room.name;
  world.state<Switches>().ad = false;
  EXPECT_EQ(get_banner_square(world, rm_wash), corners[3].second);
  const auto piece = world.create<obj_empty>();
  piece->set_sprite(world.graphics().builtin("spr_gear"));
  const Vec2 size = piece->sprite().size();
  piece->scale = Vec2{100, 100} / size;  // a piece of 100 by 100
  struct Case {
    Vec2 at;
    PushResult result;
    Vec2 pushed;
  };
  const Case cases[] = {
      {{60, 60}, PushResult::moved, {60, 135}},       // nearest the bottom left, nearer its far corner: down
      {{300, 20}, PushResult::moved, {300, 135}},     // the bottom
      {{520, -200}, PushResult::moved, {540, -200}},  // the right
      {{700, 300}, PushResult::untouched, {700, 300}},
  };
  for (const Case& push : cases) {
    piece->pos = push.at;
    EXPECT_EQ(ins_out_of_square(*piece, corner, 10), push.result);
    EXPECT_EQ(piece->pos, push.pushed);
  }
  const auto bare = world.create<obj_empty>({60, 60});
  EXPECT_EQ(ins_out_of_square(*bare, corner), PushResult::no_picture);
}

TEST(RailwayScenery, DecorStandsWhereItIsPutAndVehiclesTellOfTheirFloorAndTheirNames) {
  BareGame game;
  World& world = game.world();
  const auto cloud = create_obj_spr(world, "trains_game/oblaka/cloud_2_1.png", "decor_cloud", 10);
  EXPECT_EQ(cloud->pos, (Vec2{512, 288}));
  EXPECT_EQ(cloud->depth, 10);
  EXPECT_TRUE(cloud->sprite());

  const Sprite dumper = loadSprite(world, "transport/g5_dumper/animation/animation.json");
  EXPECT_TRUE(check_anim_in_anim(dumper, "pit_idle"));
  EXPECT_FALSE(check_anim_in_anim(dumper, "storage_idle"));
  // Its outline's corner lies on what it shows as it starts to roll away in the middle of the room.
  const Vec2 corner = get_anim_tran_pos_trains(dumper);
  const Rect shown = *Figure(dumper, "action", 1).box({{512, 288}});
  EXPECT_TRUE(shown.contains(corner)) << corner.x << ", " << corner.y;
  EXPECT_GT(corner.x, shown.left - 1);
  EXPECT_LT(corner.x, 512);
  EXPECT_LT(corner.y, 288);

  // Boards lie under the vehicles whose rigs ask for them, and under no other.
  std::set<bool> floors;
  for (const VehicleEntry& vehicle : world.state<RailwayVehicles>().entries()) {
    const bool boards = vehicle.text("scenery.floor") == "boards";
    floors.insert(boards);
    EXPECT_EQ(get_bg_doski_bool(world, vehicle.name), boards) << vehicle.name;
  }
  EXPECT_EQ(floors.size(), 2U) << "vehicles on boards and on the bare ground";
  EXPECT_FALSE(get_bg_doski_bool(world, ""));
}

}  // namespace
}  // namespace wf
