/*
 * Builds the scene that a child works in while the station's clip is stopped.
 * start_interactive_rolic() sends stages 0, 5 and 6 to the lever's builder and the other
 * interactive stages to the pieces'. Both make scene layers at one centre and depth, and write
 * their settings into the controller and the objects they create. From then on the first lever
 * layer or the piece reports the end through the controller's episode_ended(), which destroys the
 * layers and pieces built here.
 */
#include "games/station/interactive/builder.hpp"

#include <fmt/core.h>

#include <array>
#include <optional>

#include "core/progress/trains_data.hpp"
#include "games/station/interactive/controller.hpp"
#include "games/station/interactive/lever.hpp"
#include "games/station/interactive/piece.hpp"

namespace wf::station {
namespace {

// Centre and depth equal clip_centre and clip_depth in the controller's file, so the episode's
// layers lie where the hidden clip lay; a change has to be made in both.
constexpr Vec2 scene_centre{512, 288};
constexpr double scene_depth = 10;
constexpr double piece_depth = 0;
constexpr double lever_depth = -10;
// Stage 0 has its lever at this fixed point; the other lever stages measure theirs from the view,
// so with a right edge at 1024 it stands at x = 1024 - 110 = 914.
constexpr Vec2 first_lever{855, 466};
constexpr double lever_inset = 110;  // from the view's right edge
constexpr double lever_y = 466;

/// A file of the episodes' scenes, named as the layer that loads it is.
struct SceneFile {
  // The two views own no text. make_entries() points them at strings that live for one turn of its
  // loop, so such a SceneFile must not be kept.
  std::string_view path;
  std::string_view name;
};

Sprite load(World& world, SceneFile file) { return loadSprite(world, file.path, file.name); }

template <class Layer = EpisodeLayer>
Ref<Layer> scene_layer(World& world, SceneFile file, std::string_view animation = {}, double depth = scene_depth) {
  Ref<Layer> layer = world.create<Layer>(scene_centre, depth);
  layer->set_sprite(load(world, file));
  if (!animation.empty()) layer->figure.play(animation);
  return layer;
}

// --- The lever's stages ---

constexpr SceneFile thickets{"trains_game/h1/building_int/section_1/stage_1_1.json", "stage_1_1_json_tr"};
constexpr SceneFile first_ground{"trains_game/h1/building/decor/stage_1_bg_0.png", "stage_1_bg_0_png_tr"};
constexpr SceneFile second_ground{"trains_game/h1/building/decor/stage_2_bg_0.png", "stage_2_bg_0_png_tr"};
constexpr SceneFile third_ground{"trains_game/h1/building/decor/stage_3_bg_0.png", "stage_3_bg_0_png_tr"};

enum class Entry { with_idle, without_idle, picture };
struct SceneEntry {
  Entry kind;
  std::string_view base;
  std::string_view path;  ///< below "trains_game/"
};

/// The lever-driven layer for a place in the list of entries.
Ref<LeverLayer> driven_layer(World& world, int place, SceneFile file) {
  // Only FirstLeverLayer fills the lever's first_waiting and ends the episode, so place 0 of a
  // list has to be a driven entry.
  constexpr std::string_view driven = "interactive_1";
  switch (place) {
    case 0: return scene_layer<FirstLeverLayer>(world, file, driven);
    case 1: return scene_layer<SecondLeverLayer>(world, file, driven);
    default: return scene_layer<ThirdLeverLayer>(world, file, driven);
  }
}

void make_entries(World& world, std::span<const SceneEntry> entries) {
  for (int place = 0; place < std::ssize(entries); ++place) {
    const SceneEntry& entry = entries[static_cast<std::size_t>(place)];
    const std::string path = fmt::format("trains_game/{}", entry.path);
    const std::string name = fmt::format("{}_tr", entry.base);
    const SceneFile file{path, name};
    switch (entry.kind) {
      // Falls through so that an entry such as g8_redcar_stages at place 0 gets an idle layer and,
      // from the same file, a FirstLeverLayer.
      case Entry::with_idle: scene_layer(world, file, "idle_1"); [[fallthrough]];
      case Entry::without_idle: driven_layer(world, place, file); break;
      case Entry::picture: scene_layer(world, file); break;
    }
  }
}

void build_lever_stage(EpisodeClip& controller, int stage) {
  World& world = controller.world();
  // Set before the lever is created, because Lever::on_create() reads the flag to choose between
  // its tutor timer and its hint timer.
  if (world.state<TrainsData>().lever_light_tutor_due) controller.lever_light_tutor = true;
  const Rect shown = controller.view();
  if (stage == 0) {
    // Stage 0 goes on with action_3, so 3 is both the current action and the count at which
    // action_finished() completes the clip.
    controller.curr_action = 3;
    controller.actions_count = 3;
    // A layer looks for the lever only in the step in which it reaches a stop, so the lever has to
    // exist by then.
    world.create<Lever>(first_lever, lever_depth);
    scene_layer(world, thickets, "idle_1");
    // The clip itself goes from action_1 straight to action_3; this lever-driven animation fills
    // the gap.
    scene_layer<FirstLeverLayer>(world, thickets, "action_2_interactive");
    scene_layer(world, first_ground);
    return;
  }
  controller.curr_action = 2;
  controller.actions_count = 2;
  world.create<Lever>(Vec2{shown.right - lever_inset, lever_y}, lever_depth);
  static constexpr std::array<SceneEntry, 3> red_car{{
      {Entry::with_idle, "g8_redcar_stages", "h1/building_int/section_2/g8_redcar_stages.json"},
      {Entry::without_idle, "vokzal_1_for_animation3", "h1/building_int/section_2/vokzal_1_for_animation3.json"},
      {Entry::picture, "stage_2_bg_0_png", "h1/building/decor/stage_2_bg_0.png"},
  }};
  static constexpr std::array<SceneEntry, 3> decorating{{
      {Entry::with_idle, "p2s4_car", "h1/building_int/section_2/p2s4_car.json"},
      {Entry::without_idle, "p2s4_vokzal", "h1/building_int/section_2/p2s4_vokzal.json"},
      {Entry::picture, "stage_2_bg_0_png", "h1/building/decor/stage_2_bg_0.png"},
  }};
  make_entries(world, stage == 5 ? std::span<const SceneEntry>(red_car) : std::span<const SceneEntry>(decorating));
}

// --- The pieces' stages ---

/// A piece that is a picture, or an animation of the first layer's file.
struct PieceLook {
  // With a picture the piece shows that file; without one it plays the animation on a skeleton of
  // its own, and only then is seen_only_held used.
  std::optional<SceneFile> picture;
  std::string_view animation = {};
  bool seen_only_held = true;
  std::string_view slot = {};  ///< the slot of the scene that a picture stands for
};

// The start has to lie farther than radius from the finish, or the piece would count as placed in
// the first step in which it is held. For the branch the gap is 593 by 69 against a radius of 100.
struct PieceEpisode {
  Vec2 start;
  PieceLook look;
  Vec2 finish;
  double radius;
  SceneFile layer_a;
  std::optional<SceneFile> layer_b;
  SceneFile ground;
  std::string_view bone;
  bool bone_in_b = false;
};

constexpr SceneFile saddle{"trains_game/h1/building_int/section_1/stage_1_2.json", "stage_1_2_json_tr"};
constexpr SceneFile tea_urn{"trains_game/h1/building_int/section_1/stage_1_3.json", "stage_1_3_json_tr"};
constexpr SceneFile first_car{"trains_game/h1/building_int/section_2/p2_stage1_g8.json", "p2_stage1_g8_json_tr"};
constexpr SceneFile first_hall{"trains_game/h1/building_int/section_2/p2_stage1_vokzal.json",
                               "p2_stage1_vokzal_json_tr"};
constexpr SceneFile second_car{"trains_game/h1/building_int/section_2/p2_stage2_g8.json", "p2_stage2_g8_json_tr"};
constexpr SceneFile second_hall{"trains_game/h1/building_int/section_2/p2_stage2_vokzal.json",
                                "p2_stage2_vokzal_json_tr"};
constexpr SceneFile people{"trains_game/h1/building_int/section_3/men_s3_stage1.json", "men_s3_stage1_json_tr"};
constexpr SceneFile wizard_train{"trains_game/h1/building_int/section_3/train_s3_stage1.json",
                                 "train_s3_stage1_json_tr"};
constexpr SceneFile branch{"trains_game/interactive/vetka1_magik_p1s2.png", "vetka1_magik_p1s2_tr"};
constexpr SceneFile kettle{"trains_game/interactive/SAMOVARholod_p1s3.png", "SAMOVARholod_p1s3_tr"};
constexpr SceneFile old_door{"trains_game/interactive/DVER_old.png", "DVER_old_tr"};

/// By stage, its first episode and its second.
const std::array<PieceEpisode, 2>* piece_episodes(int stage) {
  // clang-format off
  static const std::array<PieceEpisode, 2> branches{{
      {{50, 384}, {branch}, {643, 315}, 100, saddle, {}, first_ground, "vetka1_magik_p1s2"},
      {{597, 321}, {{}, "el_man_pzl"}, {508, 366}, 50, saddle, {}, first_ground, "ch_contur"},
  }};
  static const std::array<PieceEpisode, 2> kettles{{
      {{591, 316}, {kettle, {}, true, "SAMOVARholod_p1s3"}, {372, 371}, 100, tea_urn, {}, first_ground, "Ogon_2_p1s6"},
      {{581, 322}, {{}, "el_shleif_machine"}, {205, 371}, 70, tea_urn, {}, first_ground, "5shlifMASHINKA_p1s3"},
  }};
  static const std::array<PieceEpisode, 2> doors{{
      {{249, 381}, {old_door, {}, true, "DVER_old"}, {516, 399}, 100, first_car, first_hall, second_ground, "DVER_old", true},
      {{244, 151}, {{}, "el_roof", false}, {624, 351}, 70, first_car, first_hall, second_ground, "kr1_old", true},
  }};
  static const std::array<PieceEpisode, 2> plaster{{
      {{769, 402}, {{}, "el_shpatel"}, {178, 421}, 70, second_car, second_hall, second_ground, "SHPATEL4"},
      {{687, 392}, {{}, "el_lepnina"}, {250, 174}, 90, second_car, second_hall, second_ground, "LEPNINAverh1_g10_blue_freight_car"},
  }};
  static const std::array<PieceEpisode, 2> passengers{{
      {{317, 455}, {{}, "el_chel_pzl1"}, {472, 329}, 60, people, wizard_train, third_ground, "W3"},
      {{484, 322}, {{}, "el_chel_pzl2"}, {467, 431}, 50, people, wizard_train, third_ground, "W3"},
  }};
  // clang-format on
  switch (stage) {
    case 1: return &branches;
    case 2: return &kettles;
    case 3: return &doors;
    case 4: return &plaster;
    case 7: return &passengers;
    // build_piece_stage() dereferences the result, so each stage that start_interactive_rolic()
    // sends to it needs a case above.
    default: return nullptr;
  }
}

/// The slots of the old door that the third stage keeps out of sight.
constexpr std::string_view new_door = "DVER_old2";

void build_piece_stage(EpisodeClip& controller, int stage) {
  World& world = controller.world();
  // During the first episode the controller still names action_2 as the next action;
  // after_interactive_rolic() then moves it to action_3, which marks the second.
  const bool first = controller.action_next_interactive == "action_2";
  // Has to come before the piece is created, whose on_create() reads the controller's flag. The
  // second episode does not raise it.
  if (first && world.state<TrainsData>().piece_light_tutor_due) controller.piece_light_tutor = true;
  controller.curr_action = first ? 2 : 3;
  const PieceEpisode& episode = (*piece_episodes(stage))[first ? 0 : 1];

  const auto piece = world.create<ScenePiece>(episode.start, piece_depth);
  const auto layer_a = scene_layer(world, episode.layer_a, first ? "interactive_1" : "interactive_2");
  if (stage == 3) layer_a->figure.set_slot_colour(new_door, colours::white, 0);
  Ref<EpisodeLayer> layer_b;
  if (episode.layer_b) layer_b = scene_layer(world, *episode.layer_b, first ? "interactive_1" : "interactive_2");
  scene_layer(world, episode.ground);

  if (episode.look.picture) {
    piece->set_sprite(load(world, *episode.look.picture));
    // The scene already shows this object in a slot. The piece takes the slot's name, to hide it
    // while held and to leave the drawing to it at rest.
    if (!episode.look.slot.empty()) piece->disable_slot_in_anim_interactive = std::string(episode.look.slot);
  } else {
    piece->is_anim = true;
    piece->visibly_only_md = episode.look.seen_only_held;
    piece->set_sprite(load(world, episode.layer_a));
    piece->figure.play(episode.look.animation);
  }
  piece->finish_xy = episode.finish;
  piece->radius_finish = episode.radius;
  const Ref<EpisodeLayer> holder = episode.bone_in_b ? layer_b : layer_a;
  piece->disable_bone_in_anim_interactive = std::string(episode.bone);
  piece->disable_bone_in_anim_interactive_ins_id = holder;
  // The scale is read before the piece first hides the bone, because show_bone() puts this value
  // back at rest. A figure without the bone leaves the field as it was.
  if (const auto bone = holder->figure.bone_local(episode.bone))
    piece->disable_bone_in_anim_interactive_def_scales = bone->scale;
  // These take effect in ScenePiece::on_destroy(), which shows the new door's slot, hides the two
  // old ones and shrinks the bone in layer_b to nothing.
  if (stage == 3 && first) {
    piece->de_activate_slot_in_anim_interactive = std::string(new_door);
    piece->de_deactivate_slots_in_anim_interactive = {"DVER_old", "DVER_old_contur"};
    piece->de_deactivate_bones = {"DVER_old"};
    piece->de_deactivate_bones_ins_id = layer_b;
  }
}

}  // namespace

// The stages left for the second branch are 1, 2, 3, 4 and 7, those that piece_episodes() has data
// for.
bool start_interactive_rolic(EpisodeClip& controller, int building, int stage) {
  if (!is_gbuild_int_stage(building, stage)) return false;
  if (stage == 0 || stage == 5 || stage == 6) {
    build_lever_stage(controller, stage);
  } else {
    build_piece_stage(controller, stage);
  }
  return true;
}

}  // namespace wf::station
