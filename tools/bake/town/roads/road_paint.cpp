/*
 * Paints the road network in layers on one canvas. All roads get one coat before any gets the
 * next, so that where they meet, the upper coats run together and no rim cuts across. White
 * markings follow once the last coat is down: zebras and dashes on streets, then fainter arrows
 * and bay brackets. The shapes are all courses handed to `stroke`, which uses whatever colour was
 * last set on the canvas.
 */
#include "bake/town/roads/road_paint.hpp"

namespace wf::bake::town {
namespace {

/// One coat of paint, and how far it reaches beyond the edge of a street and of a drive.
struct Coat {
  std::uint32_t colour;
  // In pixels on each side; a negative value stops short of the edge.
  double beyond_street;
  double beyond_drive;
};

// Runs from widest to narrowest, since each coat hides the middle of the one below. The first
// shows beside a street only as a rim of 11.5 - 10 = 1.5 pixels.
constexpr Coat coats[] = {
    {0xD8C39C, 11.5, 5}, {0xF6EAD0, 10, 3.5}, {0xCDBB98, 2, 2}, {0x7C889F, 0.5, 0.5}, {0x8D99AE, -1.5, -1.5}};
constexpr std::uint32_t marking_colour = 0xF4F7FB;
constexpr double marking_width = 2.5;
constexpr double zebra_length = 17;
constexpr double dash_length = 15;
constexpr double arrow_spacing = 130;
constexpr double bay_length = 64;

// Cairo takes the first line_to of an empty path as a move, and cairo_stroke empties the path
// again, so strokes never join up.
void stroke(Canvas& canvas, const Course& course, double width, cairo_line_cap_t ends = CAIRO_LINE_CAP_BUTT) {
  cairo_t* pen = canvas.context();
  for (const Point point : course.points()) cairo_line_to(pen, point.x, point.y);
  cairo_set_line_width(pen, width);
  cairo_set_line_cap(pen, ends);
  cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(pen);
}

// A stretch is two lanes wide about its centre, while a turn or a drive is a single lane. Hence
// the lane width is doubled for the one and not for the others.
void lay_coat(Canvas& canvas, const Roads& roads, const Coat& coat) {
  canvas.set_colour(coat.colour);
  for (const Stretch& stretch : roads.stretches) {
    // Each laps a little over its junctions, to leave no hairline.
    stroke(canvas, stretch.centre.between(-2, stretch.centre.size() + 2), 2 * (lane_width + coat.beyond_street));
    // Its middle runs on into them, to close the slivers between the turns.
    stroke(canvas, stretch.centre.between(-junction_reach, stretch.centre.size() + junction_reach), lane_width);
  }
  for (const Course& turn : roads.turns) stroke(canvas, turn, lane_width + 2 * coat.beyond_street);
  for (const Course& drive : roads.drives) stroke(canvas, drive, lane_width + 2 * coat.beyond_drive);
}

void mark_zebra(Canvas& canvas, const Course& course) {
  for (int stripe = -2; stripe <= 2; ++stripe) stroke(canvas, course.moved_right(stripe * 10), 5.5);
}

// Only an end at a junction gets a zebra; at any other end the dashes have the full length to
// fill.
void mark_stretch(Canvas& canvas, const Stretch& stretch) {
  const Course& centre = stretch.centre;
  const double from = stretch.starts_at_junction ? zebra_length : 0;
  const double to = centre.size() - (stretch.ends_at_junction ? zebra_length : 0);
  if (stretch.starts_at_junction) mark_zebra(canvas, centre.between(0, from));
  if (stretch.ends_at_junction) mark_zebra(canvas, centre.between(to, centre.size()));
  // Fits a whole number of dashes. A run of 166 gives round(166 / 30) = 6 and a period of 27.7. A
  // run under 15 rounds to 0, the period becomes infinite, and no dash is drawn.
  const double period = (to - from) / std::round((to - from) / (2 * dash_length));
  // Starting a quarter in, with dashes half a period long, leaves equal gaps at both ends.
  for (double start = from + period / 4; start < to; start += period) {
    stroke(canvas, centre.between(start, start + period / 2), marking_width, CAIRO_LINE_CAP_ROUND);
  }
}

// Two brackets that face each other along x, whichever way the drive runs. The right one spans 23
// to 32 from the middle and is 16 high.
void mark_bay(Canvas& canvas, Point bay) {
  for (const double side : {-1, 1}) {
    const double end = side * bay_length / 2;
    const double tip = end - side * 9;
    const std::vector corners{bay + Point{tip, -8}, bay + Point{end, -8}, bay + Point{end, 8}, bay + Point{tip, 8}};
    stroke(canvas, Course::through(corners, 3), marking_width, CAIRO_LINE_CAP_ROUND);
  }
}

// On a drive of 400 the arrows stand at 91 and 221; the next, at 351, would pass the limit of 400
// - 65 = 335.
void mark_drive(Canvas& canvas, const Course& drive, const std::vector<Point>& bays) {
  for (double along = arrow_spacing * 0.7; along < drive.size() - arrow_spacing / 2; along += arrow_spacing) {
    const Point tip = drive.at(along);
    // Leaves out an arrow that would crowd a bay's brackets.
    if (std::ranges::any_of(bays, [&](Point bay) { return length(bay - tip) < bay_length; })) continue;
    // Each arm goes 6 back and 6 aside, so the arrowhead opens to a right angle.
    const Point back = drive.direction(along) * -6;
    const Course arrow = Course::through({tip + back + right_of(back), tip, tip + back - right_of(back)}, 1);
    stroke(canvas, arrow, marking_width, CAIRO_LINE_CAP_ROUND);
  }
}

}  // namespace

void paint_roads(Canvas& canvas, const Roads& roads) {
  for (const Coat& coat : coats) lay_coat(canvas, roads, coat);
  canvas.set_colour(marking_colour);
  for (const Stretch& stretch : roads.stretches) mark_stretch(canvas, stretch);
  canvas.set_colour(marking_colour, 0.6);
  for (const Course& drive : roads.drives) mark_drive(canvas, drive, roads.bays);
  for (const Point bay : roads.bays) mark_bay(canvas, bay);
}

}  // namespace wf::bake::town
