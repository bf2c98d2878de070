// The bigger pieces of the road: bridges, tunnels and platform sections, each laid in one go at the next free place.

#include "games/police/pickups.hpp"
#include "games/police/road/bridge.hpp"
#include "games/police/road/builder.hpp"
#include "games/police/road/platform.hpp"
#include "games/police/road/segment.hpp"
#include "games/police/road/tunnel.hpp"

namespace wf::police {
namespace {

constexpr double bridge_drop = 30;
constexpr double plank_drop = 20;
constexpr double post_inset = 10;
constexpr double post_outset = 5;
constexpr double plank_shift = 5;
constexpr double rope_frequency = 30;
constexpr double last_rope_frequency = 40;

/// How far below the road a tunnel's ramp lies at every 96 px, going down.
constexpr std::array<double, 9> tunnel_ramp{0, 15, 45, 90, 150, 210, 255, 285, 300};
constexpr double tunnel_depth = 300;
constexpr double sign_above = 150;
constexpr double cover_above = 20;
constexpr double cover_beyond = 20;
constexpr int tunnel_ends = 6;  // segment places of an entry or an exit

constexpr double ramp_tilt = 23;
constexpr double plate_width = 200;
constexpr double ramp_step = 184;
constexpr double ramp_rise = 78;
constexpr double pillar_height = 200;
constexpr double pillar_below = 22;
constexpr double ground_below = 50;
constexpr int platform_places = 18;
constexpr double flash_above_level = 200;

}  // namespace

// Hangs a chain of planks between two upright posts. Each piece is joined to the one before it, so
// they have to be made from left to right. No heights are drawn from the hills here, so the road
// goes on beyond the bridge at the height it had before.
void RoadBuilder::lay_bridge() {
  RoadPlan& road = race_.road;
  const double x = road.next_free_x();
  const double y = road.right_height() + bridge_drop;
  const double span = segment_width * RoadPlan::bridge_length;
  const int planks = static_cast<int>(span) / static_cast<int>(BridgePiece::plank_length);
  // Shares what the whole planks leave over, plus the first post's inset, evenly among them. If a
  // plank were 100 px long, a span of 576 would take 5 planks with (576 + 10 - 500) / 5 = 17.2 px
  // between them.
  const double spacing = (span + post_inset - planks * BridgePiece::plank_length) / planks;

  // The body already exists when create returns, so the new angle has to be given to the object
  // and to its body.
  const auto turn_upright = [](BridgePiece& post) {
    post.angle = 90;
    post.body.set_transform(post.pos, 90);
  };
  auto previous = create<BridgePiece>({x - post_inset, y}, depths::bridge, true, true, nullptr, -1);
  turn_upright(*previous);
  for (int i = 0; i < planks; ++i) {
    const Vec2 at{x + i * (BridgePiece::plank_length + spacing) - plank_shift, y + plank_drop};
    const auto plank = create<BridgePiece>(at, depths::bridge, false, false, previous, i);
    // The first plank hangs from the post's own position, later ones from a point one plank length
    // to the right of the previous plank's position.
    const Vec2 from = i == 0 ? previous->pos : previous->pos + Vec2{BridgePiece::plank_length, 0};
    plank->join(from, plank->pos, rope_frequency);
    previous = plank;
  }
  const auto last = create<BridgePiece>({x + span + post_outset, y}, depths::bridge, true, false, previous, planks);
  turn_upright(*last);
  last->join(previous->pos + Vec2{BridgePiece::plank_length, 0}, last->pos, last_rope_frequency);
  // The places are taken before the flat segment is laid, so that the next free place already lies
  // beyond the bridge.
  road.take(RoadPlan::bridge_length);
  lay_flat(road.right_height());
}

// Lays one piece a call and counts tunnel_left down to 0. The first call lays the entry, the last
// one the exit, and those between lay an upper road with a floor below it. Entry and exit take 6
// places each and the others 1, so 20 pieces cover 6 + 18 + 6 = 30 places. The count must start at
// exactly this length, or the entry is not laid.
void RoadBuilder::lay_tunnel_piece() {
  RoadPlan& plan = race_.road;
  const int length = tutorial(world_) ? 5 : RoadPlan::tunnel_length;
  const double road = plan.right_height();
  // Slot s reads the table at steps 2(s - 1) to 2s. Going down, slot 2 lies 45, 90 and 150 below
  // the road; going up the table is read backwards, so slot 2 lies 255, 210 and 150 below. Slots
  // outside 1 to 4 make at() throw.
  const auto ramp = [&](int slot, bool down, double at_depth) {
    const auto height = [&](int step) { return road + tunnel_ramp.at(down ? step : 8 - step); };
    const auto segment = create<Segment>({plan.next_free_x(slot), height(2 * (slot - 1))}, at_depth);
    segment->index = plan.next_place() + slot;
    segment->set_heights({height(2 * (slot - 1)), height(2 * (slot - 1) + 1)}, height(2 * slot));
    segment->build();
  };
  // Sets no heights, so the segment stays level at the height it is created with.
  const auto flat = [&](int slot, double height) {
    const auto segment = create<Segment>({plan.next_free_x(slot), height}, depths::tunnel);
    segment->index = plan.next_place() + slot;
    segment->build();
  };
  if (plan.tunnel_left == length) {
    flat(0, road);
    create<TunnelSign>({plan.next_free_x(0), road - sign_above}, depths::tunnel_sign);
    create<TunnelCover>({plan.next_free_x(tunnel_ends) + cover_beyond, road - cover_above}, depths::tunnel_cover, true)
        ->build();
    for (int slot = 1; slot <= 4; ++slot) ramp(slot, true, depths::tunnel);
    flat(5, road + tunnel_depth);
    // Slots count from the next place, so the places are taken only when the whole entry is laid;
    // any sooner, and the remaining segments would shift.
    plan.take(tunnel_ends);
  } else if (plan.tunnel_left == 1) {
    flat(0, road + tunnel_depth);
    for (int slot = 1; slot <= 4; ++slot) ramp(slot, false, depths::tunnel);
    create<TunnelCover>({plan.next_free_x(0) - cover_beyond, road - cover_above}, depths::tunnel_cover, false)->build();
    flat(5, road);
    plan.take(tunnel_ends);
  } else if (plan.tunnel_left > 1) {
    const auto upper = create<Segment>({plan.next_free_x(), road}, depths::road);
    upper->index = plan.next_place();
    // Must come before right_height() is read, as it moves the road's right end to the end of this
    // segment. The floor then uses the same three heights, 300 px lower, which keeps the room
    // between the two roads constant.
    const auto line = plan.next_heights();
    upper->set_heights(line, plan.right_height());
    upper->build();
    const auto floor = create<Segment>({plan.next_free_x(), line[0] + tunnel_depth}, depths::tunnel);
    floor->index = plan.next_place();
    floor->tunnel_floor = true;
    // Of 20 pieces, the one laid at 19 is the first floor after the entry and the one at 2 is the
    // last before the exit.
    floor->tunnel_entry = plan.tunnel_left == length - 1;
    floor->tunnel_exit = plan.tunnel_left == 2;
    floor->set_heights({line[0] + tunnel_depth, line[1] + tunnel_depth}, plan.right_height() + tunnel_depth);
    floor->build();
    plan.take(1);
    spawn_on(race_.car_in_tunnel ? floor : upper, upper, true);
  }
  --plan.tunnel_left;
}

// Lays the ground first and then sets the section on it from left to right: rising ramps, plates,
// a jump ramp, the gap with its trigger, a second jump ramp, plates and falling ramps. x is read
// before the ground is laid, because laying moves the next free place.
void RoadBuilder::lay_platform() {
  const double road = race_.road.right_height();
  const double x = race_.road.next_free_x();
  for (int i = 0; i < platform_places; ++i) lay_flat(road);

  // A positive tilt rises to the right and sets left. No body is made here; the caller builds it
  // afterwards, when the angle is known.
  const auto piece = [&](PlatformType type, Vec2 at, double tilt = 0, double at_depth = depths::platform) {
    const auto made = create<PlatformPiece>(at, at_depth, type);
    made->angle = tilt;
    made->left = tilt > 0;
    return made;
  };
  // Stacks pillars from just below a plate down to 50 px under the road line. For a plate at road
  // - 204, h = 254 - 22 = 232: one whole pillar and a second that shows 32 / 200 = 0.16 of its
  // picture. Only the top one gets the cap.
  const auto pillars_under = [&](const PlatformPiece& above, PillarTop cap) {
    const double y = above.pos.y;
    const double h = std::abs(y - (road + ground_below)) - pillar_below;
    const int whole = static_cast<int>(h) / static_cast<int>(pillar_height);
    const double rest = std::fmod(h, pillar_height);
    const int count = whole + (rest > 0 ? 1 : 0);
    for (int k = 0; k < count; ++k) {
      const auto pillar = piece(PlatformType::pillar, {above.pos.x, y + pillar_below + pillar_height / 2 + 200 * k});
      if (k == 0) pillar->top_type = cap;
      if (k == count - 1 && rest > 0) pillar->shown_share = rest / pillar_height;
    }
  };
  const auto plates = [&](double first_x) {
    Ref<PlatformPiece> last;
    for (int i = 0; i < 3; ++i) {
      last = piece(PlatformType::platform, {first_x + plate_width * i, road - 204});
      last->build_body();
      pillars_under(*last, PillarTop::flat);
    }
    return last;
  };

  for (int i = 0; i < 3; ++i) {
    // The steps fit a 200 px plate tilted by 23 degrees, which spans about 184 px across and 78 px
    // up, so the ramps meet end to end. A change to the tilt or the width needs new steps.
    const auto incline = piece(PlatformType::ramp, {x + 332 + ramp_step * i, road - 9 - ramp_rise * i}, ramp_tilt);
    incline->build_body();
    if (i > 0) pillars_under(*incline, PillarTop::left);
  }
  const auto first_run = plates(x + 888);
  const auto flash = create<Flash>(first_run->pos + Vec2{plate_width / 2, 0}, depths::flash);
  flash->hang_over_platform(road - 204 - flash_above_level);

  const auto kicker_a = piece(PlatformType::ramp, {first_run->pos.x + 196, road - 243}, ramp_tilt, depths::jump_ramp);
  // Starts out checked, so that passing a jump ramp leaves car_on_platform alone; the second one
  // falls to the right and would clear it in the middle of the section.
  kicker_a->jump_ramp = kicker_a->checked = true;
  kicker_a->build_body();
  // Halfway between the two jump ramps, 292 of 584 px, and 100 px below their middles.
  piece(PlatformType::trigger, {kicker_a->pos.x + 292, road - 143});
  const auto kicker_b = piece(PlatformType::ramp, {kicker_a->pos.x + 584, road - 243}, -ramp_tilt, depths::jump_ramp);
  kicker_b->jump_ramp = kicker_b->checked = true;
  kicker_b->build_body();

  const auto second_run = plates(kicker_b->pos.x + 196);
  for (int i = 0; i < 3; ++i) {
    const auto decline =
        piece(PlatformType::ramp, {second_run->pos.x + 188 + ramp_step * i, road - 165 + ramp_rise * i}, -ramp_tilt);
    decline->build_body();
    if (i < 2) pillars_under(*decline, PillarTop::right);
  }
}

}  // namespace wf::police
