/*
 * Places still art in a railway scene and answers questions of layout: which box the banner takes,
 * how a piece gets clear of it, where a vehicle's outline starts and whether it stands on boards.
 * The box from get_banner_square has a shape that suits ins_out_of_square, which shifts a piece
 * along one axis until it is outside. Screen, banner and catalogue are read from the world on each
 * call, so a box holds only for the view it was worked out for.
 */
#include "campaigns/railway/scenery.hpp"

#include <algorithm>

#include "core/art/loading.hpp"
#include "core/helpers/log.hpp"
#include "core/screen/screen.hpp"
#include "core/vehicles/catalogue.hpp"
#include "engine/graphics/mask.hpp"
#include "services/ads/banner_rules.hpp"

namespace wf {
namespace {

constexpr Vec2 usual_banner{320, 50};
constexpr Vec2 desktop_banner{480, 75};
// One unit by one and far from the room, so that a caller can pass it to ins_out_of_square like a
// real box and a piece in the room stays where it is.
constexpr Rect nowhere{-3000, -3000, -2999, -2999};

constexpr Vec2 vehicle_place{512, 288};
constexpr int solid_alpha = 60;

Ref<obj_spr_in_room> decor(World& world, Sprite sprite, double depth, Vec2 at) {
  auto made = world.create<obj_spr_in_room>(at, depth);
  made->set_sprite(std::move(sprite));
  return made;
}

// The banner's size in the game's units. Reported pixels are scaled by game width over display
// width: 640 by 100 on a display 2048 wide, with a game width of 1024, comes to 320 by 50. If
// either reported side is zero or less, the usual size stands in.
Vec2 banner_size(World& world) {
  if (world.desktop()) return desktop_banner;
  const Vec2 reported = world.state<BannerArea>().pixels;
  if (reported.x <= 0 || reported.y <= 0) return usual_banner;
  const Screen& screen = world.state<Screen>();
  return reported * (screen.game_width / screen.display_w);
}

// Left squared, since the distances are only compared with each other and need no root.
double distance_squared(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

}  // namespace

// loadSprite looks the name up first, so a name that is already loaded gives that picture again,
// whatever path and frame count are passed here.
Ref<obj_spr_in_room> create_obj_spr(World& world, std::string_view path, std::string_view name, double depth,
                                    int frames, Vec2 at) {
  return decor(world, loadSprite(world, path, name, frames), depth, at);
}

Ref<obj_spr_in_room> create_obj_anim(World& world, std::string_view path, std::string_view name, double depth,
                                     const Pose& pose, Vec2 at) {
  auto made = decor(world, loadSprite(world, path, name), depth, at);
  // The animation starts before the frame and speed are set, so that the pose has the last word on
  // both.
  if (!pose.animation.empty()) made->figure.play(pose.animation);
  made->figure.frame = pose.frame;
  made->figure.speed = pose.speed;
  return made;
}

Rect get_banner_square(World& world) { return get_banner_square(world, world.room().id); }

// Each banner box is a square with sides of width plus height. A 320 by 50 banner at the top left
// of a view at (0, 0) gives left -50, top -320, right 320, bottom 50. The part beyond the screen
// puts the visible strip in the box's lowest third, so a piece there tends to be pushed down into
// view and not off the top.
Rect get_banner_square(World& world, RoomId room) {
  const auto [w, h] = banner_size(world);
  const Screen& screen = world.state<Screen>();
  const double vx = screen.view_x;
  const double vy = screen.view_y;
  const double bottom = vy + screen.game_height;
  switch (get_banner_pos(world, room)) {
    case BannerPos::top_left: return {vx - h, vy - w, vx + w, vy + h};
    case BannerPos::top_centre: return {ref_centre.x - w / 2 - h, vy - w, ref_centre.x + w / 2, vy + h};
    case BannerPos::bottom_left: return {vx - h, bottom - h, vx + w, bottom + w};
    case BannerPos::bottom_right:
    case BannerPos::none: break;
  }
  return nowhere;
}

PushResult ins_out_of_square(Instance& piece, Rect square, double growth, std::optional<Sprite> picture,
                             std::optional<Vec2> scale) {
  const Sprite& measured = picture ? *picture : piece.sprite();
  if (!measured) {
    sd(piece.world(), "ins_out_of_square: the piece has no picture");
    return PushResult::no_picture;
  }
  const Rect box = square.grown(growth);
  const Vec2 half = measured.size() * scale.value_or(piece.scale) / 2;
  const Vec2 at = piece.pos;

  // The piece is tested at eight points: its four corners and the middles of its four edges.
  bool touches = false;
  for (const double dx : {-1, 0, 1}) {
    for (const double dy : {-1, 0, 1}) {
      if (dx != 0 || dy != 0) touches = touches || box.contains(at + Vec2{dx, dy} * half);
    }
  }
  if (!touches) return PushResult::untouched;

  // The box in nine cells, 0 to 8 from the top left: the nearest outer one tells which way is out.
  const Vec2 cell = box.size() / 3;
  // Cells count row by row, so 5 is column 2, row 1, the middle of the right side. Cell 4 is the
  // centre and gives no direction, so it is skipped. Cell 0 sets the first distance, and on a tie
  // the lower number wins.
  int nearest = 0;
  double best = 0;
  for (int number = 0; number < 9; ++number) {
    if (number == 4) continue;
    const int column = number % 3;
    const int row = number / 3;
    const Vec2 centre = box.top_left() + Vec2{column + 0.5, row + 0.5} * cell;
    const double far = distance_squared(at, centre);
    if (number == 0 || far < best) {
      nearest = number;
      best = far;
    }
  }

  const auto nearer = [&](Vec2 a, Vec2 b) { return distance_squared(at, a) < distance_squared(at, b); };
  const Vec2 top_left = box.top_left();
  const Vec2 top_right{box.right, box.top};
  const Vec2 bottom_left{box.left, box.bottom};
  const Vec2 bottom_right = box.bottom_right();
  enum class Out { up, down, left, right };
  Out out = Out::up;
  switch (nearest) {
    case 0: out = nearer(top_right, bottom_right) ? Out::up : Out::left; break;
    case 1: out = Out::up; break;
    case 2: out = nearer(top_left, bottom_right) ? Out::up : Out::right; break;
    case 3: out = Out::left; break;
    case 5: out = Out::right; break;
    // With the box from -50, -320 to 320, 50, a piece at (10, 25) falls in this cell. It is nearer
    // the bottom right corner than the top left, so it goes down; with a half height of 40 it ends
    // at y 90.
    case 6: out = nearer(top_left, bottom_right) ? Out::left : Out::down; break;
    case 7: out = Out::down; break;
    default: out = nearer(top_right, bottom_left) ? Out::right : Out::down; break;
  }
  // Only one coordinate changes, so a dragged piece keeps its place along the side it leaves by.
  switch (out) {
    case Out::up: piece.pos.y = box.top - half.y; break;
    case Out::down: piece.pos.y = box.bottom + half.y; break;
    case Out::left: piece.pos.x = box.left - half.x; break;
    case Out::right: piece.pos.x = box.right + half.x; break;
  }
  return PushResult::moved;
}

bool check_anim_in_anim(const Instance& instance, std::string_view text) {
  return check_anim_in_anim(instance.sprite(), text);
}

// The text may stand anywhere in a name, and case counts. An empty text matches any name, but a
// skeleton without animations still gives false.
bool check_anim_in_anim(const Sprite& skeleton, std::string_view text) {
  const auto names = Figure(skeleton).animations();
  return std::ranges::any_of(names, [&](std::string_view name) { return name.find(text) != std::string_view::npos; });
}

// Frames count from 0, so 1 is the second. If the mask has no bounds, the drawing position itself
// is the answer.
Vec2 get_anim_tran_pos_trains(const Sprite& vehicle) {
  const auto bounds = Mask::of(Figure(vehicle, "action", 1), solid_alpha, {vehicle_place}).bounds();
  return bounds ? bounds->top_left() : vehicle_place;
}

// An unknown vehicle, or one without this entry, counts as having no boards.
bool get_bg_doski_bool(World& world, std::string_view vehicle) {
  const VehicleEntry* entry = world.state<RailwayVehicles>().find(vehicle);
  return entry && entry->text("scenery.floor") == "boards";
}

Ref<obj_mt_spr_in_room> create_obj_mt_spr(World& world, std::string_view path, std::string_view name, double depth,
                                          Vec2 at) {
  auto made = world.create<obj_mt_spr_in_room>(at, depth);
  made->set_sprite(loadSprite(world, path, name));
  return made;
}

void obj_mt_spr_in_room::on_release() {
  obj_drag::on_release();
  tell_place();
}

// Other keys return early, so that only a real step writes the place to the log.
void obj_mt_spr_in_room::on_key(Key key) {
  switch (key) {
    case Key::left: pos.x -= 1; break;
    case Key::right: pos.x += 1; break;
    case Key::up: pos.y -= 1; break;
    case Key::down: pos.y += 1; break;
    default: return;
  }
  tell_place();
}

void obj_mt_spr_in_room::tell_place() { sd(world(), fmt::format("x: {:g}, y: {:g}", pos.x, pos.y)); }

}  // namespace wf
