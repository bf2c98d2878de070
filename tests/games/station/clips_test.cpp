#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/art/loading.hpp"
#include "core/progress/railway_stages.hpp"
#include "engine/graphics/colour.hpp"
#include "engine/graphics/figure.hpp"
#include "engine/graphics/mask.hpp"
#include "engine/graphics/pictures/sprite_data.hpp"
#include "engine/graphics/skeleton/posture.hpp"
#include "engine/graphics/skeleton/skeleton.hpp"
#include "engine/world/world.hpp"
#include "games/station/stage_table.hpp"
#include "platform/headless/headless_platform.hpp"
#include "support/stage_table.hpp"

/// What the station's controllers need of the clips that its tables name.
namespace wf::station {
namespace {

using testing::UnorderedElementsAre;

/// An animation's frames, by name.
using Lengths = std::map<std::string, int, std::less<>>;

class StationClips : public testing::Test {
 protected:
  ~StationClips() override { EXPECT_THAT(host.names(Happening::Type::missing), testing::IsEmpty()); }

  Lengths lengths(std::string_view path) {
    Figure clip(loadSprite(world, path));
    Lengths found;
    for (const std::string_view name : clip.animations()) {
      clip.play(name);
      found.emplace(name, clip.frame_count());
    }
    return found;
  }

  /// Every stage, and with `episodes` also those that stop for them, as they are while they are switched on.
  template <class Check>
  void each_stage(const Check& check, bool episodes = true) {
    for (const int building : railway_buildings()) {
      for (int stage = 0; stage < stage_count(building); ++stage) {
        for (const bool interactive : {false, true}) {
          if (interactive && (!episodes || building != 1)) continue;
          SCOPED_TRACE(testing::Message()
                       << "building " << building << " stage " << stage << (interactive ? " with episodes" : ""));
          check(*station_stage_row(building, stage, interactive));
        }
      }
    }
  }

