/*
 * Plays the welding stage with a simulated finger and checks how its tools, bulbs and hints
 * behave. A visit runs in a fixed order: the torch welds the samples along the crack, the grinder
 * grinds them, then a bulb that fits is dropped in the sprayer's slot and the sprayer paints. The
 * helpers at the top pick a vehicle and carry a visit as far as the bulbs, so that a test can
 * begin at the phase it is about. Switches and saved values are set before go_to() enters the
 * room.
 */
#include <set>

#include "campaigns/railway/scenery.hpp"
#include "campaigns/railway/voices.hpp"
#include "core/progress/switches.hpp"
#include "core/progress/trains_data.hpp"
#include "core/screen/screen.hpp"
#include "core/sound/railway_voices.hpp"
#include "engine/graphics/mask.hpp"
#include "games/town_games.hpp"
#include "games/workshop/welding/bulbs.hpp"
#include "games/workshop/welding/controller.hpp"
#include "games/workshop/welding/damage_layer.hpp"
#include "games/workshop/welding/hints.hpp"
#include "games/workshop/welding/tools.hpp"
#include "games/workshop/welding/vehicle.hpp"
#include "interface/pause/pause_button.hpp"

namespace wf::welding {
namespace {

// A vehicle counts when the welding tables hold a paint for it and it has a skeleton. The names
// keep the order of the entries, so at(0) below gives the same vehicle on each call, and throws if
// there is none.
std::vector<std::string> weldable_vehicles(Driver& game) {
  std::vector<std::string> names;
  for (const auto& vehicle : game.world().state<RailwayVehicles>().entries())
    if (game.world().state<WeldingTables>().paint(vehicle.name) && !vehicle.skeleton.empty())
      names.push_back(vehicle.name);
  return names;
}

/// The first vehicle that can be welded, for what every welding stage does alike.
std::string a_weldable_vehicle(Driver& game) { return weldable_vehicles(game).at(0); }

int variant(Driver& game) { return game.await<WeldingController>()->variant; }

/// Welds and grinds, and waits for the bulbs.
void mend(Driver& game) {
  auto& world = game.world();
  // The tool is looked up afresh on each pass, so the same loop works first with the torch and
  // then with the grinder. A tool that is still coming in or already leaving is passed over, and
  // the wait at the end lets the game go on.
  while (!world.exists<PaintBulb>()) {
    const auto tool = world.find<WeldingTool>();
    if (tool && tool->at_rest() && !tool->leaving()) {
      game.down(tool->pos);
      // The samples are copied because each glide runs frames of the game while the loop is still
      // walking through them. A tool may also let itself go or vanish on the way, hence the check
      // before each glide.
      for (const Sample& sample : std::vector(world.find<DamageLayer>()->samples))
        if (tool && tool->md) game.glide(sample.at - tool->tip_offset(), 6);
      game.up();
    }
    game.wait();
  }
}

/// One screen shape a case, so that the shapes run side by side.
class EveryWeldableVehicle : public testing::TestWithParam<PixelSize> {};

TEST_P(EveryWeldableVehicle, IsWeldedInEveryVariant) {
  Driver game({.size = GetParam()});
  // Some vehicles come to welding only at stages where the train driver takes its place on his route.
  game.world().state<Switches>().driver_enable = false;
  {
    const auto vehicles = weldable_vehicles(game);
    EXPECT_FALSE(vehicles.empty());
    for (const std::string& name : vehicles) {
      SCOPED_TRACE(name);
      std::set<int> played;
      // The test does not choose the variant, so it enters the room again until each one has come
      // up. After 60 tries it gives up, and a variant that never came fails the size check below
      // instead of looping for ever.
      for (int tries = 0; played.size() < variants && tries < 60; ++tries) {
        const std::string engine = fmt::format("trains_game/sounds/{}", get_snd_engine_car(game.world(), name));
        // heard() counts from the start of the game, so the number before the visit is kept and
        // one visit must add exactly one.
        const int engines = game.heard(engine);
        game.go_to(rm_game_welding, name);
        played.insert(variant(game));
        game.play();
        // An ASSERT ends the test here, since another visit would tell nothing once the game is
        // stuck in a wrong room.
        ASSERT_TRUE(game.in_room(rm_main_menu));
        EXPECT_EQ(game.heard(engine), engines + 1);
      }
      EXPECT_EQ(played.size(), variants);
    }
  }
  expect_clean(game);
}

// Each case is named after its shape, so a 960 by 720 screen would read 960x720 in the results.
INSTANTIATE_TEST_SUITE_P(Welding, EveryWeldableVehicle, testing::ValuesIn(screens::all),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

// Nothing is written to first_run_tutor_welding here, so the demonstrations run. The other half of
// the rule is at the end: the flag is still set after the hand has shown the bulb, and clears once
// play() has finished the stage.
TEST(Welding, TheFirstVisitDemonstratesEachToolAndOnlyTheChildsDropCountsForTheBulb) {
  Driver game;
  game.go_to(rm_game_welding, a_weldable_vehicle(game));
  const auto torch = game.await<Torch>();
  const auto damage = game.await<DamageLayer>();
  const auto& seam = game.world().find<WeldingController>()->crack.seam;
  game.wait_until([&] { return torch->guided(); }, 400, "the torch's demonstration");
  // The hand takes the torch to the nearer end of the seam, then 20 frames along its first or last stretch at 1 px a
  // frame, and lets go.
  const bool from_end = distance(torch->tip(), seam[0]) > distance(torch->tip(), seam[3]);
  // The seam has four points. If the tip is nearer to seam[3], the hand starts there and heads for
  // seam[2]; otherwise it starts at seam[0] and heads for seam[1].
  const Vec2 end = from_end ? seam[3] : seam[0];
  const Vec2 towards = from_end ? seam[2] : seam[1];
  game.wait_until([&] { return distance(torch->tip(), end) < 0.01; }, 300, "the seam's nearer end");
  // At 1 px a frame the distance from the end equals the frames counted: 0 on the first pass and
  // 19 on the last, after which the hand has let go and run is 20.
  int run = 0;
  for (; torch->guided(); ++run) {
    EXPECT_NEAR(distance(torch->tip(), end), run, 0.01);
    // The distance alone would also fit a tip that strays sideways, so the tip must lie on the
    // stretch as well.
    EXPECT_NEAR(distance(torch->tip(), nearest_on_segment(torch->tip(), end, towards)), 0, 0.01);
    game.wait();
  }
  EXPECT_EQ(run, 20);
  EXPECT_TRUE(std::ranges::any_of(damage->samples, &Sample::welded));
  EXPECT_FALSE(damage->phase_done()) << "the child welds the rest";
  game.wait_until([&] { return torch->at_rest(); }, 100, "the torch back at rest");
  EXPECT_FALSE(torch->leaving());
  game.down(torch->pos);
  for (const Sample& sample : std::vector(damage->samples))
    if (torch && torch->md) game.glide(sample.at - torch->tip_offset(), 6);
  game.up();

  const auto grinder = game.await<Grinder>(200);
  EXPECT_EQ(grinder->angle, -5) << "the grinder stands turned a little, its disc with it";
  // Two waits are needed. The second alone would be over at once, before the hand has even taken
  // the grinder.
  game.wait_until([&] { return grinder->guided(); }, 300, "the grinder's demonstration");
  game.wait_until([&] { return !grinder->guided(); }, 300);
  EXPECT_TRUE(std::ranges::any_of(game.world().find<DamageLayer>()->samples, &Sample::ground));

  mend(game);
  // Finds the bulb anew on each call and gives an empty Ref while none fits, which the first wait
  // below checks before it looks at the bulb.
  const auto right = [&] {
    for (PaintBulb& bulb : game.world().all<PaintBulb>())
      if (bulb.fits()) return Ref<PaintBulb>(&bulb);
    return Ref<PaintBulb>();
  };
  game.wait_until([&] { return right() && right()->guided(); }, 300, "the bulb's demonstration");
  // The bulb is still following for a while after the hand lets go, as it flies home, so both must
  // be over before its place is compared.
  game.wait_until([&] { return !right()->guided() && !right()->following(); }, 300);
  game.wait_until([&] { return !game.world().exists<obj_drag_hand>(); }, 60, "the hand gone");
  EXPECT_EQ(right()->pos, right()->start_pos()) << "the demonstrated bulb flies home, and stays there";
  EXPECT_TRUE(game.world().state<TrainsData>().first_run_tutor_welding);

  game.play();
  EXPECT_FALSE(game.world().state<TrainsData>().first_run_tutor_welding);
  expect_clean(game);
}

// With a banner at the top the hand is turned by 180 degrees and points up from below the crack;
// without one it points down from above.
TEST(Welding, TheFirstVisitsPointingHandTouchesTheCrackWithItsFingertip) {
  struct Case {
    std::string_view what;
    bool ads;
  };
  for (const auto [what, ads] : {Case{"from above", false}, {"from below a banner at the top", true}}) {
    SCOPED_TRACE(what);
    Driver game;
    game.world().state<Switches>().ad = ads;
    game.go_to(rm_game_welding, 3, 1);
    const Vec2 middle = game.await<WeldingController>()->pos;
    const auto hand = game.await<PointingHand>();
    game.wait(30);
    // The hand's picture stands on its fingertip.
    EXPECT_EQ(hand->angle, ads ? 180 : 0);
    EXPECT_NEAR(hand->pos.x, middle.x, 0.01);
    // The sign makes off positive on the side where the hand belongs. Without ads, a hand at y 292
    // over a crack at 300 gives 8 and passes, while one at 308 gives -8 and fails.
    const double off = (hand->pos.y - middle.y) * (ads ? 1 : -1);
    EXPECT_TRUE(off > 0 && off <= 12) << off << " px off the crack, on the side away from a banner";
  }
}

TEST(Welding, EachToolLetGoWithItsWorkDoneAndTheRightBulbArePraised) {
  Driver game;
  game.put("trains_data.json", "first_run_tutor_welding", "0");
  game.go_to(rm_game_welding, a_weldable_vehicle(game));
  // Which praise is spoken is not fixed, so the counts of all the praise voices are added up.
  const auto praised = [&] {
    int times = 0;
    for (int number = 1; number <= praise_count; ++number)
      times += game.heard(fmt::format("en/voice/{}", praise_voice(number)));
    return times;
  };
  // The torch is let go with its last sample still open, which it may leave; the grinder lets itself go as its last
  // sample is ground.
  const auto work = [&](Ref<WeldingTool> tool, std::size_t left_open) {
    game.wait_until([&] { return tool->at_rest(); });
    const std::vector samples = game.world().find<DamageLayer>()->samples;
    game.down(tool->pos);
    // Adding left_open to i, instead of taking it from the size, keeps the unsigned numbers from
    // wrapping when there are fewer samples than that. With 10 samples and 2 left open, i runs
    // from 0 to 7.
    for (std::size_t i = 0; i + left_open < samples.size() && tool->md; ++i)
      game.glide(samples[i].at - tool->tip_offset(), 6);
    const int before = praised();
    game.up();
    EXPECT_TRUE(tool->leaving());
    return before;
  };
  // No praise yet with the torch still in the hand, and one after it is let go. The grinder's
  // count is already 2 before the finger goes up.
  EXPECT_EQ(work(game.await<Torch>(), 2), 0);
  EXPECT_EQ(praised(), 1);
  EXPECT_EQ(work(game.await<Grinder>(200), 0), 2) << "praised as it let itself go";
  mend(game);
  const auto sprayer = game.await<Sprayer>();
  game.wait_until([&] { return !sprayer->following(); });
  for (PaintBulb& bulb : game.world().all<PaintBulb>()) {
    if (!bulb.fits()) continue;
    game.drag(bulb.pos, sprayer->slot(), 20);
    break;
  }
  EXPECT_EQ(praised(), 3);
}

TEST(Welding, ARightBulbGoesInFromAsFarAs80PxFromTheSlotAndIsCarriedRightOfItsPlaceBelowTheTop) {
  Driver game;
  game.put("trains_data.json", "first_run_tutor_welding", "0");
  game.world().state<Switches>().ad = false;
  game.go_to(rm_game_welding, a_weldable_vehicle(game));
  mend(game);
  const auto sprayer = game.await<Sprayer>();
  game.wait_until([&] { return !sprayer->following(); });
  Ref<PaintBulb> bulb;
  for (PaintBulb& each : game.world().all<PaintBulb>())
    if (each.fits()) bulb = &each;
  ASSERT_TRUE(bulb);

  const Rect view = game.world().camera;
  game.down(bulb->pos);
  // The finger goes to the view's corner, far beyond where the bulb may be carried. Its x stops at
  // its own place and its y at a fixed height: for a view that begins at 0 and a picture 100 px
  // high, 0 + 50 + 80 = 130.
  game.glide(view.top_left(), 10);
  EXPECT_EQ(bulb->pos.x, bulb->start_pos().x);
  EXPECT_NEAR(bulb->pos.y,
              view.top + loadSprite(game.world(), "trains_game/welding/bulb.png", "spr_bulb_tr").size().y / 2 + 80,
              0.01);
  game.up();
  // The next drag takes hold at the bulb's place, so the bulb has to be home and still first.
  game.wait_until([&] { return !bulb->following(); });

  struct Case {
    Vec2 from_slot;
    bool goes_in;
  };
  // The reach is a distance and includes its limit: 81 px to the side or below is too far, while
  // (-48, 64) is exactly 80 px away, as 48² + 64² = 80². That case comes last because it uses up
  // the bulb.
  for (const auto [from_slot, goes_in] : {Case{{-81, 0}, false}, {{0, 81}, false}, {{-48, 64}, true}}) {
    SCOPED_TRACE(fmt::format("{},{}", from_slot.x, from_slot.y));
    game.drag(bulb->pos, sprayer->slot() + from_slot, 20);
    EXPECT_EQ(bulb->busy, goes_in);
    // A bulb that has gone in may no longer exist, so the Ref is tested before it is asked
    // anything.
    game.wait_until([&] { return !bulb || !bulb->following(); });
    EXPECT_EQ(sprayer->loaded, goes_in);
  }
}

TEST(Welding, AWrongBulbFliesHomeAndTheRightOneStartsTheSprayer) {
  Driver game;
  game.put("trains_data.json", "first_run_tutor_welding", "0");
  game.go_to(rm_game_welding, a_weldable_vehicle(game));
  mend(game);
  const auto sprayer = game.await<Sprayer>();
  game.wait_until([&] { return !sprayer->following(); });
  for (PaintBulb& bulb : game.world().all<PaintBulb>()) {
    if (bulb.fits()) continue;
    const Ref<PaintBulb> wrong = &bulb;
    game.drag(wrong->pos, sprayer->slot(), 20);
    game.wait_until([&] { return !wrong->following(); });
    EXPECT_EQ(wrong->pos, wrong->start_pos());
    EXPECT_FALSE(sprayer->loaded);
  }
  // One failing sound for each wrong bulb, which also shows that the loop above met two of them.
  EXPECT_EQ(game.heard("gc_drag_fail"), 2);
  game.play();
  EXPECT_TRUE(game.in_room(rm_main_menu));
  expect_clean(game);
}

TEST(Welding, TheSprayersJetGoesFirstAlongTheSeamWhicheverWayItRuns) {
  // The seam's own direction depends on the stage, so it is turned where needed and both
  // directions are tested on the same vehicle.
  for (const bool to_the_right : {false, true}) {
    SCOPED_TRACE(to_the_right ? "sprayed to the right" : "sprayed to the left");
    Driver game;
    game.put("trains_data.json", "first_run_tutor_welding", "0");
    game.go_to(rm_game_welding, a_weldable_vehicle(game));
    const auto damage = game.await<DamageLayer>();
    mend(game);
    const auto sprayer = game.await<Sprayer>();
    game.wait_until([&] { return !sprayer->following(); });
    // The sprayer runs from the seam's end to its start.
    auto& seam = game.world().find<WeldingController>()->crack.seam;
    // seam refers to the controller's own points, so reversing it changes what the sprayer
    // follows; this has to happen before the bulb starts it. If the seam goes from x 700 to 500,
    // the sprayer runs to the right, and a run to the left needs it reversed.
    if ((seam.front().x > seam.back().x) != to_the_right) std::ranges::reverse(seam);
    for (PaintBulb& bulb : game.world().all<PaintBulb>()) {
      if (!bulb.fits()) continue;
      game.drag(bulb.pos, sprayer->slot(), 20);
      break;
    }
    game.wait_until([&] { return damage->phase == Phase::spray; }, 100, "the spraying");
    game.wait(10);  // it has turned round
    int frames = 0;
    for (; !sprayer->painted; ++frames) {
      const Vec2 at = sprayer->pos;
      const Vec2 jet = sprayer->jet();
      double off_seam = 1e9;
      // Four points make three stretches, and the jet has to be within 1 px of the nearest of
      // them.
      for (std::size_t i = 0; i < 3; ++i)
        off_seam = std::min(off_seam, distance(jet, nearest_on_segment(jet, seam[i], seam[i + 1])));
      EXPECT_LT(off_seam, 1);
      // With a positive scale.x the sprayer faces left, so the jet must then lie to the left of
      // its place.
      EXPECT_EQ(jet.x<at.x, sprayer->scale.x> 0) << "it faces the way it sprays";
      game.wait();
      const double step = sprayer->pos.x - at.x;
      // Frames with hardly any sideways movement say nothing about direction and are skipped, as
      // is the last one. Otherwise both differences need the same sign: with the jet 20 px to the
      // left and a step of -2, the product is 40.
      if (!sprayer->painted && std::abs(step) > 0.5) {
        EXPECT_GT((jet.x - at.x) * step, 0) << "the jet goes first";
      }
    }
    // Makes sure that the checks in the loop ran on more than a few frames.
    EXPECT_GT(frames, 10);
    game.play();
    EXPECT_TRUE(game.in_room(rm_main_menu));
    expect_clean(game);
  }
}

TEST(Welding, TheToolsRestInViewOffThePauseButtonLeavingTheDriversFaceAndTheTorchTheWholeVehicleClear) {
  constexpr int solid = 160;
  constexpr double room = 8;  // kept from the view's top and from the pause button
  for (const PixelSize size :
       {PixelSize{960, 720}, screens::tablet, screens::wide, screens::long_phone, PixelSize{2400, 1080}}) {
    SCOPED_TRACE(testing::Message() << "at " << size);
    Driver game({.size = size});
    game.put("trains_data.json", "first_run_tutor_welding", "0");
    game.world().state<Switches>().driver_enable = false;
    for (const std::string& name : weldable_vehicles(game)) {
      SCOPED_TRACE(name);
      game.go_to(rm_game_welding, name);
      const auto vehicle = game.await<WeldedVehicle>();
      const Placement placement{vehicle->pos, vehicle->scale, vehicle->angle};
      // With the attachments taken from each slot whose name does not begin with "driver", the
      // mask covers the driver alone. It is empty for a vehicle without one.
      Figure driver = vehicle->figure;
      for (const std::string_view slot : vehicle->figure.slots())
        if (!slot.starts_with("driver")) driver.set_attachment(slot, "");
      const Mask face = Mask::of(driver, solid, placement);
      const Rect view = game.world().camera;
      // The box is grown by the margin here, so a plain overlap test below also catches a tool
      // that comes within 8 px of the button.
      const Rect button = game.await<obj_PauseBtn>()->box().grown(room);
      // Through a whole bob at rest, the tool and the hand that shows it on the first visit stay in the view, below
      // its top and off the pause button, and the tool leaves what lies under it in sight.
      const auto expect_at_rest = [&](const Ref<WeldingTool>& tool, std::string_view called, const Mask& kept,
                                      std::string_view what) {
        game.wait_until([&] { return tool->at_rest(); });
        std::vector<Vec2> places;
        for (int frame = 0; frame < 80 && tool->at_rest(); ++frame, game.wait()) places.push_back(tool->pos);
        // The smallest y is the highest place, as y grows downwards. Nothing in between needs a
        // test for the view's top and bottom. minmax needs at least one place, which the wait for
        // at_rest() provides.
        const auto [high, low] = std::ranges::minmax(places, {}, &Vec2::y);
        for (const Vec2 at : {high, low}) {
          const Mask held = Mask::of(tool->figure, solid, {at, tool->scale, tool->angle});
          const Rect body = held.bounds().value();
          const Rect hand = tool->hand_box(at);
          EXPECT_GE(body.top, view.top + room) << "the " << called << " reaches the view's top";
          EXPECT_TRUE(body.left >= view.left && body.right <= view.right && body.bottom <= view.bottom)
              << "the " << called << " rests partly out of the view";
          EXPECT_FALSE(body.overlaps(button)) << "the " << called << " by the pause button";
          EXPECT_FALSE(hand.overlaps(button)) << "the hand of the " << called << " by the pause button";
          const std::optional<Rect> seen = kept.bounds();
          if (!seen) continue;  // a car that nobody drives
          int hidden = 0;
          // Looks at one point in every 2 by 2 px, which keeps the masks quick to compare: a box
          // of 100 by 60 takes 50 × 30 = 1500 points. A point counts when both masks are solid
          // there.
          for (double y = seen->top; y < seen->bottom; y += 2)
            for (double x = seen->left; x < seen->right; x += 2)
              hidden += kept.contains({x, y}) && held.contains({x, y});
          EXPECT_EQ(hidden, 0) << "points of the " << what;
        }
      };
      // The torch rests above the vehicle or beside it, clear of its cab, its roof and the lamps on it.
      const Mask whole = Mask::of(vehicle->figure, solid, placement);
      const auto torch = game.await<Torch>();
      expect_at_rest(torch, "torch", whole, "vehicle under the torch");
      game.down(torch->pos);
      for (const Sample& sample : std::vector(game.world().find<DamageLayer>()->samples))
        if (torch->md) game.glide(sample.at - torch->tip_offset(), 6);
      game.up();
      // The grinder is held to less than the torch: it may rest over the vehicle, but not over the
      // driver.
      expect_at_rest(game.await<Grinder>(200), "grinder", face, "driver under the grinder");
    }
  }
}

TEST(Welding, TheTorchIsKeptClearOfTheBanner) {
  struct Case {
    int building, stage;  // whose vehicle is welded
    double top, bottom;   // of where the torch may be carried, on a 1280 x 720 screen
  };
  for (const auto [building, stage, top, bottom] : {Case{0, 1, 185, 512}, Case{4, 11, 80, 326}}) {
    SCOPED_TRACE(stage);
    Driver game;
    game.put("trains_data.json", "first_run_tutor_welding", "0");
    game.world().state<Switches>().driver_enable = false;  // he follows the second stage's clip
    game.go_to(rm_game_welding, building, stage);
    const auto torch = game.await<Torch>();
    game.wait_until([&] { return torch->at_rest(); });
    game.down(torch->pos);
    // The finger goes well past both edges of the screen, to -300 and then 900, so where the torch
    // stops is its own limit and not the finger's place.
    game.glide({torch->pos.x, -300}, 10);
    EXPECT_NEAR(torch->pos.y, top, 0.5);
    game.glide({torch->pos.x, 900}, 20);
    EXPECT_NEAR(torch->pos.y, bottom, 0.5);
    game.up();
  }
}

TEST(Welding, AHeldToolStandsOffABannerThatReachesIntoItsWay) {
  // On a phone whose banner is large for its screen, the banner's square reaches below the torch's highest place.
  Driver game({.build = Build::android, .services = {.ads = ServiceSettings::Ads::demo}});
  game.put("trains_data.json", "first_run_tutor_welding", "0");
  game.go_to(rm_game_welding, 0, 1);
  const auto torch = game.await<Torch>();
  game.wait_until([&] { return torch->at_rest(); });
  // The banner is made larger once the torch is at rest, and its square is read after that, so
  // that it has the new size.
  game.world().state<BannerArea>().pixels = {900, 300};
  const Rect banner = get_banner_square(game.world()).grown(40);
  game.down(torch->pos);
  // This point lies within the banner's width at the top of the view, so a torch that simply
  // followed the finger would cover the banner.
  game.glide({banner.right - 50, game.world().camera.top}, 20);
  const Vec2 half = torch->sprite().size() * torch->scale / 2;
  // The middles of the sides are tested along with the corners, since a banner can reach into a
  // side between two corners. Shrinking the square by half a pixel lets the torch touch its edge.
  for (const Vec2 side : {Vec2{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
    EXPECT_FALSE(banner.grown(-0.5).contains(torch->pos + side * half)) << side.x << "," << side.y;
  }
  game.up();
}

TEST(Welding, TheTorchMayLeaveASampleOrTwoOpenButTheGrinderNone) {
  Driver game;
  game.put("trains_data.json", "first_run_tutor_welding", "0");
  game.go_to(rm_game_welding, a_weldable_vehicle(game));
  const auto damage = game.await<DamageLayer>();
  struct Case {
    std::size_t samples, done;
    bool weld_done;
  };
  // Welding forgives up to two open samples, but fewer when there are few: 8 of 10 and 18 of 20
  // are enough, 17 of 20 and 7 of 9 are not. With no samples both phases count as done.
  for (const auto [samples, done, weld_done] :
       {Case{9, 7, false}, {9, 8, true}, {10, 8, true}, {20, 17, false}, {20, 18, true}, {0, 0, true}}) {
    damage->samples.assign(samples, Sample{});
    // Both marks are set, so that the same samples can be judged first as welding and then as
    // grinding.
    for (std::size_t i = 0; i < done; ++i) damage->samples[i].welded = damage->samples[i].ground = true;
    damage->phase = Phase::weld;
    EXPECT_EQ(damage->phase_done(), weld_done) << samples << " " << done;
    damage->phase = Phase::grind;
    EXPECT_EQ(damage->phase_done(), done == samples) << samples << " " << done;
  }
}

TEST(Welding, PausedWithTheTorchHalfWayAlongTheSeamItPlaysOn) {
  Driver game;
  game.go_to(rm_game_welding, a_weldable_vehicle(game));
  const auto torch = game.await<Torch>();
  // This is a first visit, so the finger waits until the hand is not guiding the torch.
  game.wait_until([&] { return torch->at_rest() && !torch->guided(); }, 400);
  game.down(torch->pos);
  const auto& samples = game.world().find<DamageLayer>()->samples;
  game.glide(samples[samples.size() / 2].at, 10);
  pause_and_choose<obj_pBack>(game, rm_game_welding, Pausing::by_button);
  EXPECT_FALSE(torch->md) << "the finger was lifted in the pause";
  game.play();
  EXPECT_TRUE(game.in_room(rm_main_menu));
  expect_clean(game);
}

TEST(Welding, AfterTheMonkeyTheStageIsStillWon) {
  // The seed is fixed so that a failure can be repeated with the same random input.
  Driver game({.seed = 7});
  game.go_to(rm_game_welding, a_weldable_vehicle(game));
  for (int burst = 0; burst < 20 && game.in_room(rm_game_welding); ++burst) {
    game.monkey(50);
    // A burst can end in the middle of a change of room, so the game settles before the room is
    // read, and again after a pause is closed.
    game.wait_until([&] { return game.settled(); });
    if (game.in_room(rm_pause)) game.key(Key::back);
    game.wait_until([&] { return game.settled(); });
  }
  // The random taps may have left the stage; it is then entered again, so that play() has one to
  // win.
  if (!game.in_room(rm_game_welding)) game.go_to(rm_game_welding, a_weldable_vehicle(game));
  game.play();
  EXPECT_TRUE(game.in_room(rm_main_menu));
  expect_clean(game);
}

}  // namespace
}  // namespace wf::welding
