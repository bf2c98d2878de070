/*
 * Opens a bar of three vehicles in a bare room and checks scrolling, choosing and closing. The
 * fixture fills the bar and opens it before each test, and after a press or swipe the tests wait
 * for the movement to end before they measure.
 */
#include "interface/bar/bar.hpp"

#include "core/progress/town.hpp"
#include "support/bare_rooms.hpp"

namespace wf {
namespace {

// In a view 1024 wide the two slots lie at 0.3 and 0.7 of the width, so 512 falls midway between
// them.
constexpr double first_slot = 307.2;
constexpr double last_slot = 716.8;
constexpr double row = 475;

class VehicleBar : public testing::Test {
 protected:
  VehicleBar() {
    // Three vehicles for two slots leave exactly one step to scroll.
    for (const VehicleType type : {3, 4, 5}) {
      vehicles.push_back(world.create<obj_bar_element>({}, 0, type, get_transport_collection(world, type)));
    }
    create_bar(world, vehicles, state);
    toggle();
  }

  void toggle() {
    game.press<obj_activation_bar_btn>();
    game.wait(16);
  }

  BareGame game{bare_room, {.size = {1024, 575}}};
  World& world = game.world();
  BarState& state = world.state<BarStates>().wash_bar_state;
  obj_bar::Elements vehicles;
};

TEST_F(VehicleBar, ASwipeScrollsOneSlotAndNeverPastTheEnd) {
  for (int swipe = 0; swipe < 2; ++swipe) {
    game.drag({800, row}, {200, row}, 30);
    game.wait(16);
    EXPECT_EQ(vehicles[0]->alpha, 0);
    EXPECT_NEAR(vehicles[1]->pos.x, first_slot, 0.01);
    EXPECT_NEAR(vehicles[2]->pos.x, last_slot, 0.01);
    EXPECT_EQ(vehicles[2]->alpha, 1);
  }
  game.press<obj_scroll_btn>();
  game.wait(16);
  EXPECT_NEAR(*state.element_start_pos, first_slot, 0.01);
}

TEST_F(VehicleBar, ATapOnAVehicleRestartsTheGameWithIt) {
  world.state<TownVisit>().current_machine = 1;
  game.tap({512, row});  // between two
  game.wait(12);
  // A slip of 49 px still counts as a tap.
  game.drag({last_slot, row}, {last_slot + 49, row});
  game.wait(12);
  game.until(bare_room);
  EXPECT_FALSE(world.exists<obj_bar>());
  EXPECT_EQ(get_transport(world), 4);
  // The chosen 4 stands where 1 would be in ascending order, and 1 where 4 would be.
  EXPECT_THAT(world.state<VehicleOrder>().available_transport, testing::ElementsAre(0, 4, 2, 3, 1, 5));
}

TEST_F(VehicleBar, ClosesForADragAndForGoodAtTheFinish) {
  const auto tool = world.create<mtObj>();
  // While something is being dragged, the bar closes and the button cannot open it.
  tool->md = true;
  game.wait(17);
  toggle();
  EXPECT_FALSE(state.is_open);
  tool->md = false;
  toggle();
  EXPECT_TRUE(state.is_open);

  close_and_block_bar(world);
  game.wait(16);
  toggle();
  EXPECT_FALSE(state.is_open);
}

}  // namespace
}  // namespace wf
