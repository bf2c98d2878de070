/*
 * Flattens SVG shapes into contours of straight segments, and tells the direction of a contour and
 * whether it surrounds a point. outline_of chooses by tag: path data goes through PathReader,
 * rectangles, circles and ellipses share rounded_box, and the rest is read as pairs of points. A
 * shape's own transform is not applied here. signed_area and encloses join the last point to the
 * first, so a contour need not repeat its start.
 */
#include "bake/svg/outline.hpp"

#include <fmt/format.h>

#include <set>

namespace wf::bake {
namespace {

constexpr double arc_step = radians(4);
constexpr int curve_steps = 20;

/// Angles run clockwise on the screen, around a unit circle that `ellipse` puts in place.
void add_arc(Contour& contour, const Matrix& ellipse, double start, double sweep) {
  // A quarter turn is 22.5 times the step, so it takes 23 steps and, with both ends included, 24
  // points. The minimum of 1 keeps a sweep of 0 from dividing by zero.
  const int steps = std::max(1, int(std::ceil(std::abs(sweep) / arc_step)));
  for (int step = 0; step <= steps; ++step) {
    const double angle = start + sweep * step / steps;
    contour.push_back(ellipse * Point{std::cos(angle), std::sin(angle)});
  }
}

Contour rounded_box(const Box& box, Point radii) {
  const double rx = std::min(radii.x, box.width() / 2);
  const double ry = std::min(radii.y, box.height() / 2);
  // Clockwise from the bottom right, to match the quarter turns below, which start at angle 0 with
  // y pointing down. For a circle the four centres coincide and the arcs join into a full turn.
  const Point centres[] = {{box.right - rx, box.bottom - ry},
                           {box.left + rx, box.bottom - ry},
                           {box.left + rx, box.top + ry},
                           {box.right - rx, box.top + ry}};
  if (rx <= 0 || ry <= 0) return {std::begin(centres), std::end(centres)};
  Contour contour;
  for (int corner = 0; corner < 4; ++corner) {
    add_arc(contour, Matrix::moving(centres[corner]) * Matrix::scaling(rx, ry), corner * pi / 2, pi / 2);
  }
  return contour;
}

// Good for one reading: rest_ is a view into the node's own text and shrinks from the front, so
// the node must stay alive and unchanged meanwhile.
class PathReader {
 public:
  explicit PathReader(const Node& path) : path_(path), rest_(path.get("d")) {}

  std::vector<Contour> read() {
    char command = 0;
    while (skip_separators()) {
      if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
        command = rest_.front();
        rest_.remove_prefix(1);
      } else if (command == 'M' || command == 'm') {
        // Further pairs after a move are lines: "M 0 0 10 0" moves to (0, 0) and draws to (10, 0).
        command = command == 'M' ? 'L' : 'l';
      } else if (command == 'Z' || command == 'z') {
        fail();
      }
      follow(command);
    }
    return contours_;
  }

 private:
  [[noreturn]] void fail() const { path_.fail(fmt::format("bad path data before \"{}\"", rest_.substr(0, 24))); }

