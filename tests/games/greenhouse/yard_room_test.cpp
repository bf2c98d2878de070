/*
 * Checks the greenhouse yard as a whole: the tour of a first visit, the saved profile, the
 * builders' clearing of the site, the timed break and the developer's aids. A typical test
 * prepares its files, enters the room, acts mostly by touch, and then compares a snapshot of the
 * toys or the saved JSON with what it had before. Entering is left to the tests, because the
 * profile has to be in place by then.
 */
#include "games/common/lever/lever.hpp"
#include "games/greenhouse/dev/yard_aids.hpp"
#include "games/greenhouse/yard/toys/apples.hpp"
#include "games/greenhouse/yard/toys/collectors.hpp"
#include "games/greenhouse/yard/toys/dog.hpp"
#include "games/greenhouse/yard/toys/furniture.hpp"
#include "games/greenhouse/yard/toys/paint.hpp"
#include "games/greenhouse/yard/toys/playthings.hpp"
#include "games/greenhouse/yard/toys/post.hpp"
#include "games/greenhouse/yard/toys/water.hpp"
#include "games/greenhouse/yard_fixture.hpp"
#include "support/lost_assets.hpp"

namespace wf::greenhouse {
namespace {

class YardRoom : public Yard {
 protected:
  using Yard::Yard;

  // An ASSERT needs a function that returns void, and when it fails it leaves this helper, not the
  // test.
  void store(std::string_view text) { ASSERT_TRUE(game.platform().saves.write(profile_path, text)); }

