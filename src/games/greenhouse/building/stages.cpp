/*
 * Turns a count of finished stages into the skeletons to show, with the house behind the vehicle
 * that works on it. For stage 0 these are home_5, with prefix "T3_5_" and sounds "s4_", and the
 * control layer T3_5.
 */
#include "games/greenhouse/building/stages.hpp"

#include <fmt/core.h>

#include "games/greenhouse/site/site_control.hpp"

namespace wf::greenhouse {
namespace {

using Role = LayerPlan::Role;

constexpr int first_skeleton = 5;
constexpr int painting_stage = 7;  // the last stage only adds to the painted house

std::string house_of(int stage) { return fmt::format("home_{}", first_skeleton + stage); }
std::string vehicle_of(int stage) { return fmt::format("T3_{}", first_skeleton + stage); }

}  // namespace

std::vector<LayerPlan> get_build_movie(int stage) {
  std::vector<LayerPlan> layers;
  // Up to stage 7 this adds nothing. At stage 8, if build_stages allows it, home_12 is added and
  // plays "T3_12_idle_3".
  for (int done = painting_stage; done < std::min(stage, build_stages); ++done) {
    layers.push_back({.skeleton = house_of(done), .animation = vehicle_of(done) + "_idle_3"});
  }
  if (stage >= build_stages) return layers;
  layers.push_back({.skeleton = house_of(stage),
                    .role = Role::staged,
                    .prefix = vehicle_of(stage) + '_',
                    .sounds = fmt::format("s{}_", first_skeleton + stage - 1)});
  layers.push_back({.skeleton = vehicle_of(stage), .role = Role::control});
  return layers;
}

}  // namespace wf::greenhouse
