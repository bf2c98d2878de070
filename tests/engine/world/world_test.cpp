/*
 * Runs a World on a headless host one frame at a time and checks the order of events, lifetimes,
 * room changes, timers, paths and kind names. Witness instances write their events into a shared
 * log, which the fixture's frame() clears, fills by running one frame and returns for comparison.
 * An action stored under an event's name runs right after that event is logged, so a test can
 * create, destroy or change rooms in the middle of a frame. The last test builds worlds of its own
 * and checks the order in which instances are freed.
 */
#include "engine/world/world.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "engine/graphics/image.hpp"
#include "platform/files/files.hpp"
#include "platform/headless/headless_platform.hpp"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

constexpr RoomId yard{"yard"};
constexpr RoomId shed{"shed"};

/// Writes down the events of its life, and can be told what else to do in them.
class Witness : public Instance {
 public:
  Witness(Log& log, std::string name) : log(log), name(std::move(name)) {}

  // Idle until a test calls start with a number of frames.
  Timer timer{this, [this] { saw("timer"); }};
  // Actions by event name, such as "begin" or "destroy"; each runs whenever its event is seen.
  std::map<std::string, std::function<void()>> also;

 protected:
  // Logs before it acts, so the event stands in the log even when its action is cut short. Asking
  // contains first keeps operator[] from adding an empty function, which would throw when called.
  void saw(const std::string& event) {
    log.push_back(name + " " + event);
    if (also.contains(event)) also[event]();
  }

 private:
  void on_destroy() override { saw("destroy"); }
  void on_room_start() override { saw("room start"); }
  void on_room_end() override { saw("room end"); }
  void on_key(Key /*key*/) override { saw("key"); }

  // Belongs to the test and must outlive the world, whose instances write through it.
  Log& log;
  std::string name;
};

/// Writes down the events of each frame as well.
class FrameWitness final : public Witness {
 public:
  using Witness::Witness;

 private:
  void on_begin_step() override { saw("begin"); }
  void on_step() override { saw("step"); }
  void on_animation_end() override { saw("animation end"); }
  void on_end_step() override { saw("end"); }
  void on_draw(Canvas& /*canvas*/) override { saw("draw"); }
  void on_draw_end(Canvas& /*canvas*/) override { saw("draw end"); }
  void on_draw_gui(Canvas& /*canvas*/) override { saw("gui"); }
  void on_present(Canvas& /*canvas*/, const Sprite& /*frame*/) override { saw("present"); }
};

/// A kind known by the name that it declares.
class Crate final : public Witness {
 public:
  static constexpr std::string_view known_as = "obj_crate";
  using Witness::Witness;
};

/// A family of kinds that the design names by its base: a box, and a crate that is a box.
class Box : public Witness {
 public:
  using Witness::Witness;
};
class CrateOfBoxes final : public Box {
 public:
  static constexpr std::string_view known_as = "obj_crate_of_boxes";
  using Box::Box;
};
// Box declares no known_as, so this ties its type to a name of the design. A kind derived from Box
// answers to that name as well as to its own.
const KindFamily box_family{typeid(Box), "obj_box"};

/// Puts a strip of two frames into an asset folder.
const std::filesystem::path& with_a_strip(const TemporaryFolder& folder) {
  // Two pixels of four bytes each make the 8 bytes, all of them 255, and the meta file splits the
  // picture into two frames. This runs while the fixture's host is being built, so the files are
  // there before the host is.
  WritableFolder writer(folder.path());
  EXPECT_TRUE(writer.write("strip.png", encode_png({{2, 1}, std::vector<std::uint8_t>(8, 255)})));
  EXPECT_TRUE(writer.write("strip.meta", R"({"frames": 2})"));
  return folder.path();
}

class WorldTest : public testing::Test {
 protected:
  // Each test begins in the yard, with nobody in either room. Unless a derived fixture asks for
  // another build, it is the player's.
  explicit WorldTest(Build build = Build::player) : host({.build = build, .assets = with_a_strip(assets)}) {
    world.add_room({yard});
    world.add_room({shed});
    world.start(yard);
  }

  template <class Kind = Witness>
  Ref<Kind> make(const std::string& name, double depth = 0) {
    return world.create<Kind>({}, depth, log, name);
  }

  /// What was seen in the next frame, of the events whose names end so.
  Log frame(const std::string& ending = "") {
    // Whatever was logged between frames is dropped here, so a test that cares about it must look
    // at log first. An empty ending keeps every line, while "draw" does not let "draw end"
    // through.
    log.clear();
    world.run_frame();
    std::erase_if(log, [&](const std::string& line) { return !line.ends_with(ending); });
    return log;
  }

