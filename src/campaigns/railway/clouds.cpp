/*
 * Lays clouds side by side and lets each drift left on its own. `spawn_clouds` copies the row's
 * settings into every cloud, because a cloud needs them again when it has left the view and
 * `come_round` has to place it anew. There it searches all clouds for the one furthest right and
 * goes behind it. Both take their pictures from `cloud_picture`, which keeps neighbours different.
 */
#include "campaigns/railway/clouds.hpp"

#include <array>
#include <string_view>

#include "core/art/loading.hpp"
#include "core/screen/screen.hpp"

namespace wf {
namespace {

struct CloudPicture {
  std::string_view path;
  std::string_view name;
};

constexpr std::array<CloudPicture, 4> cloud_pictures{{
    {"trains_game/oblaka/cloud_1_1.png", "cloud_1_1"},
    {"trains_game/oblaka/cloud_2_1.png", "cloud_2_1"},
    {"trains_game/oblaka/cloud_1_2.png", "cloud_1_2"},
    {"trains_game/oblaka/cloud_2_2.png", "cloud_2_2"},
}};
constexpr int picture_count = cloud_pictures.size();
constexpr int sets_with_pictures = 2;
/// Where a cloud comes round when the rest of the row is still far to the left: out of sight on the right.
constexpr double behind_the_right_edge = 170;

}  // namespace

std::pair<Sprite, int> cloud_picture(World& world, int set, std::optional<int> previous) {
  const int before = previous.value_or(world.random().whole(1, picture_count));
  int number = world.random().whole(1, picture_count);
  // A repeat moves to the next number, and the last steps back: 2 after 2 becomes 3, and 4 after 4
  // becomes 3. A `previous` of 0 matches nothing, so any picture may come.
  if (number == before) number = before == picture_count ? 3 : number + 1;
  if (set < 0 || set >= sets_with_pictures) return {Sprite{}, number};
  const CloudPicture& picture = cloud_pictures.at(number - 1);
  return {loadSprite(world, picture.path, picture.name), number};
}

void spawn_clouds(World& world, const CloudRow& row) {
  const double top = world.state<Screen>().view_y;
  double left = 0;
  // The first cloud therefore never has picture 1.
  int previous = 1;
  for (int made = 0; made < row.count; ++made) {
    auto [picture, number] = cloud_picture(world, row.set, previous);
    previous = number;
    // Measured before the picture is moved into the cloud. A picture 200 wide at scale 1.2 takes
    // 240, so with a margin of 100 the next cloud's left edge is 340 further on.
    const double width = picture.width() * row.scale;
    const auto cloud = world.create<DriftingCloud>({left + width / 2, top + row.row_height}, row.depth);
    cloud->set_sprite(std::move(picture));
    cloud->scale = both(row.scale);
    // Clouds float only upwards from their row: a height of 70 and a spread of 50 put them 20 to
    // 70 below the top of the view.
    cloud->pos.y -= world.random().real(0, row.spread);
    cloud->move_speed = row.speed;
    cloud->ypos = row.row_height;
    cloud->yrandom = row.spread;
    cloud->margin = row.margin;
    cloud->picture_set = row.set;
    left += width + row.margin;
  }
}

void DriftingCloud::on_step() {
  if (pos.x + drawn_size().x / 2 > world().state<Screen>().view_x) {
    pos.x -= move_speed;
  } else {
    come_round();
  }
}

void DriftingCloud::come_round() {
  // It joins the end of the row: behind the cloud that is furthest to the right.
  Vec2 last{};
  for (const DriftingCloud& cloud : world().all<DriftingCloud>()) {
    // `last` is not a point: its x is the cloud's middle and its y is that cloud's drawn width.
    if (cloud.pos.x > last.x) last = {cloud.pos.x, cloud.drawn_size().x};
  }
  const Screen& screen = world().state<Screen>();
  pos.y = screen.view_y + ypos - world().random().real(0, yrandom);
  auto [picture, number] = cloud_picture(world(), picture_set, last_int);
  // The new picture must be set before the place is worked out, as `drawn_size` below depends on
  // it.
  set_sprite(std::move(picture));
  last_int = number;
  const double behind_last = last.x + last.y / 2 + drawn_size().x / 2 + margin;
  // With the last cloud at 900 and 240 wide, this one 200 wide and a margin of 100, the place is
  // 900 + 120 + 100 + 100 = 1220. On a screen 1024 wide that stands; on one 1280 wide it would be
  // in sight, so the cloud goes to 1450.
  pos.x = behind_last < screen.game_width ? screen.game_width + behind_the_right_edge : behind_last;
}

}  // namespace wf
