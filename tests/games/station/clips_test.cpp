#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/art/loading.hpp"
#include "core/progress/railway_stages.hpp"
#include "engine/graphics/figure.hpp"
#include "engine/world/world.hpp"
#include "games/station/stage_table.hpp"
#include "platform/headless/headless_platform.hpp"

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
    for (const int building : railway_buildings) {
      for (int stage = 0; stage < get_cnt_stages(building); ++stage) {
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

TEST_F(StationClips, ACranesHookHangsStraightDownOnTheEndOfItsRope) {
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
      // The farthest that the block strays, sideways and along the rope, over every frame, and where.
      double askew = 0, off_end = 0;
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
        }
      }
      EXPECT_LT(askew, 1.5) << "the rope hangs askew in " << where_askew;
      EXPECT_LT(off_end, 1.5) << "the hook leaves the rope's end in " << where_off;
    }
  });
  EXPECT_GE(hooks, 14);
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

}  // namespace
}  // namespace wf::station