  // assets must come first, since the host's initialiser writes into it, and log before world, so
  // that it is still there while the world is torn down.
  TemporaryFolder assets;
  Log log;
  HeadlessPlatform host;
  // Told never to render, the world still sends the draw events, as the test of the frame's order
  // shows.
  World world{host.platform(), Rendering::never};
};

/// Where the developer's keys act.
class DesktopWorldTest : public WorldTest {
 protected:
  DesktopWorldTest() : WorldTest(Build::desktop) {}
};

// The posted answer comes first. "late" is made during begin, so it misses that event and joins
// from the key on; its depth of -1 puts it after "a" in drawing. "a" has 5 to go at 10 a frame and
// arrives at once, and its strip, already on the last of two frames, wraps. The room asked for in
// begin is entered only after present, and leaving the yard frees "a" without a destroy event.
TEST_F(DesktopWorldTest, AFrameRunsInOrderAndTheRoomChangesAfterIt) {
  const OwnedSprite strip = world.graphics().load_picture("strip.png");
  const auto a = make<FrameWitness>("a");
  a->timer.start(1);
  a->move_to({5, 0}, 10, [&] { log.emplace_back("a arrival"); });
  a->set_sprite(strip.get());
  a->figure.frame = 1;
  a->also["begin"] = [&] {
    make<FrameWitness>("late", -1);
    world.change_room(shed);
  };
  host.platform().answers.post([&] { log.emplace_back("answer"); });
  host.platform().input.key_down(Key::space);

  EXPECT_THAT(frame(),
              ElementsAre("answer", "a begin", "a timer", "a key", "late key", "a step", "late step", "a arrival",
                          "a animation end", "a end", "late end", "a draw", "late draw", "a draw end", "late draw end",
                          "a gui", "late gui", "a present", "late present", "a room end", "late room end"));
  EXPECT_TRUE(world.in_room(shed));
  EXPECT_FALSE(a);
}

// Depth 1 goes before 0.5, and of the two at depth 1 the later made goes first, so the first made
// ends up above it. An invisible instance gets no draw event at all.
TEST_F(WorldTest, LowerDepthIsDrawnLaterAndAtEqualDepthTheFirstMade) {
  make<FrameWitness>("first", 1);
  make<FrameWitness>("front", 0.5);
  make<FrameWitness>("second", 1);
  make<FrameWitness>("hidden")->visible = false;
  EXPECT_THAT(frame("draw"), ElementsAre("second draw", "first draw", "front draw"));
}

// The timer that "a" sets for "b" in frame 1 waits for frame 2, although "b" was made after "a"
// and might still have had its turn. The start(2) made in frame 1 fires in frame 3.
TEST_F(WorldTest, ATimerOfOneFiresInTheNextFrameWhoeverSetsIt) {
  const auto a = make("a");
  const auto b = make("b");
  a->also["timer"] = [&] {
    a->timer.start(2);
    b->timer.start(1);
  };
  a->timer.start(1);
  EXPECT_THAT(frame(), ElementsAre("a timer"));
  EXPECT_THAT(frame(), ElementsAre("b timer"));
  EXPECT_THAT(frame(), ElementsAre("a timer"));
}

// The destroy event runs while the instance is still counted, and destroying it again from there
// must neither repeat the event nor recurse. Afterwards its callback and its running timer stay
// silent, and making "b" does not bring the old reference back to life.
TEST_F(WorldTest, AnInstanceStillCountsWhileItIsDestroyedOnce) {
  const auto a = make("a");
  const Callback callback(a.get(), [&] { log.emplace_back("called"); });
  a->timer.start(1);
  a->also["destroy"] = [&] {
    EXPECT_EQ(world.count<Witness>(), 1);
    a->destroy();
  };
  a->destroy();
  callback();

  EXPECT_THAT(log, ElementsAre("a destroy"));
  EXPECT_FALSE(world.exists<Witness>());
  EXPECT_THAT(frame(), IsEmpty());
  make("b");
  EXPECT_FALSE(a);
}

TEST_F(WorldTest, AWalkMeetsDerivedKindsAndNeitherTheNewNorTheDestroyed) {
  const auto a = make("a");
  const auto b = make("b");
  const auto c = make<FrameWitness>("c");
  std::vector<Witness*> met;
  // "b" is destroyed while "a" is visited, so the walk never meets it, and the second b.destroy(),
  // during "c", finds nothing left to do. Each of the two visits makes one new witness, which
  // leaves 4: "a", "c" and two new ones.
  for (Witness& witness : world.all<Witness>()) {
    met.push_back(&witness);
    b.destroy();
    make("new");
  }
  EXPECT_THAT(met, ElementsAre(a.get(), c.get()));
  EXPECT_EQ(world.count<Witness>(), 4);
  EXPECT_EQ(world.find<FrameWitness>(), c);
}