  bool skip_separators() {
    rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(" \t\r\n,")));
    return !rest_.empty();
  }

  double number() {
    const auto value = take_number(rest_);
    if (!value) fail();
    return *value;
  }

  bool flag() {
    // A flag is a single character, as nothing need separate it from what follows: "0110 0" holds
    // the flags 0 and 1, then the point (10, 0).
    if (!skip_separators() || (rest_.front() != '0' && rest_.front() != '1')) fail();
    const bool set = rest_.front() == '1';
    rest_.remove_prefix(1);
    return set;
  }

  void follow(char command) {
    const char kind = char(std::toupper(command));
    if (kind == 'M') contours_.emplace_back();
    // Also stops data that begins with a number, for which the command is still 0.
    if (contours_.empty()) fail();
    const Point base = kind == command ? Point{} : pen_;
    // The braces fix the order of evaluation, so x is read before y.
    const auto point = [&] { return base + Point{number(), number()}; };
    // Only a curve of the same family is continued smoothly; after anything else the pen itself is
    // the control point. With the pen at (10, 0) and the last control point at (8, 5), the
    // mirrored one is (12, -5).
    const auto mirrored = [&](std::string_view after) {
      return after.find(previous_) != after.npos ? pen_ * 2 - control_ : pen_;
    };
    Contour& contour = contours_.back();
    switch (kind) {
      case 'M':
      case 'L': contour.push_back(point()); break;
      case 'H': contour.push_back({base.x + number(), pen_.y}); break;
      case 'V': contour.push_back({pen_.x, base.y + number()}); break;
      case 'Z': contour.push_back(contour.front()); break;
      case 'C':
      case 'S': {
        const Point first = kind == 'C' ? point() : mirrored("CS");
        control_ = point();
        curve(first, control_, point());
        break;
      }
      case 'Q':
      case 'T': {
        control_ = kind == 'Q' ? point() : mirrored("QT");
        const Point end = point();
        // The same curve as a cubic: pen 0, control 3 and end 6 give the cubic controls 2 and 4.
        // control_ keeps the quadratic one, which a following T mirrors.
        curve((pen_ + control_ * 2) * (1.0 / 3), (end + control_ * 2) * (1.0 / 3), end);
        break;
      }
      case 'A': {
        const Point radii{std::abs(number()), std::abs(number())};
        const double tilt = number();
        const bool large = flag();
        const bool clockwise = flag();
        arc(Matrix::turning(-tilt) * Matrix::scaling(radii.x, radii.y), large, clockwise, point());
        break;
      }
      default: fail();
    }
    // Every case adds its end point last. Until here pen_ must stay at the start of the piece,
    // because curve and arc measure from it.
    pen_ = contour.back();
    previous_ = kind;
  }

  void curve(Point first, Point second, Point end) {
    for (int step = 1; step <= curve_steps; ++step) {
      contours_.back().push_back(on_cubic(pen_, first, second, end, double(step) / curve_steps));
    }
  }

  /// Worked out where the ellipse is a circle of radius 1, or more if that would not reach.
  void arc(const Matrix& ellipse, bool large, bool clockwise, Point end) {
    // A zero radius leaves the ellipse without an inverse, and a zero distance would be divided by
    // below. Both add just the end point.
    if (ellipse.determinant() != 0 && end != pen_) {
      const Point from = ellipse.inverse() * pen_;
      const Point half = (ellipse.inverse() * end - from) * 0.5;
      const double radius = std::max(1.0, length(half));
      const double rise = std::sqrt(radius * radius - length(half) * length(half)) / length(half);
      // From (1, 0) clockwise to (0, 1) by the short way, half is (-0.5, 0.5) and rise is 1, which
      // puts the centre at (0, 0) and makes the small sweep a quarter turn.
      const Point centre = from + half + Point{-half.y, half.x} * (large == clockwise ? -rise : rise);
      const double small_sweep = 2 * std::asin(length(half) / radius);
      const double sweep = large ? 2 * pi - small_sweep : small_sweep;
      add_arc(contours_.back(), ellipse * Matrix::moving(centre) * Matrix::scaling(radius),
              std::atan2(from.y - centre.y, from.x - centre.x), clockwise ? sweep : -sweep);
    }
    contours_.back().push_back(end);
  }

  const Node& path_;
  std::string_view rest_;
  std::vector<Contour> contours_;
  Point pen_;
  Point control_;
  char previous_ = 'M';
};

}  // namespace

bool is_shape(const Node& node) {
  static const std::set<std::string> shapes{"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
  return shapes.contains(node.tag);
}

std::vector<Contour> outline_of(const Node& shape) {
  const auto n = [&](const char* name) { return shape.number(name); };
  if (shape.tag == "path") return PathReader(shape).read();
  if (shape.tag == "line") return {{{n("x1"), n("y1")}, {n("x2"), n("y2")}}};
  const Point radii =
      shape.tag == "circle" ? Point{n("r"), n("r")} : Point{shape.number("rx", n("ry")), shape.number("ry", n("rx"))};
  if (shape.tag == "rect") return {rounded_box(Box::at(n("x"), n("y"), n("width"), n("height")), radii)};
  if (shape.tag == "circle" || shape.tag == "ellipse") {
    return {rounded_box(Box::at(n("cx") - radii.x, n("cy") - radii.y, 2 * radii.x, 2 * radii.y), radii)};
  }
  const auto values = shape.numbers("points");
  if (values.size() % 2 != 0) shape.fail("points come in pairs");
  Contour contour;
  for (std::size_t index = 0; index < values.size(); index += 2) contour.push_back({values[index], values[index + 1]});
  return {contour};
}

double signed_area(const Contour& contour) {
  double twice = 0;
  for (std::size_t index = 0; index < contour.size(); ++index) {
    // With y pointing down, the square (0, 0), (1, 0), (1, 1), (0, 1) sums to 2, an area of +1.
    twice += cross(contour[index], contour[(index + 1) % contour.size()]);
  }
  return twice / 2;
}

bool encloses(const Contour& contour, Point point) {
  bool inside = false;
  for (std::size_t index = 0, before = contour.size() - 1; index < contour.size(); before = index++) {
    const Point a = contour[before];
    const Point b = contour[index];
    // Counts the edges crossed on the way right from the point; an odd number means inside. The
    // first test also rules out level edges, so the division is never by zero.
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
      inside = !inside;
    }
  }
  return inside;
}

}  // namespace wf::bake