  /// The kind, place and state of every toy that belongs to each yard.
  std::vector<std::tuple<std::string, double, double, int>> layout() {
    std::vector<std::tuple<std::string, double, double, int>> toys;
    for (const obj_interactive& toy : game.world().all<obj_interactive>()) {
      // A kind that is unknown or has no set count is left out. Letters and apples vanish on
      // leaving, and would otherwise make two layouts differ.
      const ToyKind* kind = toy_kind(toy.kind());
      if (kind && kind->count > 0) toys.emplace_back(toy.kind(), toy.pos.x, toy.pos.y, toy.state);
    }
    // Sorted, so that two layouts compare equal whatever order the world holds its toys in.
    std::ranges::sort(toys);
    return toys;
  }
  bool logged(std::string_view words) {
    return std::ranges::any_of(game.names(Happening::Type::log),
                               [&](const std::string& line) { return line.find(words) != std::string::npos; });
  }
};

TEST(YardTour, TheFirstVisitPansToBothEndsAndThenLetsTheChildScroll) {
  on_every_screen([](Driver& game) {
    game.go_to(rm_building);
    const Rect& view = game.world().camera;
    game.wait_until([&] { return view.right == site_size.x; }, 150);
    game.wait_until([&] { return view.left == 0; }, 110);
    EXPECT_EQ(game.get("user_data.json").at("green_house_first_enter"), 0);

    // Dragging 300 to the left moves the view 300 to the right, away from the left end where the
    // tour stopped.
    game.drag({800, 20}, {500, 20});
    EXPECT_NEAR(view.left, 300, 5);
    game.tap({view.right - 70, view.top + 70});
    game.until(rm_main_menu);
  });
}

TEST_F(YardRoom, ToysAreWhereTheyWereLeftButApplesAndLettersGo) {
  enter();
  EXPECT_EQ(layout().size(), 46);
  for (const obj_interactive& toy : game.world().all<obj_interactive>()) EXPECT_NE(toy.pos, fallback_spot);
  carry(the<obj_toybox>(), {2850, 380});
  tap(the<obj_wood_house>());
  tap(the<obj_mailbox>());
  const auto left = layout();
  leave();
  EXPECT_THAT(profile().at("obj_apple"), testing::IsEmpty());
  EXPECT_THAT(profile().at("obj_mail"), testing::IsEmpty());

  restart();
  EXPECT_EQ(layout(), left);
  // The apples went when the yard was left, so none of the basket's three slots still names one.
  EXPECT_EQ(record(the<AppleBasket>()).at("items"), nlohmann::json::parse("[-4, -4, -4]"));
}

TEST_F(YardRoom, ADamagedProfileIsKeptAsideAndTheStarterTakesItsPlace) {
  enter();
  const auto starter = layout();
  for (const std::string_view damaged : {"", "[]", R"({"obj_ball": {"1": {"x": 3)"}) {
    // The game is stopped before the file is replaced, and reads it on the next entry.
    game.stop();
    store(damaged);
    enter();
    EXPECT_EQ(layout(), starter);
    const auto& saves = game.platform().saves;
    // Looks for the copy by its text, as its name is not fixed here.
    EXPECT_TRUE(std::ranges::any_of(saves.list("green_house"), [&](const std::string& name) {
      return saves.read("green_house/" + name) == damaged;
    }));
  }
}

TEST_F(YardRoom, OnlyYardKindsAndTypedFieldsAreTakenFromTheFile) {
  store(R"({
    "obj_g4_control": {"1": {"x": 1}},
    "obj_ball": {"2": {"x": 1e300, "y": "low", "depth": -99999, "state": 7, "alpha": 0, "mt_enable": false}, "3": 5},
    "obj_toybox": {"4": {"x": 2000, "y": 400, "items": ["obj_dog", "obj_helicopter", -4, "obj_auto"]}},
    "obj_auto": {"5": {"x": 2200, "y": 560, "item_index": 3}},
    "obj_cone": {"6": {"removed": true}},
    "obj_chair": {"7": {}, "8": {}, "9": {"depth": -12}}
  })");
  enter();
  EXPECT_EQ(count<obj_g4_control>(), 1);
  // The x of 1e300 is cut to the width of the site, and the y, which is no number, ends at its
  // height.
  EXPECT_EQ(the<obj_ball>().pos, site_size);
  EXPECT_FALSE(the<obj_ball>().held());
  EXPECT_TRUE(at_hand(the<obj_ball>()) && at_hand(the<obj_auto>()) && at_hand(the<obj_dog>()));
  EXPECT_EQ(count<obj_cone>(), 0);
  // Three chairs are in the file, but the yard keeps two.
  EXPECT_EQ(profile().at("obj_chair").size(), 2);
  EXPECT_TRUE(logged("obj_g4_control") && logged("mt_enable"));
}

TEST_F(YardRoom, AFailedWriteSaysSoAndLeavesTheFileAsItWas) {
  enter();
  const auto before = profile();
  game.platform().saves.fail_at = [](auto step) { return step == WritableFolder::WriteStep::flush; };
  EXPECT_FALSE(remove_record(the<obj_ball>()));
  EXPECT_EQ(profile(), before);
}

TEST_F(YardRoom, AStageClearsTheBuildingSceneAndTheBuildersTakeTheirThings) {
  enter();
  carry(the<obj_color_bucket_blue>(), {700, 200});
  tap(the<obj_color_bucket_blue>());
  ASSERT_EQ(count<obj_color_stain>(), 1);
  EXPECT_FALSE(is_building_available(game.world()));

  // The zone is told to cover the whole scene first, so that the bucket and the stain both count
  // as in the way.
  the<obj_building_zone>().calculate_building_collison_mask(ZoneMask::whole_scene);
  resolve_interrupted_building(game.world());
  game.wait(long_enough);
  EXPECT_EQ(count<obj_color_stain>(), 0);
  EXPECT_EQ(the<obj_color_bucket_blue>().box().bottom, site_size.y);

  remove_building_objects(game.world());
  restart();
  // Ten of the 46 toys are gone for good, which the restart proves.
  EXPECT_EQ(layout().size(), 36);
}

TEST_F(YardRoom, TheLeverOfAFinishedHouseShieldsNoToy) {
  game.put("setting.json", "house_0", "9");
  enter();
  auto& ball = the<obj_ball>();
  const Vec2 knob = the<obj_lever>().pos;
  look_at(0);
  // Puts the middle of the ball right on the knob, so one press could hit either.
  ball.pos += knob - ball.box().centre();
  game.down(knob);
  EXPECT_TRUE(ball.md);
}

TEST_F(YardRoom, TheTimedBreakDropsWhatIsHeldAndResumesTheRoomAsItWas) {
  enter();
  tap(the<obj_mailbox>());
  // A Ref goes empty with its object, so the check after the break would notice a letter that was
  // destroyed and made again.
  const Ref<obj_mail> letter = &the<obj_mail>();
  const auto before = layout();
  press(*letter);
  const Rect view = game.world().camera;
  game.wait_until([&] { return gates_showing(game.world()); }, game.world().seconds(180));
  game.until(rm_building);

  ASSERT_TRUE(letter);
  EXPECT_TRUE(at_hand(*letter));
  EXPECT_EQ(layout(), before);
  EXPECT_EQ(game.world().camera, view);
  // The finger has been down through the break, which already let go of the letter.
  game.up();
  leave();
  EXPECT_THAT(profile().at("obj_mail"), testing::IsEmpty()) << "the room is not kept for ever";
}

TEST_F(YardRoom, NoToyIsLostToAMonkey) {
  constexpr int spell = 50;
  enter();
  for (int frames = 0; frames < 20000; frames += spell) {
    game.monkey(spell);
    if (game.in_room(rm_building) && game.settled()) continue;
    // It has found the way out.
    game.wait_until([&] { return game.settled(); });
    if (!game.in_room(rm_building)) enter();
    // Jumps about the yard so that the monkey does not stay at one end: 50 frames give x 350, and
    // 450 give 3150 - 3000 = 150.
    look_at(frames * 7 % 3000);
  }
  game.wait(long_enough);
  for (const obj_interactive_drag& item : game.world().all<obj_interactive_drag>()) {
    const auto* slotted = dynamic_cast<const obj_item*>(&item);
    EXPECT_TRUE(at_hand(item) || (slotted && slotted->item_index != obj_item::no_slot)) << item.kind();
  }

  // From the front of each heap to its back, every toy takes a press. What can be carried can be put out of the way.
  restart();
  EXPECT_EQ(layout().size(), 46);
  std::vector<Ref<obj_interactive>> toys;
  for (obj_interactive& toy : game.world().all<obj_interactive>()) {
    if (!toy.kind().empty()) toys.emplace_back(&toy);
  }
  // A lower depth is nearer the viewer, so an ascending sort begins with the toys that cover
  // others.
  std::ranges::stable_sort(toys, {}, [](const auto& toy) { return toy->depth; });
  for (const auto& toy : toys) {
    const auto item = toy.as<obj_interactive_drag>();
    if (item && item->occupied()) continue;  // it rides in a collector
    press(*toy);
    EXPECT_TRUE(toy->md) << toy->kind();
    game.up();
    game.wait(40);
    if (item) item->hand_over();
  }
}

TEST(YardWithoutItsFiles, GetsEveryToyOnOneSpotAndAStageThatCannotEndLeadsBackToTown) {
  const AssetsWithout assets("green_house");
  Driver game({.assets = assets.path()});
  game.go_to(rm_building);
  int toys = 0;
  for (const auto& [kind, records] : read_profile(game.world())) {
    toys += static_cast<int>(std::ranges::count(records, fallback_spot, [](auto& it) { return it.second.pos; }));
  }
  EXPECT_EQ(toys, 46);
  EXPECT_EQ(game.world().count<obj_apple>(), 5);

  game.restart();
  game.go_to(rm_building, 1);
  game.until(rm_main_menu, 200);
  EXPECT_THAT(game.faults(), testing::IsEmpty());
}

struct YardDeveloper : YardRoom {
  YardDeveloper() : YardRoom({.build = Build::desktop}) {}
};

TEST_F(YardDeveloper, ALongPressLiftsAFixedToyAndItsNewPlaceAndDepthAreSaved) {
  enter();
  game.world().state<YardAids>() = {.debug_location = true, .debug_draw = true};
  for (obj_interactive* toy : std::initializer_list<obj_interactive*>{&the<obj_booth>(), &the<obj_hose>()}) {
    SCOPED_TRACE(toy->kind());
    const Vec2 goal = toy->pos + Vec2{-40, 30};
    press(*toy);
    game.wait(65);
    // Moves the finger by the same (-40, 30) as the toy has to go, so it does not matter where it
    // is gripped. The 65 frames before this make the press a long one.
    game.move(toy->mt_mouse + (goal - toy->pos));
    game.key(Key::wheel_down);
    game.up();
    game.wait(long_enough);
    const auto saved = record(*toy);
    EXPECT_LT(distance({saved.at("x"), saved.at("y")}, goal), 0.01);
    EXPECT_EQ(saved.at("depth"), -3);
    // Lifting a toy must not work as a tap too.
    EXPECT_EQ(toy->state, obj_interactive::off);
  }
}

}  // namespace
}  // namespace wf::greenhouse