// A declared name takes the place of the class name, so a Crate is not known as "Crate". A
// family's name is added instead of replacing anything: a Box answers to "obj_box", and a
// CrateOfBoxes to "obj_box", "Box" and its own name. Names of base classes hold for derived kinds,
// never the other way round.
TEST_F(WorldTest, AKindIsKnownByTheNameItDeclaresOrElseByItsClassAndByItsFamily) {
  const Ref<Instance> crate = make<Crate>("crate");
  const Ref<Instance> plain = make<FrameWitness>("plain");
  const Ref<Instance> box = make<Box>("box");
  const Ref<Instance> boxes = make<CrateOfBoxes>("boxes");
  EXPECT_EQ(kind_name(*crate), "obj_crate");
  EXPECT_EQ(kind_name<Crate>(), "obj_crate");
  EXPECT_EQ(kind_name(*plain), "FrameWitness");
  EXPECT_EQ(kind_name<FrameWitness>(), "FrameWitness");
  struct Case {
    Ref<Instance> instance;
    std::string_view name;
    bool named;
  };
  for (const auto& [instance, name, named] : {Case{crate, "obj_crate", true},
                                              {crate, "Witness", true},
                                              {crate, "Instance", true},
                                              {crate, "Crate", false},
                                              {plain, "FrameWitness", true},
                                              {plain, "Witness", true},
                                              {plain, "obj_crate", false},
                                              {box, "obj_box", true},
                                              {boxes, "obj_box", true},
                                              {boxes, "obj_crate_of_boxes", true},
                                              {boxes, "Box", true},
                                              {crate, "obj_box", false}}) {
    EXPECT_EQ(is_kind_named(*instance, name), named) << kind_name(*instance) << " as " << name;
  }
}

// Reaching through the stale reference ends this one step handler. "b" still gets its step, and
// the host records a single fault.
TEST_F(WorldTest, AStaleReferenceCostsOneHandlerAndIsReported) {
  const auto gone = make("gone");
  gone->destroy();
  const auto a = make<FrameWitness>("a");
  a->also["step"] = [&] { gone->pos.x = 1; };
  make<FrameWitness>("b");

  EXPECT_THAT(frame("step"), ElementsAre("a step", "b step"));
  EXPECT_EQ(host.names(Happening::Type::fault).size(), 1U);
}

// The resident's timer of 2 counts one frame in the yard, stands still for the two frames that
// begin in the shed, and fires in the first frame after the return. While the shed is open the
// resident is not counted, only the traveller is. The camera's place comes back with the room it
// belongs to.
TEST_F(WorldTest, AKeptRoomIsFrozenAndResumed) {
  const auto resident = make("resident");
  make("traveller")->persistent = true;
  resident->timer.start(2);
  world.camera = world.camera.moved({300, 0});
  world.room_kept = true;
  world.change_room(shed);
  EXPECT_THAT(frame(), ElementsAre("resident room end", "traveller room end", "traveller room start"));
  EXPECT_EQ(world.count<Witness>(), 1);
  EXPECT_THAT(frame(), IsEmpty());

  world.change_room(yard);
  EXPECT_THAT(frame(), ElementsAre("traveller room end", "resident room start", "traveller room start"));
  EXPECT_EQ(world.camera.left, 300);
  EXPECT_THAT(frame(), ElementsAre("resident timer"));
}

// Porch replaces yard before the frame ends, so the yard is not entered a second time. Porch's
// setup then asks for the shed, which follows within the same frame, yet the doorman still gets
// both its room start and its room end.
TEST_F(WorldTest, TheLastRequestWinsAndOneDuringEntryFollowsAtOnce) {
  constexpr RoomId porch{"porch"};
  world.add_room({porch, [&](World& entered) {
                    make("doorman");
                    entered.change_room(shed);
                  }});
  world.change_room(yard);
  world.change_room(porch);
  EXPECT_THAT(frame(), ElementsAre("doorman room start", "doorman room end"));
  EXPECT_THAT(host.names(Happening::Type::room), ElementsAre("yard", "porch", "shed"));
}

// In the player's build the space key reaches neither on_key nor key_held; in the desktop build it
// does reach on_key.
TEST_F(WorldTest, APlayersKeysDoNothing) {
  make("a");
  host.platform().input.key_down(Key::space);
  EXPECT_THAT(frame(), IsEmpty());
  EXPECT_FALSE(world.key_held(Key::space));
}

// Replacing a path drops its arrival, so FAIL must not run. Seven frames of 0.1 cover 0.7, and the
// position must then equal the target exactly, with no rounding left over. The path set from
// within that arrival has no way to go, yet it arrives in a later frame, and the ninth frame shows
// that it does so only once.
TEST_F(WorldTest, APathEndsExactlyOnceAndAReplacedOneNever) {
  const auto a = make("a");
  int arrivals = 0;
  a->move_to({100, 0}, 200, [] { FAIL(); });
  a->move_to({0.7, 0}, 0.1, [&] {
    ++arrivals;
    a->move_to(a->pos, 5, [&] { ++arrivals; });
  });
  for (int i = 0; i < 7; ++i) frame();
  EXPECT_EQ(a->pos, (Vec2{0.7, 0}));
  EXPECT_EQ(arrivals, 1);
  frame();
  frame();
  EXPECT_EQ(arrivals, 2);
}

