/*
 * Places the plan's scenery and lists the part of it that becomes separate sprites. What the plan
 * names place by place goes in first; scattered things then fill the gaps, tested against the bare
 * ground, the road points and everything placed before them. The result is one list sorted from
 * back to front, and elements_json walks it the other way.
 */
#include "bake/town/scenery.hpp"

#include <nlohmann/json.hpp>
#include <random>
#include "platform/number_text.hpp"

namespace wf::bake::town {
namespace {

// A larger depth is farther back, so things lower on the screen come in front: y = 100 gives -1000
// and y = 300 gives -3000.
constexpr double depth_per_pixel = -10;
constexpr std::uint32_t grass_colour = 0x9BDA68;
constexpr int colour_tolerance = 24;
/// No scattered thing comes this close to the middle of a lane, or to the foot of another.
constexpr double lane_clearance = 14;
constexpr double foot_clearance = 13;

std::uint32_t soil_of(const Statement& scatter) {
  // Without the option the things grow on grass; with it, the value is read as a hexadecimal
  // colour.
  if (!scatter.options.contains("on")) return grass_colour;
  const auto colour = number_in<std::uint32_t>(scatter.options.at("on"), 16);
  if (!colour) scatter.fail("on=RRGGBB is no colour");
  return *colour;
}

double spacing_of(const Statement& statement) {
  // A missing value counts as 0 and fails like any other below 1. The loops that step by this
  // spacing rely on it to come to an end.
  const double spacing = statement.number("every").value_or(0);
  if (spacing < 1) statement.fail("every=PIXELS is missing");
  return spacing;
}

class Placer {
 public:
  Placer(Catalogue& catalogue, const Roads& roads, const Ground& ground)
      : catalogue_(catalogue), roads_(roads), ground_(ground) {}

  /// The names take turns along the places.
  void place_each(const Statement& statement, Thing::Kind kind) {
    statement.expect(1, 1);
    for (std::size_t i = 0; i < statement.points.size(); ++i) {
      things.push_back(make(statement, i, statement.points[i], kind));
    }
  }

  void place_row(const Statement& row) {
    row.expect(1, 2);
    const Point way = row.points[1] - row.points[0];
    const double spacing = spacing_of(row);
    // A row 100 long with every=30 puts things at 0, 30, 60 and 90. The far end gets one only if
    // the spacing reaches it exactly, as every=25 does.
    for (std::size_t i = 0; double(i) * spacing <= length(way); ++i) {
      things.push_back(make(row, i, row.points[0] + unit(way) * (double(i) * spacing)));
    }
  }

  /// Tries one thing somewhere in each cell of a grid, and keeps those that find room.
  void scatter(const Statement& scatter) {
    scatter.expect(1, 2);
    const Point from = scatter.points[0];
    const Point to = scatter.points[1];
    const double spacing = spacing_of(scatter);
    const std::uint32_t soil = soil_of(scatter);
    // The seed comes from the first corner alone, so the same plan gives the same scatter on every
    // run. abs() keeps it from being negative, which could not be converted to an unsigned number.
    std::mt19937 dice(std::uint32_t(std::abs(from.x * 31 + from.y)));
    // The shift is at most 0.8 of a cell: with every=20 it runs from 0 to 16, which leaves at
    // least 4 between the places of neighbouring columns or rows.
    const auto jitter = [&] { return spacing * 0.8 * double(dice()) / std::mt19937::max(); };
    // The first point must be the upper left corner, or the loops place nothing.
    for (double y = from.y; y < to.y; y += spacing) {
      for (double x = from.x; x < to.x; x += spacing) {
        // Braces are evaluated from left to right, so x gets the first roll and y the second. Each
        // cell uses three rolls whether or not its thing is kept, so a refusal does not change
        // what later cells try.
        const Point place{x + jitter(), y + jitter()};
        const Thing thing = make(scatter, dice(), place);
        if (stands_on(thing, soil) && has_room(thing) && !hides_road(thing)) scattered.push_back(thing);
      }
    }
  }

  std::vector<Thing> things;
  std::vector<Thing> scattered;

