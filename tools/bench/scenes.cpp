/*
 * Lists the scenes of the bench as pairs of functions, one that enters a room and one that plays
 * there, both working through the driver. The town comes first, then each game that the driver has
 * a player for, then a few special scenes. Railway games are reached through a stage looked up in
 * the world.
 */
#include "bench/scenes.hpp"

#include "campaigns/railway/router.hpp"
#include "core/progress/town.hpp"
#include "drive/players/players.hpp"
#include "drive/players/town/town_guide.hpp"
#include "hub/map/map_space.hpp"

namespace wf::bench {
namespace {

constexpr int glance = 60;  // frames
constexpr int last_house_stage = 8;

auto going_to(RoomId room) {
  return [room](Driver& game) { enter(game, room); };
}

void win(Driver& game) { game.play(); }
void watch(Driver& game) { game.wait(glance); }

/// Looks at each screen of the town, from one end to the other.
void tour_town(Driver& game) {
  World& world = game.world();
  players::TownGuide guide(game);
  for (double x = world.camera.width() / 2; x < hub::map_area.right - glance; x += world.camera.width() / 2) {
    // A step is half the camera's width, so that neighbouring views overlap. The target stops 500
    // short of the map's right end.
    guide.scroll_to(hub::to_room(world, {std::min(x, hub::map_area.right - 500), hub::map_middle}));
    game.wait(glance / 2);
  }
}

void pinch_and_tour_town(Driver& game) {
  const Rect view = game.world().camera;
  const Vec2 reach{view.width() / 3, 0};
  const Vec2 sky{view.centre().x, view.top + 10};
  game.down(sky - reach, 0);
  game.down(sky + reach, 1);
  // With a view 900 wide the fingers start 600 apart, and the second moves to within 60 of the
  // first, which stays put: a tenth of the distance.
  game.glide(sky - reach * 0.8, glance / 2, 1);
  game.lift_all();
  tour_town(game);
}

void go_to_last_house_stage(Driver& game) {
  set_progress(game.world(), 0, last_house_stage);
  game.go_to(rm_building);
}

void enter_a_game(Driver& game) {
  game.go_to(rm_wash);
  // These frames belong to the lead-in, so the game's own entry does not count towards the
  // pause's.
  game.wait(glance);
}

void pause_the_game(Driver& game) {
  game.key(Key::back);
  game.until(rm_pause);
}

void watch_and_resume(Driver& game) {
  watch(game);
  game.key(Key::back);
  game.until(rm_wash);
}

}  // namespace

std::vector<RoomId> game_rooms(World& world) {
  std::vector<RoomId> rooms = world.room_ids();
  std::erase_if(rooms, [](RoomId room) { return players::player_of(room.name) == nullptr; });
  return rooms;
}

bool can_enter(World& world, RoomId room) { return !is_railway_room(room) || find_railway_stage(world, room); }

void enter(Driver& game, RoomId room) {
  const bool chained = is_railway_room(room) && room != rm_game_puzzle;  // the town itself leads to the puzzle
  // Left empty outside the chain, so an ordinary room and a railway room that no stage leads to
  // both take the plain way below.
  const auto stage = chained ? find_railway_stage(game.world(), room) : std::nullopt;
  if (!stage) return game.go_to(room);
  game.go_to(room, stage->first, stage->second);
}

std::vector<Scene> all_scenes(World& world) {
  std::vector<Scene> scenes{{rm_main_menu.name, rm_main_menu, going_to(rm_main_menu), tour_town}};
  for (const RoomId room : game_rooms(world)) {
    // The reference holds until the next scene is added, since that may move the vector's
    // elements.
    Scene& scene = scenes.emplace_back(room.name, room, going_to(room), win);
    if (!can_enter(world, room)) scene.unplayable = "is not played: no stage of the railway leads there";
  }
  scenes.push_back({"last_house_stage", rm_building, go_to_last_house_stage, win});
  scenes.push_back({"town_from_afar", rm_main_menu, going_to(rm_main_menu), pinch_and_tour_town});
  scenes.push_back({rm_pause.name, rm_pause, pause_the_game, watch_and_resume, enter_a_game});
  for (const RoomId room : {rm_langSel, rm_parental}) scenes.push_back({room.name, room, going_to(room), watch});
  return scenes;
}

void start_in_open_town(Driver& game) {
  for (const auto& [key, value] : {std::pair{"menu_tutor_stage", "3"},
                                   {"car_drag_tutor", "1"},
                                   {"green_house_tutor", "1"},
                                   {"menu_unlock_stage", "3"}}) {
    // The save is filled in before the game is run to the town.
    game.put("user_data.json", key, value);
  }
  game.until(rm_main_menu);
}

}  // namespace wf::bench
