#include "games/puzzles/final_train/sets.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace wf::final_train {
namespace {

// The first step wants one car, the second two, the last one.
const std::vector<int> one_two_one{1, 2, 1};

const std::array<TrainSet, 7> sets{{
    {"all_locomotive",
     0,
     {288, 188, 388, 288},
     {{16, {625, 299}}, {17, {831, 315}}, {18, {487, 314}}, {19, {584, 314}}},
     one_two_one,
     "bld_london/brindlewick/h15_engine_start_"},
    {"all_locomotive_magic",
     1,
     {288, 188, 388, 288},
     {{22, {550, 312}}, {23, {831, 315}}, {24, {487, 314}}, {25, {584, 314}}},
     one_two_one,
     "bld_wizard/h9_engine_start_"},
    // Its second and third slots come together, so it does not matter that the mail wagon's is the second car's.
    {"all_locomotive_western",
     2,
     {288, 188, 388, 288},
     {{30, {605, 302}}, {31, {487, 303}}, {32, {831, 303}}, {33, {584, 357}}},
     one_two_one,
     "bld_wizard/h9_engine_start_"},
    {"all_locomotive_children",
     3,
     {288, 188, 388, 288},
     {{36, {605, 323}}, {37, {831, 321}}, {38, {497, 333}}, {39, {580, 342}}},
     one_two_one,
     "bld_children/h9_engine_start_"},
    {"all_locomotive_orientexpres",
     4,
     {288, 188, 388, 288},
     {{44, {660, 320}}, {45, {787, 321}}, {46, {463, 323}}, {47, {583, 323}}},
     one_two_one,
     "bld_orientexpres/h15_engine_start_"},
    {"all_locomotive_rw_crossing",
     5,
     {288, 288, 288, 288},
     {{50, {558, 301}}, {8, {554, 338}}, {10, {559, 317}}, {13, {564, 335}}},
     {1, 1, 1, 1},
     "h5/snd_building/h9_engine_start_"},
    {"all_locomotive_subway",
     6,
     {288, 288, 288},
     {{57, {564, 307}}, {56, {651, 307}}, {157, {621, 307}}},
     {1, 1, 1},
     "h6/snd_building/h6_train_engine_"},
}};

constexpr std::pair<int, std::string_view> pictures[] = {
    {16, "transport/puzzle/london_end_puzzle/g16_locomotive"},
    {17, "transport/puzzle/london_end_puzzle/g17_coach"},
    {18, "transport/puzzle/london_end_puzzle/g18_carriage_restaurant"},
    {19, "transport/puzzle/london_end_puzzle/g19_open_wagon"},
    {22, "transport/puzzle/wizard_end_puzzle/g22_locomotive"},
    {23, "transport/puzzle/wizard_end_puzzle/g23_railway_carriage_adult"},
    {24, "transport/puzzle/wizard_end_puzzle/g24_railway_carriage_kids"},
    {25, "transport/puzzle/wizard_end_puzzle/g25_railway_carriage_other"},
    {30, "transport/puzzle/western_end_puzzle/g30_locomotive"},
    {31, "transport/puzzle/western_end_puzzle/g31_mail_wagon"},
    {32, "transport/puzzle/western_end_puzzle/g32_coach_wild_west"},
    {33, "transport/puzzle/western_end_puzzle/g33_hopper"},
    {36, "transport/puzzle/children_end_puzzle/g36_children_locomotive"},
    {37, "transport/puzzle/children_end_puzzle/g37_red_trailer"},
    {38, "transport/puzzle/children_end_puzzle/g38_yellow_trailer"},
    {39, "transport/puzzle/children_end_puzzle/g39_blue_trailer"},
    {44, "transport/puzzle/orientexpress_end_puzzle/g44_locomotive_dark_blue"},
    {45, "transport/puzzle/orientexpress_end_puzzle/g45_sleeping_car_with_platform"},
    {46, "transport/puzzle/orientexpress_end_puzzle/g46_sleeping_car"},
    {47, "transport/puzzle/orientexpress_end_puzzle/g47_baggage_car"},
    {50, "transport/puzzle/rw_crossing_end_puzzle/g50_traction_locomotive"},
    {8, "transport/puzzle/rw_crossing_end_puzzle/g8_red_freight_car"},
    {10, "transport/puzzle/rw_crossing_end_puzzle/g10_blue_freight_car"},
    {13, "transport/puzzle/rw_crossing_end_puzzle/g13_green_freight_car"},
    {57, "transport/puzzle/subway_end_puzzle/spr_g57_locomotive_subway_1"},
    {56, "transport/puzzle/subway_end_puzzle/spr_g56_underground_carriage"},
    {157, "transport/puzzle/subway_end_puzzle/spr_g157_locomotive_subway_3"},
};

}  // namespace

const TrainSet* train_set(std::string_view name) {
  const auto found = std::ranges::find(sets, name, &TrainSet::name);
  return found == sets.end() ? nullptr : &*found;
}

std::span<const TrainSet> train_sets() { return sets; }

std::optional<std::string_view> car_picture(int index) {
  const auto* found = std::ranges::find(pictures, index, &std::pair<int, std::string_view>::first);
  if (found == std::end(pictures)) return std::nullopt;
  return found->second;
}

}  // namespace wf::final_train