 private:
  Thing make(const Statement& statement, std::size_t turn, Point place, Thing::Kind kind = Thing::Kind::painted) {
    // The turn wraps round the list of names: with three names, turn 4 takes the second.
    const std::string& name = statement.words[turn % statement.words.size()];
    const Point whole{std::round(place.x), std::round(place.y)};
    // The depth follows the rounded y unless the statement sets its own.
    const double depth = statement.number("depth").value_or(whole.y * depth_per_pixel);
    return {kind, name, &catalogue_.picture(name, statement), whole, depth};
  }

  bool stands_on(const Thing& thing, std::uint32_t soil) const {
    // A picture 40 wide is tested 10 to each side of its foot, 4 below it and 6 above it. One spot
    // of another colour is enough to refuse the place.
    const double reach = thing.picture->box().width() / 4;
    return std::ranges::all_of(std::array<Point, 4>{{{-reach, 0}, {reach, 0}, {0, 4}, {0, -6}}}, [&](Point offset) {
      return look_alike(ground_.colour_at(thing.place + offset), soil, colour_tolerance);
    });
  }

  /// It may peep out from behind what was placed by hand, but must not cover it.
  bool has_room(const Thing& thing) const {
    // Where the new thing is level with or in front of the other, its whole body, less a rim of 3,
    // must stay off it. Where it is behind, only a square of 6 around its foot must be free.
    // Scattered things are compared by their feet alone, so their crowns may overlap.
    const Box foot = Box::at(thing.place.x, thing.place.y, 0, 0).grown(3);
    const Box body = thing.box().grown(-3);
    const auto in_the_way = [&](const Thing& other) {
      return !other.box().within(thing.depth <= other.depth ? body : foot).empty();
    };
    const auto too_close = [&](const Thing& other) { return length(other.place - thing.place) < foot_clearance; };
    return std::ranges::none_of(things, in_the_way) && std::ranges::none_of(scattered, too_close);
  }

  bool hides_road(const Thing& thing) const {
    // Only the points are tested, not the lines between them. That is enough because they lie
    // close together, while the box has grown by 14 on every side.
    const Box box = thing.box().grown(lane_clearance);
    return std::ranges::any_of(roads_.points, [&](const RoadPoint& point) {
      return !box.within(Box::at(point.place.x, point.place.y, 0, 0)).empty();
    });
  }

  Catalogue& catalogue_;
  const Roads& roads_;
  const Ground& ground_;
};

}  // namespace

std::vector<Thing> place_scenery(const Plan& plan, Catalogue& catalogue, const Roads& roads, const Ground& ground) {
  Placer placer(catalogue, roads, ground);
  for (const Statement& statement : plan.statements) {
    if (statement.verb == "paint") placer.place_each(statement, Thing::Kind::painted);
    if (statement.verb == "stand") placer.place_each(statement, Thing::Kind::element);
    if (statement.verb == "fixed") placer.place_each(statement, Thing::Kind::fixed);
    if (statement.verb == "row") placer.place_row(statement);
  }
  // Scattering is a second pass, so a scatter written early in the plan still makes way for things
  // that are named after it.
  for (const Statement& scatter : plan.all("scatter")) placer.scatter(scatter);

  std::vector<Thing> things = std::move(placer.things);
  std::ranges::copy(placer.scattered, std::back_inserter(things));
  // Things of equal depth keep their order, with the scattered ones after the others, so the
  // result does not vary between runs.
  std::ranges::stable_sort(things, std::greater{}, &Thing::depth);
  return things;
}

std::string elements_json(const std::vector<Thing>& things) {
  nlohmann::json records = nlohmann::json::array();
  // Front to back, because at equal depth the game shows the first made in front.
  for (auto thing = things.rbegin(); thing != things.rend(); ++thing) {
    if (thing->kind != Thing::Kind::element) continue;
    records.push_back(
        {{"_type", thing->name}, {"_x", int(thing->place.x)}, {"_y", int(thing->place.y)}, {"_depth", thing->depth}});
  }
  return records.dump();
}

}  // namespace wf::bake::town
