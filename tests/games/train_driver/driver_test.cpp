#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/hints/scripted_hand.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/trains_data.hpp"
#include "games/city_games/pausing.hpp"
#include "games/train_driver/controller.hpp"
#include "support/monkey.hpp"
#include "support/stage_table.hpp"

namespace wf {
namespace {

using namespace driver;
using testing::Contains;
using testing::Not;

/// Each stage that the driver comes before, as the stage whose station clip has just been played.
std::vector<std::pair<int, int>> driver_entries() {
  std::vector<std::pair<int, int>> entries;
  for (const int building : railway_buildings()) {
    for (int stage = 1; stage < stage_count(building); ++stage) {
      if (driver_stage(building, stage)) entries.emplace_back(building, stage - 1);
    }
  }
  return entries;
}

Ref<DrivingController> enter_cab(Driver& game) {
  game.go_to(rm_game_driver, 6, 12);
  return game.await<DrivingController>();
}

/// Pushes the throttle all the way and holds it until the train stands before the depot.
void drive_to_depot(Driver& game, const Ref<DrivingController>& cab) {
  const Ref<Throttle> lever = cab->lever;
  game.down(lever->pos);
  game.glide({lever->end_x, lever->pos.y});
  game.wait_until([&] { return lever->travel_finished; }, Driver::usual_game, "the depot");
  game.up();
}

TurnButton& button_to(const DrivingController& cab, bool right_door) {
  return *cab.buttons.at(right_door ? static_cast<std::size_t>(cab.true_way_index)
                                    : static_cast<std::size_t>(1 - cab.true_way_index));
}

bool heard_since(const Driver& game, std::size_t since, std::string_view sound) {
  const auto& all = game.happenings();
  return std::any_of(all.begin() + static_cast<std::ptrdiff_t>(since), all.end(), [&](const Recorded& each) {
    return each.type == Happening::Type::sound && each.name.ends_with(sound);
  });
}

/// One screen shape a case, so that the shapes run side by side.
class EveryDriverStage : public testing::TestWithParam<PixelSize> {};

TEST_P(EveryDriverStage, IsWonAndEndsTheChainInTown) {
  const auto entries = driver_entries();
  ASSERT_EQ(entries.size(), 32U);
  Driver game({.size = GetParam()});
  for (const auto& [building, stage] : entries) {
    SCOPED_TRACE(testing::Message() << "building " << building << ", stage " << stage);
    game.go_to(rm_game_driver, building, stage);
    game.play();
    EXPECT_TRUE(game.in_room(rm_main_menu));
    EXPECT_EQ(game.get("trains_data.json").at("driver_tutor"), 0);
  }
  expect_clean(game);
}

INSTANTIATE_TEST_SUITE_P(TrainDriver, EveryDriverStage, testing::ValuesIn(screens::all),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

/// The blue pixels about a point of the screen, as offsets from it.
std::set<std::pair<int, int>> blue_about(const Image& screen, Vec2 centre) {
  std::set<std::pair<int, int>> blue;
  for (int dy = -60; dy <= 60; ++dy) {
    for (int dx = -75; dx <= 75; ++dx) {
      const std::uint8_t* pixel = screen.at(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy);
      if (pixel[2] > pixel[0] + 60 && pixel[2] > pixel[1] + 30) blue.emplace(dx, dy);
    }
  }
  return blue;
}

double overlap(const std::set<std::pair<int, int>>& a, const std::set<std::pair<int, int>>& b) {
  std::size_t both = 0;
  for (const auto& point : a) both += b.contains(point);
  return static_cast<double>(both) / static_cast<double>(a.size() + b.size() - both);
}

TEST(TrainDriver, TheDoorsAreTwoNewShapesAndTheRightOneHasThePanelsShape) {
  for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Driver game({.size = {1024, 575}, .seed = seed}, Rendering::on_demand);
    game.put("trains_data.json", "driver_last_figures", "[2, 4]");
    game.put("trains_data.json", "driver_tutor", "0");
    const auto cab = enter_cab(game);
    // Saved before the child does anything.
    const auto doors = cab->doors;
    EXPECT_NE(doors[0], doors[1]);
    for (const int door : doors) EXPECT_THAT((std::array{0, 1, 3, 5}), Contains(door));
    EXPECT_EQ(game.get("trains_data.json").at("driver_last_figures"), nlohmann::json(doors));

    drive_to_depot(game, cab);
    ASSERT_EQ(cab->figure_scale, 1);
    const Image screen = game.screen();
    const auto panel = blue_about(screen, {495, 485});
    const auto left = blue_about(screen, {300, 218});
    const auto right = blue_about(screen, {724, 218});
    const bool right_is_true = cab->true_way_index == 1;
    const double to_true = overlap(panel, right_is_true ? right : left);
    const double to_other = overlap(panel, right_is_true ? left : right);
    EXPECT_GT(to_true, 0.8);
    EXPECT_GT(to_true, to_other + 0.1);
    expect_clean(game);
  }
}

TEST(TrainDriver, TheTrainGoesAsFastAsTheLeverSaysAndComesToRestWhenItIsBack) {
  Driver game;
  const auto cab = enter_cab(game);
  const Ref<Throttle> lever = cab->lever;
  game.wait(20);
  EXPECT_EQ(cab->current_speed, 0);
  EXPECT_EQ(cab->depo_obj->figure.speed, 0);

  game.down(lever->pos);
  game.glide({lever->end_x + 80, lever->pos.y});
  EXPECT_EQ(lever->pos.x, lever->end_x);
  EXPECT_EQ(cab->lever_percent, 100);
  game.wait(150);
  EXPECT_GT(cab->current_speed, 0.95);
  EXPECT_LE(cab->depo_obj->figure.speed, DrivingController::max_speed);
  EXPECT_GE(game.heard("trains_game/sounds/driver/driver_start"), 1);
  EXPECT_GE(game.heard("trains_game/sounds/driver/driver_high_speed"), 1);

  // Let go, it stays; brought back, the train coasts to a stop and its engine goes quiet.
  game.up();
  game.wait(5);
  EXPECT_EQ(lever->pos.x, lever->end_x);
  game.down(lever->pos);
  game.glide({lever->start_x - 80, lever->pos.y});
  game.up();
  EXPECT_EQ(cab->lever_percent, 0);
  game.wait(160);
  EXPECT_EQ(cab->current_speed, 0);
  EXPECT_EQ(cab->depo_obj->figure.speed, 0);
  EXPECT_FALSE(cab->engine_sound);
  EXPECT_GE(game.heard("trains_game/sounds/driver/driver_low_speed"), 1);
  expect_clean(game);
}

TEST(TrainDriver, AWrongDoorBacksTheTrainOutAndOnlyTheRightOneOpens) {
  Driver game;
  const auto cab = enter_cab(game);
  drive_to_depot(game, cab);
  EXPECT_TRUE(cab->buttons[0]->mt_enable);

  game.tap(button_to(*cab, false).pos);
  game.wait(5);
  EXPECT_NE(cab->depo_obj->figure.animation(), cab->true_anim_action);
  // While it turns, a press only clicks, and both buttons rest for half a second.
  game.wait(10);
  const std::size_t before_press = game.happenings().size();
  game.tap(button_to(*cab, true).pos);
  EXPECT_TRUE(heard_since(game, before_press, "fx_button"));
  EXPECT_FALSE(cab->buttons[0]->mt_enable);
  EXPECT_FALSE(cab->buttons[1]->mt_enable);
  game.wait(16);
  EXPECT_TRUE(cab->buttons[0]->mt_enable);
  EXPECT_FALSE(cab->depo_obj->figure.animation().starts_with(cab->true_anim_action));

  game.wait_until([&] { return cab->depo_obj->figure.animation().ends_with("_back") && !cab->buttons[0]->active; });
  EXPECT_TRUE(heard_since(game, 0, "lets/ph_lets_drive_wrong_1") || heard_since(game, 0, "lets/ph_lets_drive_wrong_2"));
  EXPECT_FALSE(cab->door_chosen);
  EXPECT_EQ(game.get("trains_data.json").at("driver_tutor"), 1);

  game.tap(button_to(*cab, true).pos);
  game.until(rm_main_menu);
  EXPECT_EQ(game.get("trains_data.json").at("driver_tutor"), 0);
  EXPECT_EQ(game.count(Happening::Type::room, "rm_main_menu"), 2);
  const auto finishes = [](const Recorded& each) { return each.value.find("event_finish") != each.value.npos; };
  EXPECT_EQ(std::ranges::count_if(game.happenings(), finishes), 1);
  expect_clean(game);
}

TEST(TrainDriver, TheFirstRunShowsTheLeverAndPressesTheRightButtonItself) {
  Driver game;
  const auto cab = enter_cab(game);
  const Ref<Throttle> lever = cab->lever;
  // After the opening line the hand pulls the lever a fifth of the way, and the train starts slowly.
  game.wait_until([&] { return game.world().exists<obj_helper_dnd>(); });
  EXPECT_TRUE(heard_since(game, 0, "games/inf_game/ph_light_tutor_auto_move"));
  game.wait_until([&] { return !game.world().exists<obj_helper_dnd>(); });
  EXPECT_NEAR(lever->percent(), 20, 2);
  EXPECT_GT(cab->current_speed, 0);
  // Five seconds on, another hand shows the way to full speed.
  const std::size_t before = game.happenings().size();
  game.wait(game.world().seconds(5) + 2);
  EXPECT_TRUE(game.world().exists<obj_helper_dnd>());
  EXPECT_TRUE(heard_since(game, before, "games/inf_game/ph_light_tutor_move_max"));

  drive_to_depot(game, cab);
  EXPECT_TRUE(cab->pointer_can_show);
  // A third of a second, then two seconds more: the game turns to the right door by itself.
  game.wait(game.world().seconds(1.0 / 3 + 2) + 2);
  EXPECT_TRUE(button_to(*cab, true).click_by_helper);
  EXPECT_EQ(cab->depo_obj->figure.animation(), cab->true_anim_action);
  game.until(rm_main_menu);
  EXPECT_EQ(game.get("trains_data.json").at("driver_tutor"), 0);
  expect_clean(game);
}

TEST(TrainDriver, AtTheDepotTheHandPointsAtThePanelsShape) {
  Driver game;
  const auto cab = enter_cab(game);
  drive_to_depot(game, cab);
  ASSERT_TRUE(cab->pointer_can_show);
  // Over a whole bob the fingertip stays in the panel's round screen, above the shape's middle: on the shape to look
  // for, not on the depot's middle door beyond the windscreen.
  for (int frame = 0; frame < 30 && cab->pointer_can_show; ++frame) {
    const Vec2 tip = cab->pointer_tip();
    SCOPED_TRACE(testing::Message() << "frame " << frame << ", fingertip at " << tip.x << ", " << tip.y);
    EXPECT_LT(distance(tip, DrivingController::panel_place), DrivingController::panel_screen_radius);
    EXPECT_LT(tip.y, DrivingController::panel_place.y);
    game.wait(1);
  }
}

TEST(TrainDriver, LaterRunsOnlyPointTheWay) {
  Driver game;
  game.put("trains_data.json", "driver_tutor", "0");
  const auto cab = enter_cab(game);
  // Left alone, a hand shows the lever's way five seconds after the opening line; the lever stays where it is.
  game.wait_until([&] { return game.world().exists<obj_helper_dnd>(); });
  EXPECT_TRUE(heard_since(game, 0, "games/inf_game/ph_light_tutor_move"));
  EXPECT_FALSE(heard_since(game, 0, "games/inf_game/ph_light_tutor_auto_move"));
  game.wait_until([&] { return !game.world().exists<obj_helper_dnd>(); });
  EXPECT_TRUE(cab->lever->at_start());

  drive_to_depot(game, cab);
  EXPECT_FALSE(cab->pointer_can_show);
  // At the depot, a tap hand on the right button, the pointing hand over the panel and a word of help, every
  // eight seconds; but the game never turns by itself.
  const auto hint_shown = [&] { return game.world().exists<obj_hand_tr>(); };
  for (int hint = 0; hint < 2; ++hint) {
    const std::size_t before = game.happenings().size();
    game.wait_until(hint_shown);
    EXPECT_NEAR(game.world().find<obj_hand_tr>()->pos.x, button_to(*cab, true).pos.x, 1);
    EXPECT_TRUE(cab->pointer_can_show);
    EXPECT_TRUE(heard_since(game, before, "help/ph_help_drive"));
    game.wait_until([&] { return !hint_shown(); });
  }
  EXPECT_EQ(cab->depo_obj->figure.animation(), "action_depo");
  EXPECT_FALSE(cab->buttons[0]->first_click || cab->buttons[1]->first_click);
  expect_clean(game);
}

TEST(TrainDriver, TheFirstRunStartsWhenItsOpeningLineCannotBeHeard) {
  struct Case {
    std::string_view setting;
    std::string_view value;
  };
  // A language whose lines are written but not spoken, and the sound switched off.
  const Case cases[] = {{"lang", "\"th\""}, {"sound", "0"}};
  for (const Case& silent : cases) {
    SCOPED_TRACE(silent.setting);
    Driver game;
    game.put("setting.json", silent.setting, silent.value);
    const auto cab = enter_cab(game);
    game.wait_until([&] { return !game.world().exists<obj_helper_dnd>() && cab->lever->percent() > 0; },
                    game.world().seconds(8), "the lever's demonstration");
    EXPECT_NEAR(cab->lever->percent(), 20, 2);
    expect_clean(game);
  }
}

TEST(TrainDriver, GoesOnAfterAPauseInMidDrive) {
  Driver game;
  const auto cab = enter_cab(game);
  game.down(cab->lever->pos);
  game.glide({cab->lever->end_x, cab->lever->pos.y});
  game.wait(100);
  const double frame = cab->depo_obj->figure.frame;
  city_games::pause_in_mid_touch(game);
  // Still for the thirty frames of the pause; it moved only in the frame of the key.
  EXPECT_LE(cab->depo_obj->figure.frame - frame, 2);
  EXPECT_FALSE(cab->lever->held());
  EXPECT_EQ(cab->lever->pos.x, cab->lever->end_x);
  game.wait(5);
  EXPECT_GT(cab->depo_obj->figure.frame, frame);
  game.play();
  EXPECT_TRUE(game.in_room(rm_main_menu));
  expect_clean(game);
}

TEST(TrainDriver, CanStillBeWonAfterAMonkey) {
  Driver game({.seed = 5});
  const auto enter = [&] { game.go_to(rm_game_driver, 6, 12); };
  enter();
  monkey_in(game, rm_game_driver, enter);
  game.play();
  EXPECT_TRUE(game.in_room(rm_main_menu));
  expect_clean(game);
}

}  // namespace
}  // namespace wf
