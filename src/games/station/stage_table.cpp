#include "games/station/stage_table.hpp"

#include <fmt/core.h>

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "campaigns/railway/clouds.hpp"
#include "campaigns/railway/scenery.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/switches.hpp"
#include "engine/world/world.hpp"

namespace wf::station {
namespace {

constexpr CloudDecor high_clouds{70};
constexpr CloudDecor low_clouds{90};

/// A stage's section, from 1, and its place within it, from 1; `firsts` holds each section's first stage.
struct Place {
  int section;
  int within;
};
Place place_in(int stage, std::initializer_list<int> firsts) {
  Place place{0, 0};
  for (const int first : firsts) {
    if (stage < first) break;
    place = {place.section + 1, stage - first + 1};
  }
  return place;
}

std::string clip(int building, Place place) {
  return fmt::format("h{}/building/p{}_stage_{}.json", building, place.section, place.within);
}

// --- The metro ---

StageRow metro(int stage) {
  constexpr std::string_view hall = "h6/building/decor/p2_s_bg.png";
  if (stage < 4) {
    return {{fmt::format("h6/building/decor/p1_s{}_bg.png", stage + 1),
             fmt::format("h6/building/p1_stage_{}.json", stage + 1)}};
  }
  if (stage == 4) return {{std::string(hall), "h6/building/g53_stage1_.json", "h6/building/g2_tipper.json"}};
  if (stage == 5) return {{"h6/building/decor/bg_stage2.png", "h6/building/stage_2.json"}};
  if (stage == 6) return {{std::string(hall), "h6/building/stage_3.json"}};
  if (stage < 12) return {{std::string(hall), fmt::format("h6/building/p2_stage_{}.json", stage - 3)}};
  const int platform = stage - 11;
  return {{fmt::format("h6/building/decor/p3_s{}_bg.png", platform),
           fmt::format("h6/building/p3_stage_{}.json", platform)}};
}

// --- The stations that follow rules ---

StageRow western(int stage) {
  const Place place = place_in(stage, {0, 4, 12});
  StageRow row{{fmt::format("h2/building/decor/stage_{}_bg_0.png", place.section), clip(2, place)}, {high_clouds}};
  if (place.section == 3) {
    row.decor.emplace_back(
        PictureDecor{"trains_game/h0/building/decor/spr_railroad.png", "bg_section_2_2", 10, {512, 453}});
  }
  return row;
}

StageRow children(int stage) {
  const Place place = place_in(stage, {0, 3, 7});
  const std::string background = place.section == 1 ? fmt::format("h3/building/decor/stage_1_bg_{}.png", stage)
                                                    : fmt::format("h3/building/decor/stage_{}_bg_0.png", place.section);
  StageRow row{{background, clip(3, place)}};
  if (stage >= 3) row.decor.emplace_back(high_clouds);
  return row;
}

StageRow orient_express(int stage) {
  constexpr std::array<std::string_view, 6> backgrounds{
      "", "stage_1_bg_0", "stage_1_bg_1", "stage_2_bg_0", "stage_3_bg_0", "stage_3_bg_1"};
  const std::size_t background = stage < 4 ? static_cast<std::size_t>(stage) : stage < 12 ? 4 : 5;
  StageRow row;
  // The first stage's picture goes into the clip, which puts it in its own slot.
  if (background > 0) row.layers.push_back(fmt::format("h4/building/decor/{}.png", backgrounds[background]));
  row.layers.push_back(clip(4, place_in(stage, {0, 4, 12})));
  if (stage >= 4) row.decor.emplace_back(high_clouds);
  return row;
}

StageRow crossing(int stage) {
  const std::string_view background = stage < 3    ? "p1_s1_bg"
                                      : stage < 6  ? "p2_s_1_2_3_bg"
                                      : stage == 6 ? "p2_s4_bg"
                                                   : "p3_1_2 bg";
  return {{fmt::format("h5/building/decor/{}.png", background), clip(5, place_in(stage, {0, 3, 7}))}, {high_clouds}};
}

StageRow new_year(int building, int stage) {
  constexpr std::array<std::string_view, 5> themes{"london", "magic", "western", "children", "orient_express"};
  return {{fmt::format("h{}/building/decor/bg_{}.png", building, themes[static_cast<std::size_t>(stage)]),
           fmt::format("h{}/building/p{}_stage_1.json", building, stage + 1)}};
}

// --- The wizard's station ---

StageRow wizard(int stage, bool interactive) {
  // clang-format off
  static const std::array<std::vector<std::string_view>, 9> clips{{
      {"section_1/stage_1_1.json"}, {"section_1/stage_1_2.json"}, {"section_1/stage_1_3.json"},
      {"section_2/p2_stage1_vokzal.json", "section_2/p2_stage1_g8.json"},
      {"section_2/p2_stage2_vokzal.json", "section_2/p2_stage2_g8.json"},
      {"section_2/vokzal_1_for_animation3.json", "section_2/g8_redcar_stages.json", "section_2/g8_redcar_stages2.json"},
      {"section_2/p2s4_vokzal.json", "section_2/p2s4_car.json"},
      {"section_3/train_s3_stage1.json", "section_3/men_s3_stage1.json"},
      {"section_3/train_s3_stage2.json", "section_3/mags_s3_stage2.json"},
  }};
  // clang-format on
  const Place place = place_in(stage, {0, 3, 7});
  StageRow row{{fmt::format("h1/building/decor/stage_{}_bg_0.png", place.section)}};
  const std::string_view folder = interactive ? "h1/building_int/" : "h1/building/";
  for (const std::string_view file : clips[static_cast<std::size_t>(stage)])
    row.layers.push_back(fmt::format("{}{}", folder, file));
  if (stage < 7) row.decor.emplace_back(high_clouds);
  if (stage < 3 && !interactive) {
    constexpr std::string_view decor = "trains_game/h1/building/decor/";
    if (stage == 0)
      row.decor.emplace_back(
          PictureDecor{fmt::format("{}spr_trava_na_relsi.png", decor), "spr_trava_na_relsi", 10, {317, 403}});
    row.decor.emplace_back(PictureDecor{fmt::format("{}spr_lom_relsi.png", decor), "spr_lom_relsi", 10, {266, 422}});
  }
  return row;
}

// --- The first station ---

enum class Set { backyard, held_clip, beds_a, beds_b, platform, station };

/// The station set's platform lies behind the clip or in front of it.
void add_set(StageRow& row, Set set, double platform_depth = 10) {
  const auto picture = [&](std::string_view file, std::string_view name, double depth, Vec2 at) {
    row.decor.emplace_back(
        PictureDecor{fmt::format("trains_game/h0/building/decor/{}", file), std::string(name), depth, at});
  };
  switch (set) {
    case Set::backyard: return picture("spr_backyard.png", "bg_section_2_6", 10, {691, 304});
    case Set::held_clip:
      // The foundation as the stage before left it: its last action, on the frame at which it finishes.
      row.decor.emplace_back(PictureDecor{
          "trains_game/h0/building/section_2/stage_2.json", "bg_stage_7", 10, {512, 303}, "action_3", 228});
      return;
    case Set::beds_a:
      picture("spr_klumba_2_0.png", "bg_section_2_8", 1, {1070, 499});
      return picture("spr_klumba_1_0.png", "bg_section_2_7", 1, {135, 506});
    case Set::beds_b:
      picture("spr_klumba_3_0.png", "bg_section_2_9", 1, {512, 612});
      picture("spr_klumba_2_1.png", "bg_section_2_5", 1, {1069, 483});
      return picture("spr_klumba_1_1.png", "bg_section_2_4", 1, {135, 509});
    case Set::platform:
      picture("spr_perron_1.png", "bg_section_2_3", 10, {512, 549});
      picture("spr_railroad.png", "bg_section_2_2", 10, {512, 413});
      return picture("spr_perron_2.png", "bg_section_2_1", 10, {512, 374});
    case Set::station:
      picture("bg_sd.png", "bg_section_2_6", 10, {512, 288});
      return picture("perron_1_sd.png", "perron_1_sd", platform_depth, {512, 530});
  }
}

StageRow railway(int stage) {
  constexpr std::string_view site = "h0/building/decor/stage_1_bg_0.png";
  constexpr std::string_view yard = "h0/building/section_2/stage_1_bg_0.png";
  constexpr std::string_view platform = "h0/building/decor/perron_1_sd.png";
  struct Stage {
    std::string_view background;
    std::vector<std::string_view> clips;
    std::optional<CloudDecor> clouds;
    std::vector<Set> sets;
  };
  // clang-format off
  static const std::array<Stage, 15> stages{{
      {site, {"stage_1.json", "g1_grader.json"}, high_clouds, {}},
      {site, {"stage_2.json", "g2_tipper.json"}, high_clouds, {}},
      {site, {"stage_3.json", "g4_rail_stacker.json"}, high_clouds, {}},
      {site, {"stage_4.json", "coal_dolly_.json"}, high_clouds, {}},
      {yard, {"section_2/stage_1.json", "section_2/purple_truck_s.json", "section_2/g6_rail_excavator_s.json"}, high_clouds, {}},
      {yard, {"section_2/stage_2.json", "section_2/g7_railmixer_stages.json", "section_2/g13_greencar_stages.json"}, low_clouds, {}},
      {yard, {"section_2/stage_3.json", "section_2/g8_redcar_stages.json"}, low_clouds, {Set::backyard, Set::held_clip}},
      {yard, {"section_2/stage_4.json", "section_2/g9_stages.json"}, low_clouds, {Set::beds_a, Set::backyard, Set::platform}},
      {yard, {"section_2/stage_5.json", "section_2/g10_stages.json"}, low_clouds, {Set::beds_a, Set::platform}},
      {yard, {"section_2/stage_6/stage_6.json", "section_2/stage_6/g11_stages.json", "section_2/stage_6/g13_greencar_stages.json"}, low_clouds, {Set::beds_a, Set::platform}},
      {yard, {"section_2/g12_railcrane_stages.json", "section_2/stage_7_fg.json"}, low_clouds, {Set::beds_a, Set::platform}},
      {yard, {"section_2/stage_8_fg.json", "section_2/g14_stages.json"}, low_clouds, {Set::beds_b, Set::platform}},
      {platform, {"section_3/train_s3_stage1.json", "section_3/stage_1.json"}, {}, {Set::station}},
      {platform, {"section_3/g18_carriage_restaurant_stages.json"}, {}, {Set::station}},
      {"", {"section_3/train_stage_3.json", "section_3/train_stage_3.json", "section_3/characters_stage_3.json"}, {}, {Set::station}},
  }};
  // clang-format on
  const Stage& chosen = stages[static_cast<std::size_t>(stage)];
  StageRow row;
  if (!chosen.background.empty()) row.layers.emplace_back(chosen.background);
  for (const std::string_view file : chosen.clips) row.layers.push_back(fmt::format("h0/building/{}", file));
  if (chosen.clouds) row.decor.emplace_back(*chosen.clouds);
  for (const Set set : chosen.sets) add_set(row, set, stage == 13 ? 10 : 9);
  return row;
}

void make_decor(World& world, const Decor& decor) {
  if (const auto* clouds = std::get_if<CloudDecor>(&decor)) {
    return bg_spawn_oblaka(world, {.row_height = clouds->y});
  }
  const auto& picture = std::get<PictureDecor>(decor);
  if (picture.animation.empty()) {
    create_obj_spr(world, picture.path, picture.name, picture.depth, 1, picture.at);
  } else {
    create_obj_anim(world, picture.path, picture.name, picture.depth, {picture.animation, picture.frame}, picture.at);
  }
}

}  // namespace

std::optional<StageRow> station_stage_row(int building, int stage, bool interactive) {
  if (stage < 0 || stage >= get_cnt_stages(building)) return std::nullopt;
  switch (building) {
    case 0: return railway(stage);
    case 1: return wizard(stage, interactive);
    case 2: return western(stage);
    case 3: return children(stage);
    case 4: return orient_express(stage);
    case 5: return crossing(stage);
    case 6: return metro(stage);
    case 7:
    case 16: return new_year(building, stage);
    default: return std::nullopt;
  }
}

std::optional<std::vector<std::string>> get_building_stage(World& world, int building, int stage) {
  std::optional<StageRow> row = station_stage_row(building, stage, world.state<Switches>().enable_interactive_video);
  if (!row) return std::nullopt;
  for (const Decor& decor : row->decor) make_decor(world, decor);
  return std::move(row->layers);
}

}  // namespace wf::station
