/*
 * Moves a car from point to point along move_list_, a random route that is trimmed behind the car
 * and refilled ahead of it. In drive() a frame reserves points ahead, releases those no longer
 * needed, and arrives at a point or moves the pose along the current link. arrive() reads the
 * point's tag, changes the role and opens or closes entrances, then set_out() starts the next
 * link. Cars affect each other through the shared Roads: its holders, locks and open flags. Points
 * are released by way of move_list_, so a held point must stay on that list until it is freed.
 */
#include "hub/traffic/motorist.hpp"

#include <iterator>

namespace wf::hub {
namespace {

constexpr double look_ahead = 90;  // px of road that a car reserves
constexpr double car_reach = 40;   // px that it keeps to itself at either end
constexpr double acceleration = 0.1;
constexpr double crawl = 0.1;    // a car that is no faster than this stands
constexpr double arrived = 1.1;  // any share of a link above 1
constexpr int patience = 300;    // frames of standing before it thinks of another way
constexpr int frames_a_second = 30;
constexpr int shortest_rest = 15;  // seconds
constexpr int longest_rest = 45;

}  // namespace

Trip Motorist::trip() const {
  Trip trip{prev_pnt_, role, move_list_, {}};
  std::ranges::copy_if(move_list_, std::back_inserter(trip.marked_points),
                       [this](PointId point) { return roads_.holder(point) == this; });
  return trip;
}

void Motorist::place(PointId point) {
  leave_road();
  move_list_ = {point};
  stand_on(point);
}

void Motorist::set_down(PointId point) {
  if (const Tag& tag = roads_[point].tag; tag.has("parking_lock")) {
    role = {.kind = Role::Kind::parked, .place = tag.place()};
    // Closing the entrance before place() picks a route keeps that route from leading back into
    // the same parking place.
    roads_.set_parking_taken(role.place, true);
  }
  place(point);
}

// Expects a motorist that holds no points, as the old list is overwritten without a release. The
// car starts again from the point it last passed, not from the middle of the link.
void Motorist::resume(const Trip& trip) {
  role = trip.role;
  move_list_ = trip.move_list;
  for (const PointId point : trip.marked_points) roads_.hold(point, *this);
  if (role.kind == Role::Kind::parked) roads_.set_parking_taken(role.place, true);
  stand_on(trip.pnt);
}

void Motorist::lift() {
  leave_road();
  if (role.kind == Role::Kind::parked) roads_.set_parking_taken(role.place, false);
  // The car would have opened these entrances at its _unlock point, which it will not reach now.
  // The role says which ones they are, so it is cleared last.
  if (role.kind == Role::Kind::entering) roads_.set_entrances_open(role.service, true);
  role = {};
}

void Motorist::stand_on(PointId point) {
  prev_pnt_ = next_pnt_ = point;
  pose_ = roads_[point].pose;
  speed_modifier_ = 0;
  // Above 1, so the next drive() with road ahead runs arrive() for the starting point too.
  move_cntr_ = arrived;
  freeze = 0;
  extend_route();
}

// The route.

/// The route's length when the point is not on it.
std::size_t Motorist::position_of(PointId point) const {
  return static_cast<std::size_t>(std::ranges::find(move_list_, point) - move_list_.begin());
}

double Motorist::link_length(std::size_t from) const {
  const auto& links = roads_[move_list_[from]].next;
  const auto link = std::ranges::find(links, move_list_[from + 1], &Link::point);
  return link == links.end() ? 0 : link->length;
}

bool Motorist::open(PointId point) const {
  return roads_[point].avail && !(habits_.avoids_frozen && roads_[point].frozen);
}

void Motorist::forget_route_from(std::size_t position) {
  for (; move_list_.size() > position; move_list_.pop_back()) roads_.release(move_list_.back(), *this);
}

/// Cuts the route where it has closed and fills it up at random. The point being driven to always stays.
void Motorist::extend_route() {
  std::size_t ahead = position_of(next_pnt_) + 1;
  while (ahead < move_list_.size() && open(move_list_[ahead])) ++ahead;
  forget_route_from(ahead);

  const auto leads_on = [this](const Link& link) { return open(link.point); };
  while (!move_list_.empty() && move_list_.size() < habits_.route_length) {
    const auto& links = roads_[move_list_.back()].next;
    const int choices = static_cast<int>(std::ranges::count_if(links, leads_on));
    if (choices == 0) return;
    int choice = choices == 1 ? 0 : random_.whole(0, choices - 1);
    // Closed links do not count: with links A, B and C, B closed and choice 1, A lowers choice to
    // 0, B is passed over and C is taken.
    const auto chosen = std::ranges::find_if(links, [&](const Link& link) { return leads_on(link) && choice-- == 0; });
    move_list_.push_back(chosen->point);
  }
}

// Driving.

Motorist::Arrival Motorist::drive() {
  if (habits_.replans_when_stuck && stopped_counter_ > patience) {
    forget_route_from(position_of(next_pnt_) + 1);
    extend_route();
    stopped_counter_ = 0;
  }
  const std::size_t here = position_of(prev_pnt_);
  if (here + 1 >= move_list_.size()) return Arrival::nothing;

  speed_modifier_ = freeze > 0 ? 0 : std::min(speed_modifier_ + acceleration, 1.0);
  // A blocked or resting car gives back what lies more than car_reach ahead, so that others can
  // use it meanwhile.
  if (freeze > 0 || !reserve_ahead(here)) release_far_ahead(here);
  // Erases from the front of move_list_, so `here` is out of date after this line.
  release_behind(here);
  if (freeze > 0) {
    if (freeze != for_ever) --freeze;
    return Arrival::nothing;
  }
  // Frozen frames have returned above, so a rest does not count towards patience.
  stopped_counter_ = at_least(speed_modifier_, crawl) ? 0 : stopped_counter_ + 1;

  // A car that waits or is inside a service does not set out, so its share stays above 1 and
  // arrive() runs again on each further drive() until the role changes.
  if (!at_most(move_cntr_, 1)) {
    prev_pnt_ = next_pnt_;
    extend_route();
    if (const Arrival arrival = arrive(); arrival != Arrival::nothing) return arrival;
  }
  if (at_most(move_cntr_, 1) && !at_most(speed_modifier_, crawl)) move();
  return Arrival::nothing;
}

bool Motorist::taken_by_other(PointId point) const { return roads_.holder(point) && roads_.holder(point) != this; }

bool Motorist::barred(PointId point) const {
  return roads_[point].locked ||
         std::ranges::any_of(roads_[point].to_check, [this](PointId other) { return taken_by_other(other); });
}

/// Reserves the road up to the first obstacle and brakes for that. True when there is none in sight.
bool Motorist::reserve_ahead(std::size_t here) {
  double way = 0;
  for (std::size_t ahead = here; ahead < move_list_.size(); ++ahead) {
    if (ahead > here) way += link_length(ahead - 1);
    if (way >= look_ahead) break;
    const PointId point = move_list_[ahead];
    // A car that is as good as on a point does not stop for its barrier or its crossing traffic.
    if (taken_by_other(point) || (ahead >= here + 2 && barred(point))) {
      // The way counts from the last point passed. An obstacle at 60 gives (60 - 40) / (90 - 40) =
      // 0.4 of full speed; one at 40 or nearer gives 0.
      speed_modifier_ = std::max((way - car_reach) / (look_ahead - car_reach), 0.0);
      return false;
    }
    roads_.hold(point, *this);
  }
  return true;
}

void Motorist::release_far_ahead(std::size_t here) {
  double way = 0;
  for (std::size_t ahead = here + 1; ahead < move_list_.size(); ++ahead) {
    way += link_length(ahead - 1);
    if (way > car_reach) roads_.release(move_list_[ahead], *this);
  }
}

void Motorist::release_behind(std::size_t here) {
  std::size_t tail = here;
  // With links of 15 behind the car, 15 and 30 are within car_reach and 45 is not, so the two
  // nearest points stay held.
  for (double way = 0; tail > 0; --tail) {
    way += link_length(tail - 1);
    if (way > car_reach) break;
  }
  for (std::size_t passed = 0; passed < tail; ++passed) roads_.release(move_list_[passed], *this);
  move_list_.erase(move_list_.begin(), move_list_.begin() + static_cast<std::ptrdiff_t>(tail));
}

void Motorist::move() {
  pose_ = between(roads_[prev_pnt_].pose, roads_[next_pnt_].pose, move_cntr_);
  move_cntr_ += move_cntr_inc_ * speed_modifier_;
}

// Arriving.

Motorist::Arrival Motorist::arrive() {
  const Tag& tag = roads_[prev_pnt_].tag;
  if (tag.text) {
    if (tag.is("destroy_point")) return Arrival::left_town;
    use_parking(tag);
    for (const Service service : services) {
      if (use_service(tag, service))
        return role.kind == Role::Kind::inside ? Arrival::entered_service : Arrival::nothing;
    }
  }
  if (role.kind == Role::Kind::inside) return Arrival::nothing;

  if (tag.has("stop")) speed_modifier_ = 0;
  // This gives 450 to 1350 frames. The car sets out all the same, but drive() keeps it on the spot
  // until they have run down.
  if (tag.has("freeze") && freeze != for_ever) freeze = random_.whole(shortest_rest, longest_rest) * frames_a_second;
  set_out();
  return Arrival::nothing;
}

void Motorist::use_parking(const Tag& tag) {
  if (tag.has("parking_enter")) {
    role = {.kind = Role::Kind::parked, .place = tag.place()};
    roads_.set_parking_taken(role.place, true);
  }
  if (tag.has("parking_exit")) {
    if (role.kind == Role::Kind::parked && role.place == tag.place()) roads_.set_parking_taken(role.place, false);
    role = {};
  }
}

bool Motorist::use_service(const Tag& tag, Service service) {
  using enum Role::Kind;
  const bool tries_out = !habits_.is_customer;
  if (tag.has(service, "_enter") || (tries_out && service == Service::service && tag.has("service_lock"))) {
    roads_.set_entrances_open(service, false);
    role = {entering, service};
  }
  if (tag.has(service, "_unlock")) {
    roads_.set_entrances_open(service, true);
    if (role.is(entering, service)) role.kind = in_queue;
  }
  // With is_customer false, the wait and action points of the other services are passed by, while
  // their entrance and unlock points still work as for customers.
  if (tries_out && service != Service::service) return false;
  if (tag.has(service, "_wait") && !role.is(called, service)) {
    role = {waiting, service};
    return true;
  }
  if (tag.has(service, "_action") && role.is(called, service)) {
    role.kind = inside;
    return true;
  }
  return false;
}

void Motorist::set_out() {
  const std::size_t next = position_of(prev_pnt_) + 1;
  if (next >= move_list_.size()) return;
  next_pnt_ = move_list_[next];
  const Pose& goal = roads_[next_pnt_].pose;
  // The town is seen at a slant, so a street that runs up the screen looks half as long as it is.
  const double foreshortening = 1 + std::abs(std::sin(to_radians(goal.heading)));
  move_cntr_ = 0;
  // At speed 2 a link of 40 px advances by 0.05 a frame across the screen and, with the factor 2,
  // by 0.025 up or down it.
  move_cntr_inc_ = habits_.move_speed / (distance(roads_[prev_pnt_].pose.pos, goal.pos) * foreshortening);
}

}  // namespace wf::hub
