/*
 * Keeps one backdrop object alive across rooms and picks its picture from a table at every room
 * start. Drawing shows the picture whole, or cut off at the line that `hidden_below` answers. The
 * back key is passed on only in the town, and only while no screen locker exists.
 */
#include "core/rooms/background.hpp"

#include <algorithm>

#include "core/touch/screen_locker.hpp"

namespace wf {
namespace {

constexpr double background_depth = 2;

struct Backdrop {
  RoomId room;
  std::string_view file;
  std::string_view name;
};

// Rooms may share a picture. The search takes the first row for a room, so a second one would have
// no effect.
constexpr Backdrop backdrops[] = {
    {rm_puzzle, "background/puzzle_bg.png", "spr_bg_puzzle"},
    {rm_wash, "background/wash_station_preveiw.png", "spr_bg_wash"},
    {rm_g3_fueling, "background/fuel.png", "spr_bg_fuel"},
    {rm_g5_repair, "background/repair.png", "spr_bg_repair"},
    {rm_building, "background/building.png", "spr_bg_building"},
    {rm_parental, "background/bg_parental.png", "bg_parental"},
    {rm_langSel, "background/bg_parental.png", "bg_parental"},
    {rm_menu_dev, "background/bg_parental.png", "bg_parental"},
    {rm_rescue, "background/bg_city_minigame.png", "spr_bg_road_game"},
    {rm_log_clean, "background/bg_city_minigame.png", "spr_bg_road_game"},
    {rm_pit_repair, "background/bg_city_minigame.png", "spr_bg_road_game"},
    {rm_arrow_control, "background/bg_city_minigame.png", "spr_bg_road_game"},
    {rm_statue_repair, "background/bg_city_minigame_2.png", "spr_bg_road_game_2"},
    {rm_race, "game_policeracing/race/spr_default_background.png", "spr_policeracing_bg"},
};

}  // namespace

void obj_bg::on_create() {
  persistent = true;
  depth = background_depth;
  track_back_key = true;
}

void obj_bg::on_room_start() {
  // The object outlives the race room, so the enlargement made there has to be undone.
  scale = both(1);
  pos = world().room().size / 2;
  const auto* backdrop = std::ranges::find(backdrops, world().room().id, &Backdrop::room);
  if (backdrop != std::end(backdrops)) set_sprite(loadSprite(backdrop->file, backdrop->name));
  // Reads the sprite's width, so it must follow `set_sprite`. A picture 1000 wide on a screen 1497
  // wide is scaled by 1497 / 998 = 1.5 and drawn 1500 wide, slightly more than the screen.
  if (world().in_room(rm_race) && screen().game_width > sprite().width()) {
    constexpr double overhang = 2;
    scale = both(screen().game_width / (sprite().width() - overhang));
  }
}

void obj_bg::on_draw(Canvas& canvas) {
  // An unset function and one that answers nothing both mean the whole picture.
  const std::optional<double> hidden = hidden_below ? hidden_below() : std::nullopt;
  if (!hidden) return draw_self(canvas);
  const Rect view = world().camera;
  // With the view's top at 100 and the line at 40, the maximum gives an empty strip at 100 instead
  // of a rectangle turned upside down.
  const auto above = canvas.clip({view.left, view.top, view.right, std::max(view.top, *hidden)});
  draw_self(canvas);
}

void obj_bg::on_back_key() {
  if (world().in_room(rm_main_menu) && !world().exists<obj_screen_locker>()) on_back_in_town(world());
}

}  // namespace wf
