/*
 * Brings robbers and their hatches onto the road in two stages that share the counters and flags
 * in race.calls. A request first only raises a count; a robber is made later, when placement is
 * called with a segment to stand on. A new robber is left frozen on the first frame of its clip,
 * and Robber::step_waiting sets it going once it is in view. An escape hatch is paired with its
 * robber by references in both directions.
 */
#include "games/police/robbers/calls.hpp"

#include "core/helpers/log.hpp"
#include "games/police/car/car.hpp"
#include "games/police/parts.hpp"
#include "games/police/pickups.hpp"
#include "games/police/road/segment.hpp"
#include "games/police/robbers/escape.hpp"
#include "games/police/robbers/robber.hpp"

namespace wf::police {

void ask_for_robber(World& world, RaceParts& race) {
  RobberCalls& calls = race.calls;
  // At the limit of four, or after a win, requests still pending are dropped too, not just this
  // one.
  if (race.won || world.count<Robber>() >= most_robbers) {
    calls.robbers = 0;
    return;
  }
  if (!world.exists<Robber>() && race.car) race.car->figure.play("idle3");
  ++calls.robbers;
}

void place_robber(World& world, RaceParts& race, const Ref<Segment>& segment) {
  RobberCalls& calls = race.calls;
  if (!segment || (race.won && !calls.at_cash_machine && !calls.one_after_win)) return;
  sd(world, "create new robber");
  const double x = world.random().whole(static_cast<int>(segment->pos.x) + 40, static_cast<int>(segment->pos.x) + 152);
  const auto robber = world.create<Robber>({x, segment->pos.y - 50}, depths::robber, race);
  if (calls.at_cash_machine) {
    calls.at_cash_machine = false;
    robber->cash_machine = world.create<CashMachine>(robber->pos, depths::cash_machine, race);
    robber->play("start", 0);
    robber->from_cash_machine = true;
    // The count includes the robber just made, so the second one in play holds still for 5 steps
    // before it starts.
    if (tutorial(world)) robber->lesson_wait = world.count<Robber>() == 2 ? 5 : 0;
    return;
  }
  calls.one_after_win = false;
  const auto hatch = world.create<Hatch>({x, segment->pos.y - 50}, depths::hatch, race);
  hatch->figure.play("hatch_ open2");
  hatch->figure.speed = 0;
  hatch->start = true;
  hatch->robber = robber;
  // Comes last because wait_in reads the hatch's angle to find where the robber is held.
  robber->wait_in(hatch);
}

void place_escape_hatch(World& world, RaceParts& race, const Ref<Segment>& segment) {
  if (!segment || race.won) return;
  const double x = world.random().whole(static_cast<int>(segment->pos.x) + 30, static_cast<int>(segment->pos.x) + 162);
  const auto hatch = world.create<Hatch>({x, segment->end_height}, depths::hatch, race);
  for (const auto& robber : robbers_of(world)) {
    if (!robber->escape_ready || robber->has_hatch()) continue;
    robber->hatch = hatch;
    robber->state = Robber::State::to_hatch;
    hatch->robber = robber;
    hatch->awaiting = true;
    return;
  }
  // Reached when no robber is ready to escape without a hatch.
  hatch->destroy();
}

}  // namespace wf::police