TEST_F(WorldTest, ARoomsSpeedSetsItsFrameForTimersAnimationsAndSounds) {
  const auto tone = assets.path() / "tone.ogg";
  // Two seconds long, so the tone is still playing when its position is read after one.
  ASSERT_EQ(std::system(fmt::format("sox -n -r 44100 -c 1 '{}' synth 2 sine 440", tone.string()).c_str()), 0);
  const OwnedSprite strip = world.graphics().load_picture("strip.png");  // two frames at 30 a second
  struct Case {
    RoomId room;
    int speed;
    int first_wrap;
  };
  // The strip's two frames last 2 / 30 s together, which is 4 frames at speed 60 and 2 at speed
  // 30.
  for (const auto& [room, speed, first_wrap] : {Case{{"deck"}, 60, 4}, Case{{"quay"}, 30, 2}}) {
    world.add_room({.id = room, .speed = speed});
    world.change_room(room);
    // The room changes at the end of this frame, so the sailor has to be made after it to live in
    // the new room.
    frame();
    EXPECT_EQ(world.frame_time(), 1.0 / speed);
    EXPECT_EQ(world.seconds(0.5), speed / 2);

    const auto sailor = make<FrameWitness>("sailor");
    sailor->timer.start(sailor->seconds(1));
    sailor->set_sprite(strip.get());
    const Sound song = world.mixer().stream("tone.ogg");
    // Maps each event to the numbers of the frames that saw it. The timer's list must be the
    // single number speed: one second, once.
    std::map<std::string, std::vector<int>> seen;
    for (int count = 1; count <= speed; ++count) {
      for (const std::string& line : frame()) seen[line].push_back(count);
    }
    EXPECT_EQ(seen["sailor timer"], std::vector{speed}) << "at " << speed;
    EXPECT_EQ(seen["sailor animation end"].front(), first_wrap) << "at " << speed;
    EXPECT_NEAR(song.position(), 1, 1e-9) << "at " << speed;
    song.stop();
  }
}

/// What a tool owns and its hose uses to the hose's last moment.
struct Reel {
  explicit Reel(Log& log) : log(log) {}
  Reel(const Reel&) = delete;
  Reel& operator=(const Reel&) = delete;
  ~Reel() { log.emplace_back("reel freed"); }

  void wind_in() const { log.emplace_back("hose wound in"); }

  Log& log;
};

class Tool final : public Instance {
 public:
  explicit Tool(Log& log) : reel(log) {}
  // Freed together with the tool, while the hose holds no more than a reference to it.
  const Reel reel;
};

/// Made after its tool, it counts on the tool's reel outliving it.
class Hose final : public Instance {
 public:
  explicit Hose(const Reel& reel) : reel(reel) {}
  Hose(const Hose&) = delete;
  Hose& operator=(const Hose&) = delete;
  // Uses the reel during destruction, so freeing the tool first would leave the reference
  // dangling.
  ~Hose() override { reel.wind_in(); }

 private:
  const Reel& reel;
};

// The hose, made last, must be freed first in each of the three ways in which both can end. The
// log is declared before the world because destructors write to it.
TEST(Teardown, WhatAnInstanceOwnsOutlivesWhatCameToDependOnIt) {
  using Ending = std::function<void(std::optional<World>&)>;
  const std::pair<std::string, Ending> endings[] = {
      {"the room ends",
       [](auto& world) {
         world->change_room(shed);
         world->run_frame();
       }},
      {"both are destroyed in one frame",
       [](auto& world) {
         // The type of world depends on the lambda's auto parameter, so the call needs the word
         // template to be parsed.
         world->template destroy_all<Instance>();
         world->run_frame();
       }},
      {"the game ends", [](auto& world) { world.reset(); }},
  };
  for (const auto& [ending, end] : endings) {
    Log log;
    HeadlessPlatform host;
    // Being an optional, the world can be destroyed by the ending itself; the reset after the
    // check does nothing if that has already happened.
    std::optional<World> world(std::in_place, host.platform(), Rendering::never);
    world->add_room({yard});
    world->add_room({shed});
    world->start(yard);
    const auto tool = world->create<Tool>({}, 0, log);
    world->create<Hose>({}, 0, tool->reel);
    end(world);
    EXPECT_THAT(log, ElementsAre("hose wound in", "reel freed")) << "when " << ending;
    world.reset();
  }
}

}  // namespace
}  // namespace wf
