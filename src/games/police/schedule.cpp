/*
 * Keeps a counter for each countdown: `begin` sets them all, and `count` lowers those allowed to
 * run and restarts one whose event comes.
 */
#include "games/police/schedule.hpp"

namespace wf::police {
namespace {

int length(const Lengths& lengths, const Schedule::Draw& draw) {
  return lengths.low == lengths.high ? lengths.low : draw(lengths);
}

}  // namespace

void Schedule::begin(const Draw& draw) {
  for (const Countdown& countdown : countdowns)
    left_.at(static_cast<std::size_t>(countdown.what)) = length(countdown.first, draw);
}

void Schedule::count(const std::function<bool(Coming)>& may_count, const std::function<bool(Coming)>& comes,
                     const Draw& draw) {
  for (const Countdown& countdown : countdowns) {
    int& left = left_.at(static_cast<std::size_t>(countdown.what));
    // From 2, the second permitted call reaches 0 and asks `comes`; if that refuses, the counter
    // stays at 0 and is skipped until `begin`.
    if (!may_count(countdown.what) || left <= 0 || --left > 0) continue;
    if (comes(countdown.what)) left = length(countdown.again, draw);
  }
}

}  // namespace wf::police
