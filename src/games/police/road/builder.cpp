/*
 * Lays one piece of road at a time and fills it with what has come due. lay_ahead takes the front
 * of the road's queue, or a plain segment if it is empty, and then lets the schedule count. A
 * countdown that ends either queues a piece, calls for a robber or marks something due, and
 * spawn_on uses up the calls and dues on later segments. Winning clears the queue and stops the
 * counting, and the station follows.
 */
#include "games/police/road/builder.hpp"

#include "games/police/catching.hpp"
#include "games/police/junk.hpp"
#include "games/police/pickups.hpp"
#include "games/police/progress.hpp"
#include "games/police/road/segment.hpp"
#include "games/police/robbers/calls.hpp"
#include "games/police/robbers/robber.hpp"

namespace wf::police {

void RoadBuilder::begin(std::uint64_t seed) {
  race_.road.begin(seed);
  due_.fill(0);
  schedule_.begin([this](const Lengths& lengths) { return draw(lengths); });
}

void RoadBuilder::make_due(Coming what, int count) {
  int& due = due_of(what);
  // The count matters for junk alone: 2 due and 3 more make 5, while a second flash leaves 1.
  due = what == Coming::junk ? due + count : 1;
}

void RoadBuilder::lay_ahead() {
  RoadPlan& road = race_.road;
  if (!road.has_room()) return;
  if (road.queue.empty()) {
    lay_plain_segment();
  } else {
    const Piece head = road.queue.front();
    road.queue.pop_front();
    switch (head) {
      case Piece::bridge:
        lay_bridge();
        // Ground goes to the front of the queue, so a plain segment follows the bridge before
        // anything else that waits.
        road.queue.push_front(Piece::ground);
        break;
      case Piece::tunnel:
        lay_tunnel_piece();
        // A tunnel is laid over several calls and stays at the head of the queue until none of it
        // is left.
        if (road.tunnel_left > 0) road.queue.push_front(Piece::tunnel);
        break;
      case Piece::platform:
        lay_platform();
        road.queue.push_front(Piece::ground);
        break;
      case Piece::police_station: lay_police_station(); break;
      case Piece::ground: lay_plain_segment(); break;
    }
  }
  if (race_.won || tutorial(world_)) return;
  schedule_.count([this](Coming what) { return may_count(what); }, [this](Coming what) { return comes(what); },
                  [this](const Lengths& lengths) { return draw(lengths); });
}

bool RoadBuilder::may_count(Coming what) const {
  const bool no_tunnel = race_.road.tunnel_left <= 0;
  switch (what) {
    case Coming::tunnel: return no_tunnel;
    case Coming::platform: return !race_.car_on_platform;
    case Coming::robber: return !race_.won;
    case Coming::flash: return due(Coming::flash) == 0;
    case Coming::ramp: return !race_.won && no_tunnel;
    default: return true;
  }
}

bool RoadBuilder::comes(Coming what) {
  RoadPlan& road = race_.road;
  switch (what) {
    case Coming::bridge: road.queue.push_back(Piece::bridge); break;
    case Coming::tunnel:
      road.queue.push_back(Piece::tunnel);
      // Set when the tunnel is queued, not when it is begun. may_count therefore holds back
      // another tunnel at once, and lay_station_ahead can tell a waiting tunnel, still at its full
      // length, from one under way.
      road.tunnel_left = RoadPlan::tunnel_length;
      break;
    case Coming::platform: road.queue.push_back(Piece::platform); break;
    case Coming::robber:
      // With as many robbers about as there may be, the countdown stops for good.
      if (world_.count<Robber>() >= most_robbers) return false;
      ask_for_robber(world_, race_);
      break;
    default: make_due(what); break;
  }
  return true;
}

int RoadBuilder::draw(const Lengths& lengths) {
  Random& dice = world_.random();
  if (lengths.most == 0) return dice.whole(lengths.low, lengths.high);
  // Junk comes a little sooner on every other level, the more so the fewer robbers are about.
  reseed_from_clock(world_);
  const int level = race_.progress ? level_of(race_) - 1 : 0;
  // At least 1, since it divides below.
  const int robbers = std::clamp(world_.count<Robber>(), 1, most_robbers);
  const double d = (level % 2) * 0.2 / robbers;
  const double lower = std::clamp(lengths.low - d, 1.0, static_cast<double>(lengths.most));
  const double upper = std::clamp(lengths.high - d, 1.0, static_cast<double>(lengths.most));
  // Rounding down turns a small shift into a whole step: 3 to 5 with a d of 0.2 becomes 2.8 to
  // 4.8, and so 2 to 4.
  return dice.whole(static_cast<int>(std::floor(lower)), static_cast<int>(std::floor(upper)));
}

Ref<Segment> RoadBuilder::lay_plain_segment() {
  RoadPlan& road = race_.road;
  const auto segment = create<Segment>({road.next_free_x(), road.right_height()}, depths::road);
  segment->index = road.next_place();
  const auto line = road.next_heights();
  segment->set_heights(line, road.right_height());
  segment->build();
  road.take(1);
  spawn_on(segment, segment, false);
  return segment;
}

Ref<Segment> RoadBuilder::lay_flat(double height, double at_depth) {
  RoadPlan& road = race_.road;
  const auto segment = create<Segment>({road.next_free_x(), height}, at_depth);
  segment->index = road.next_place();
  segment->build();
  road.take(1);
  return segment;
}

void RoadBuilder::spawn_on(const Ref<Segment>& segment, const Ref<Segment>& slope, bool in_tunnel_slot) {
  RobberCalls& calls = race_.calls;
  // A robber or an escape hatch takes the segment for itself and keeps scooters and ramps off it;
  // the flash, junk and fences may still join it. What finds the slope too steep stays due and is
  // tried on the next segment.
  bool taken = false;
  const double robber_slope = in_tunnel_slot ? 30 : 50;
  if (calls.robbers > 0 && slope->flat_enough(robber_slope)) {
    --calls.robbers;
    place_robber(world_, race_, segment);
    taken = true;
  }
  if (!taken && calls.escape_hatches > 0 && slope->flat_enough(30)) {
    --calls.escape_hatches;
    place_escape_hatch(world_, race_, segment);
    taken = true;
  }
  if (!race_.won && due(Coming::flash) > 0) {
    due_of(Coming::flash) = 0;
    create<Flash>(segment->pos, depths::flash);
  }
  if (!taken && due(Coming::scooter) > 0) {
    due_of(Coming::scooter) = 0;
    place_scooter(segment);
  }
  if (!in_tunnel_slot && !taken && due(Coming::ramp) > 0 && slope->flat_enough(30)) {
    due_of(Coming::ramp) = 0;
    place_ramp(segment);
    // The ramp gets a plain segment after it, ahead of whatever is queued.
    race_.road.queue.push_front(Piece::ground);
  }
  if (due(Coming::junk) > 0) {
    --due_of(Coming::junk);
    place_junk(segment);
  }
  if (due(Coming::fence) > 0) {
    --due_of(Coming::fence);
    place_junk(segment, "fence", true);
  }
}

void RoadBuilder::place_scooter(const Ref<Segment>& segment) {
  if (!segment || race_.won) return;
  // Keeps 30 clear at both ends of the segment, which is 192 wide.
  const double x = world_.random().whole(static_cast<int>(segment->pos.x) + 30, static_cast<int>(segment->pos.x) + 162);
  const auto scooter = create<Scooter>({x, segment->pos.y}, depths::scooter);
  // Only a robber that is still behind the scooter can run to it.
  for (const auto& robber : robbers_of(world_)) {
    if (robber->state != Robber::State::running || robber->pos.x >= scooter->pos.x) continue;
    robber->state = Robber::State::scooter;
    robber->scooter = scooter;
    scooter->robber = robber;
    // One robber at most is paired with a scooter, and each then refers to the other.
    return;
  }
}

void RoadBuilder::place_junk(const Ref<Segment>& segment, std::optional<std::string> type, bool settled) {
  if (!segment || race_.won) return;
  Random& dice = world_.random();
  if (!type) {
    reseed_from_clock(world_);
    type = std::string(dice.pick(random_junk));
  }
  const double x = segment->pos.x + dice.whole(20, 172);
  const auto item = create<Junk>({x, segment->pos.y - 10}, depths::junk, *type);
  if (settled || tutorial(world_)) item->kick(item->need);
  if (settled) return;
  for (const auto& robber : robbers_of(world_)) {
    if (robber->pos.x >= item->pos.x || robber->junk) continue;
    // The nearer a robber's normal speed is to its running speed, the likelier the kick: at half
    // of it c is 20, which about four rolls in five reach, and at equal speeds c is 0 and every
    // roll does. Only the first robber that qualifies rolls; a failed roll is not passed on to
    // another.
    const double c = 40 - 40 * robber->normal_speed / robber->run_speed;
    if (dice.whole(0, 100) >= c) robber->junk = item;
    return;
  }
}

void RoadBuilder::place_ramp(const Ref<Segment>& segment) {
  if (!segment || race_.won) return;
  create<Ramp>(segment->pos + Vec2{segment_width / 2, 0}, depths::ramp);
}

void RoadBuilder::lay_station_ahead() {
  RoadPlan& road = race_.road;
  // Set before any road is laid, so that the segments below get no flash, scooter, ramp or junk.
  race_.won = true;
  road.queue.clear();
  // A tunnel already begun has to be closed before the station. With only its first piece laid it
  // gets two more, otherwise just the last one. One that was still waiting went with the queue.
  if (road.tunnel_left > 0 && road.tunnel_left < RoadPlan::tunnel_length) {
    if (road.tunnel_left == RoadPlan::tunnel_length - 1) {
      road.tunnel_left = 2;
      lay_tunnel_piece();
    } else {
      road.tunnel_left = 1;
    }
    lay_tunnel_piece();
  }
  lay_police_station();
  for (int i = 0; i < 4; ++i) lay_plain_segment();
  race_.calls.one_after_win = true;
  // Called for only now, so that this robber stands beyond the four plain segments, on the fifth
  // or on the first after it that is flat enough.
  race_.calls.robbers = 1;
  lay_plain_segment();
}

void RoadBuilder::lay_police_station() {
  Ref<Segment> last;
  // lay_flat puts nothing on its segments, so the stretch at the station stays empty.
  for (int i = 0; i < 4; ++i) last = lay_flat(race_.road.right_height());
  create<PoliceStation>({last->pos.x - 100, race_.road.right_height()}, depths::station);
}

}  // namespace wf::police