  HeadlessPlatform host;
  World world{host.platform(), Rendering::never};
};

TEST_F(StationClips, PlayThreeActionsWithARestAfterEachOfTheFirstTwoAndAllLayersInStep) {
  int clips = 0;
  each_stage(
      [&](const StageRow& row) {
        std::optional<Lengths> leader;
        for (const std::string& layer : row.layers) {
          if (!layer.ends_with(".json")) continue;
          SCOPED_TRACE(layer);
          const Lengths found = lengths(fmt::format("trains_game/{}", layer));
          std::vector<std::string> actions;
          for (const auto& [name, frames] : found) {
            if (name.find("action") != name.npos) actions.push_back(name);
          }
          EXPECT_THAT(actions, UnorderedElementsAre("action_1", "action_2", "action_3"));
          EXPECT_TRUE(found.contains("idle_1") && found.contains("idle_2"));
          // The clip stands finished on the last frame but one, which must be a frame of its own.
          for (const std::string& action : actions) EXPECT_GE(found.at(action), 3) << action;
          if (!leader) {
            leader = found;
          } else {
            for (const std::string& action : actions) EXPECT_EQ(found.at(action), leader->at(action)) << action;
          }
          ++clips;
        }
      },
      false);  // the episodes' clips stop and go on as their episodes say
  EXPECT_GE(clips, 97);
}

TEST_F(StationClips, ACranesHookHangsStraightDownOnTheEndOfARopeOfGoodLength) {
  int hooks = 0;
  each_stage([&](const StageRow& row) {
    for (const std::string& layer : row.layers) {
      if (!layer.ends_with(".json")) continue;
      const std::string path = fmt::format("trains_game/{}", layer);
      const Sprite clip = loadSprite(world, path);
      const Figure rest(clip);
      const auto rope_top = rest.bone_rest("vehicle_cable");
      const auto block = rest.bone_rest("vehicle_block");
      if (!rope_top || !block) continue;
      SCOPED_TRACE(layer);
      ++hooks;
      const double rope = distance(rope_top->pos, block->pos);  // both hang from the rope's top, unscaled
      // The farthest that the block strays, sideways and along the rope, over every frame, and where; and the
      // shortest rope that it waits on, with its load or without.
      double askew = 0, off_end = 0, waits_on = std::numeric_limits<double>::infinity();
      std::string where_askew, where_off;
      for (const std::string_view animation : rest.animations()) {
        const int frames = Figure(clip, animation).frame_count();
        for (int frame = 0; frame < frames; ++frame) {
          const Figure pose(clip, animation, frame);
          const Vec2 top = pose.bone("vehicle_cable")->pos;
          const Vec2 hook = pose.bone("vehicle_block")->pos;
          const double length = rope * pose.bone_local("vehicle_cable")->scale.y;
          if (std::abs(hook.x - top.x) > askew) {
            askew = std::abs(hook.x - top.x);
            where_askew = fmt::format("{} frame {}", animation, frame);
          }
          if (std::abs(hook.y - top.y - length) > off_end) {
            off_end = std::abs(hook.y - top.y - length);
            where_off = fmt::format("{} frame {}", animation, frame);
          }
          if (animation.starts_with("idle")) waits_on = std::min(waits_on, length);
        }
      }
      EXPECT_LT(askew, 1.5) << "the rope hangs askew in " << where_askew;
      EXPECT_LT(off_end, 1.5) << "the hook leaves the rope's end in " << where_off;
      // Where a load sits high, the crane carries it below its place and hoists it up, rather than hanging it from
      // a stub of rope under the boom's head.
      EXPECT_GE(waits_on, 45) << "the hook waits on a rope too short to see";
    }
  });
  EXPECT_GE(hooks, 14);
}

/// A name that the clips give a vehicle's bone, which carries all of its parts.
bool names_vehicle(std::string_view bone) {
  for (const std::string_view vehicle : {"vehicle", "car", "wagon", "lorry", "tipper", "dining", "loco", "carriage"}) {
    if (bone.starts_with(vehicle) && (bone.size() == vehicle.size() || bone[vehicle.size()] == '_')) return true;
  }
  return false;
}

/// What rides on a vehicle: its cargo, and the loads that the episodes show in their vehicles by name.
bool names_load(std::string_view bone) {
  return bone.starts_with("cargo") || bone.starts_with("hcargo") || bone == "bag_close1_shape_1" || bone == "DVER_old2";
}

/// One thing of a clip's drawing as it shows at one moment: what a bone below the root carries, or a piece that
/// the root carries itself; where it is drawn among the stage's layers, from the back, and its box.
struct Thing {
  std::string name;
  std::pair<int, int> back, front;  ///< the layer, and the first and the last of its slots in it
  Rect box;
};

std::vector<Thing> things(const Sprite& clip, std::string_view animation, int frame, int layer) {
  const Skeleton& skeleton = *clip.data()->skeleton;
  // The slots of each thing, by the name of its bone below the root, or of the slot itself on the root.
  std::vector<std::pair<std::string, std::vector<int>>> slots;
  for (int slot = 0; slot < std::ssize(skeleton.slots); ++slot) {
    int bone = skeleton.slots[slot].bone;
    while (skeleton.bones[bone].parent && skeleton.bones[*skeleton.bones[bone].parent].parent)
      bone = *skeleton.bones[bone].parent;
    const std::string name = skeleton.bones[bone].parent ? skeleton.bones[bone].name : skeleton.slots[slot].name;
    auto group = std::ranges::find(slots, name, &std::pair<std::string, std::vector<int>>::first);
    if (group == slots.end()) group = slots.insert(slots.end(), {name, {}});
    group->second.push_back(slot);
  }
  const Moment moment{index_named(skeleton.animations, animation), frame};
  std::vector<Thing> out;
  for (const auto& [name, own] : slots) {
    Alterations others_hidden;
    for (int slot = 0; slot < std::ssize(skeleton.slots); ++slot) {
      if (std::ranges::find(own, slot) == own.end()) others_hidden.colours[slot] = {colours::white, 0};
    }
    const Posture posture = skeleton.posture(moment, others_hidden);
    if (posture.box) out.push_back({name, {layer, own.front()}, {layer, own.back()}, *posture.box});
  }
  return out;
}

TEST_F(StationClips, VehiclesOnTheTrackStandInFrontOfWhatStandsBehindIt) {
  int stages = 0;
  each_stage([&](const StageRow& row) {
    // The vehicles where they work, and the rest as it stands finished.
    std::vector<Thing> at_work, finished;
    int layer = 0;
    for (const std::string& path : row.layers) {
      if (!path.ends_with(".json")) continue;
      const Sprite clip = loadSprite(world, fmt::format("trains_game/{}", path));
      const Figure figure(clip);
      for (const std::string_view idle : {"idle_1", "idle_2"}) {
        if (!figure.has_animation(idle)) continue;
        for (Thing& thing : things(clip, idle, 0, layer)) {
          if (names_vehicle(thing.name)) at_work.push_back(std::move(thing));
        }
      }
      // (a layer that only an episode plays has no end of its own)
      if (figure.has_animation("action_3")) {
        const int end = Figure(clip, "action_3").frame_count() - 2;
        for (Thing& thing : things(clip, "action_3", end, layer)) {
          if (!names_vehicle(thing.name) && !names_load(thing.name)) finished.push_back(std::move(thing));
        }
      }
      ++layer;
    }
    if (at_work.empty()) return;
    ++stages;
    const Thing& vehicle = *std::ranges::min_element(at_work, {}, &Thing::back);
    // The track is where the wheels stand: what ends well above it stands behind it.
    const double track = std::ranges::max(at_work, {}, [](const Thing& t) { return t.box.bottom; }).box.bottom - 24;
    for (const Thing& thing : finished) {
      if (thing.box.bottom < track && thing.front > vehicle.back) {
        ADD_FAILURE() << thing.name << " stands behind the track and is drawn over " << vehicle.name;
      }
    }
  });
  EXPECT_GE(stages, 90);
}

TEST_F(StationClips, ACranesBoomHeadShowsAt16By9And4By3WhileItWorks) {
  int cranes = 0;
  each_stage(
      [&](const StageRow& row) {
        for (const std::string& layer : row.layers) {
          if (!layer.ends_with(".json")) continue;
          const Sprite clip = loadSprite(world, fmt::format("trains_game/{}", layer));
          if (!Figure(clip).bone_rest("vehicle_cable")) continue;
          SCOPED_TRACE(layer);
          ++cranes;
          // The view is 1024 wide and at least 576 high about the clip's middle; the head is drawn a little beyond
          // the point that the rope hangs from.
          std::string outside;
          for (const std::string_view animation : {"idle_1", "action_2", "idle_2"}) {
            const int frames = Figure(clip, animation).frame_count();
            for (int frame = 0; frame < frames && outside.empty(); ++frame) {
              const Vec2 head = Figure(clip, animation, frame).bone("vehicle_cable")->pos;
              if (head.y < -288 + 8 || std::abs(head.x) > 512 - 8)
                outside = fmt::format("at ({:.0f}, {:.0f}) in {} frame {}", head.x, head.y, animation, frame);
            }
          }
          EXPECT_THAT(outside, testing::IsEmpty()) << "the boom's head leaves the view";
        }
      },
      false);  // an episode's vehicle waits where its episode says
  EXPECT_GE(cranes, 14);
}

/// The box of what a bone carries at that moment of the clip, if any of it shows.
std::optional<Rect> box_below(const Sprite& clip, std::string_view bone, std::string_view animation, int frame) {
  const Skeleton& skeleton = *clip.data()->skeleton;
  const auto below = [&](int each) {
    for (std::optional<int> at = each; at; at = skeleton.bones[*at].parent) {
      if (skeleton.bones[*at].name == bone) return true;
    }
    return false;
  };
  Alterations others_hidden;
  for (int slot = 0; slot < std::ssize(skeleton.slots); ++slot) {
    if (!below(skeleton.slots[slot].bone)) others_hidden.colours[slot] = {colours::white, 0};
  }
  return skeleton.posture({index_named(skeleton.animations, animation), frame}, others_hidden).box;
}

/// Whether anything of what a bone carries shows at that moment of the clip.
bool shows(const Sprite& clip, std::string_view bone, std::string_view animation, int frame) {
  return box_below(clip, bone, animation, frame).has_value();
}

TEST_F(StationClips, SlingsAreTautUnderALoadAndHangSlackWithout) {
  int slings = 0;
  each_stage(
      [&](const StageRow& row) {
        for (const std::string& layer : row.layers) {
          if (!layer.ends_with(".json")) continue;
          const Sprite clip = loadSprite(world, fmt::format("trains_game/{}", layer));
          if (!Figure(clip).bone_rest("slings_slack")) continue;
          SCOPED_TRACE(layer);
          ++slings;
          // The crane rests with its first load on the hook, and again once it has set it down.
          const struct {
            std::string_view animation;
            bool loaded;
          } rests[] = {{"idle_1", true}, {"idle_2", false}};
          for (const auto& [animation, loaded] : rests) {
            SCOPED_TRACE(animation);
            EXPECT_EQ(shows(clip, "slings_taut", animation, 0), loaded);
            EXPECT_EQ(shows(clip, "slings_slack", animation, 0), !loaded);
          }
          // Never both, nor neither, while the crane works.
          for (const std::string_view animation : {"action_2", "action_3"}) {
            const int frames = Figure(clip, animation).frame_count();
            for (int frame = 0; frame < frames - 8; ++frame) {
              if (!shows(clip, "slings", animation, frame)) continue;
              EXPECT_NE(shows(clip, "slings_taut", animation, frame), shows(clip, "slings_slack", animation, frame))
                  << animation << " frame " << frame;
            }
          }
        }
      },
      false);
  EXPECT_GE(slings, 3);
}

/// The box of one slot, by name, at that moment of the clip, if it shows.
std::optional<Rect> slot_box(const Sprite& clip, std::string_view slot, std::string_view animation, int frame) {
  const Skeleton& skeleton = *clip.data()->skeleton;
  Alterations others_hidden;
  for (int each = 0; each < std::ssize(skeleton.slots); ++each) {
    if (skeleton.slots[each].name != slot) others_hidden.colours[each] = {colours::white, 0};
  }
  return skeleton.posture({index_named(skeleton.animations, animation), frame}, others_hidden).box;
}

TEST_F(StationClips, ACraneStandsWithItsMastAndCabClearOfThePlacesOfWhatItSets) {
  // Each crane that sets pieces standing behind the track, and those pieces.
  const struct {
    std::string_view clip;
    std::vector<std::string_view> pieces;
  } cranes[] = {
      {"h3/building/p2_stage_3.json", {"cane_1", "cane_2", "cane_3", "cane_4"}},
  };
  for (const auto& [path, pieces] : cranes) {
    SCOPED_TRACE(path);
    const Sprite clip = loadSprite(world, fmt::format("trains_game/{}", path));
    const int end = Figure(clip, "action_3").frame_count() - 2;
    std::vector<std::pair<std::string_view, Rect>> places;
    for (const std::string_view piece : pieces) {
      const std::optional<Rect> place = box_below(clip, piece, "action_3", end);
      ASSERT_TRUE(place) << piece;
      places.emplace_back(piece, *place);
    }
    // Wherever the crane stands still in the view: with its load on the hook, setting it, and resting after.
    int stands = 0;
    for (const std::string_view animation : {"idle_1", "action_2", "idle_2", "action_3"}) {
      const int frames = Figure(clip, animation).frame_count();
      for (int frame = 0; frame + 1 < frames; ++frame) {
        const double x = Figure(clip, animation, frame).bone("vehicle")->pos.x;
        if (x != Figure(clip, animation, frame + 1).bone("vehicle")->pos.x || std::abs(x) > 512) continue;
        ++stands;
        // The mast, and the driver in the middle of the cab.
        for (const std::string_view tall : {"vehicle_crane", "vehicle_driver_head"}) {
          const std::optional<Rect> box = slot_box(clip, tall, animation, frame);
          ASSERT_TRUE(box) << tall;
          for (const auto& [piece, place] : places) {
            EXPECT_TRUE(box->right <= place.left || box->left >= place.right)
                << tall << " hides " << piece << "'s place in " << animation << " frame " << frame << ": (" << box->left
                << ", " << box->right << ") over (" << place.left << ", " << place.right << ")";
          }
        }
      }
    }
    EXPECT_GT(stands, 100);
  }
}

TEST_F(StationClips, PeopleOnThePlatformStandWholeInTheShortestView) {
  int crowds = 0;
  each_stage([&](const StageRow& row) {
    int layer = 0;
    for (const std::string& path : row.layers) {
      if (!path.ends_with(".json")) continue;
      const Sprite clip = loadSprite(world, fmt::format("trains_game/{}", path));
      SCOPED_TRACE(path);
      // While they wait for the train: the view is at least 576 high about the clip's middle, and feet stand on the
      // platform a little above its lower edge.
      for (const Thing& thing : things(clip, "idle_1", 0, layer)) {
        const bool people = std::ranges::any_of(std::array{"traveller", "kid", "wizard", "mage", "people"},
                                                [&](std::string_view kind) { return thing.name.starts_with(kind); });
        if (!people) continue;
        ++crowds;
        EXPECT_LE(thing.box.bottom, 288) << thing.name << " is cut by the lower edge";
      }
      ++layer;
    }
  });
  EXPECT_GE(crowds, 20);
}

TEST_F(StationClips, TravellersBoardTheMetroThroughItsOpenDoorsAndGoInBehindTheCarsSide) {
  const Sprite clip = loadSprite(world, "trains_game/h6/building/p3_stage_3.json");
  const std::vector<Thing> drawn = things(clip, "action_2", 0, 0);
  const int frames = Figure(clip, "action_2").frame_count();
  const struct {
    std::string_view traveller, car;
  } boarding[] = {
      {"traveller_1", "carriage"}, {"traveller_2", "carriage"}, {"traveller_3", "rear"}, {"traveller_4", "rear"}};
  for (const auto& [traveller, car] : boarding) {
    SCOPED_TRACE(traveller);
    const auto box = [&](std::string_view bone, int frame) {
      return box_below(clip, bone, "action_2", frame).value_or(Rect{});
    };
    const auto part = [&](std::string_view name) { return fmt::format("{}_{}", car, name); };
    // The open doorway: between the leaves, down to their feet, which stand on the car's floor.
    const Rect left = box(part("doors_door_left"), frames - 1), right = box(part("doors_door_right"), frames - 1);
    const double sill = std::max(left.bottom, right.bottom);
    const Rect side = box(part("body"), frames - 1);

    int last = 0;
    bool stepped_in = false;
    for (int frame = 0; frame < frames; ++frame) {
      if (!shows(clip, traveller, "action_2", frame)) continue;
      last = frame;
      const Rect now = box(traveller, frame);
      const double middle = (now.left + now.right) / 2;
      stepped_in |= middle > left.right && middle < right.left && std::abs(now.bottom - sill) < 12;
    }
    EXPECT_TRUE(stepped_in) << "never stands in the doorway on the car's floor";
    // Its last sight: gone from the doorway into the car, and something drawn in front of it hides it all.
    const Rect seen = box(traveller, last);
    EXPECT_TRUE(seen.right <= left.right + 4 || seen.left >= right.left - 4)
        << "still in the doorway at (" << seen.left << ", " << seen.right << ")";
    EXPECT_TRUE(seen.left >= side.left && seen.right <= side.right && seen.bottom <= sill + 8) << "outside the car";
    const auto me = std::ranges::find(drawn, traveller, &Thing::name);
    ASSERT_NE(me, drawn.end());
    const bool hidden = std::ranges::any_of(things(clip, "action_2", last, 0), [&](const Thing& other) {
      return other.back > me->front && other.box.left <= seen.left && other.box.right >= seen.right &&
             other.box.top <= seen.top && other.box.bottom >= seen.bottom;
    });
    EXPECT_TRUE(hidden) << "fades where the child sees it";
  }
}

TEST_F(StationClips, DecorStandsOnFramesThatItsClipsHave) {
  each_stage([&](const StageRow& row) {
    for (const Decor& decor : row.decor) {
      const auto* picture = std::get_if<PictureDecor>(&decor);
      if (!picture) continue;
      SCOPED_TRACE(picture->path);
      EXPECT_TRUE(host.platform().assets.exists(picture->path));
      if (picture->animation.empty()) continue;
      const Lengths found = lengths(picture->path);
      ASSERT_TRUE(found.contains(picture->animation));
      // A clip held where the stage before it finished.
      EXPECT_EQ(picture->frame, found.at(picture->animation) - 2);
    }
  });
}

TEST_F(StationClips, BackgroundsAreThere) {
  each_stage([&](const StageRow& row) {
    for (const std::string& layer : row.layers) {
      EXPECT_TRUE(host.platform().assets.exists(fmt::format("trains_game/{}", layer))) << layer;
    }
  });
}

TEST_F(StationClips, APictureLaidBothAsALayerAndAsDecorShowsItsThingOnce) {
  // The tallest view: 1024 by 768 about the clip's middle.
  constexpr double view_top = 288 - 384;
  constexpr double view_bottom = 288 + 384;
  int twice = 0;
  each_stage([&](const StageRow& row) {
    for (const Decor& decor : row.decor) {
      const auto* picture = std::get_if<PictureDecor>(&decor);
      if (!picture || !picture->animation.empty()) continue;
      const bool layer_too = std::ranges::any_of(
          row.layers, [&](const std::string& layer) { return fmt::format("trains_game/{}", layer) == picture->path; });
      if (!layer_too) continue;
      SCOPED_TRACE(picture->path);
      ++twice;
      const std::optional<Rect> solid = Mask::of(loadSprite(world, picture->path)).bounds();
      ASSERT_TRUE(solid);
      // Laid as decor, it either shows nothing in view or shows its thing where the layer does.
      const double top = picture->at.y + solid->top;
      const double bottom = picture->at.y + solid->bottom;
      if (bottom <= view_top || top >= view_bottom) continue;
      EXPECT_NEAR(picture->at.y, 288, 1) << "a second platform from " << top << " to " << bottom;
    }
  });
  EXPECT_GE(twice, 2);
}

}  // namespace
}  // namespace wf::station
