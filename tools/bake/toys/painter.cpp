/*
 * Draws a toy by following one ray per sample to the nearest part, then colouring, outlining and
 * shrinking the result to pixels. The constructor fixes the frame and finds depth and part for
 * each sample; finish() then adds tones, then lines, and last averages blocks of samples together
 * with the shadow. All steps share the one grid of samples, and each relies on what the step
 * before has left there.
 */
#include "bake/toys/painter.hpp"

#include <optional>

namespace wf::bake::toys {
namespace {

constexpr int oversampling = 2;
constexpr int samples_per_unit = density * oversampling;
constexpr double nowhere = 1e9;

/// What is seen at one point of the picture.
struct Sample {
  // A depth of `nowhere` means that the ray met nothing. The line's depth is kept apart from the
  // surface's, so drawing lines does not disturb the depths that outline() compares.
  double depth = nowhere;
  const Part* part = nullptr;
  const Paint* panel = nullptr;  // outlined paint
  std::uint32_t colour = 0;
  double line_depth = nowhere;
};

// Averages all three channels at once. Shared bits stay and differing bits are halved: 0x10 and
// 0x20 give 0 + 0x30 / 2 = 0x18. The mask drops each channel's lowest bit, which would otherwise
// slip into the channel below.
std::uint32_t halfway(std::uint32_t a, std::uint32_t b) { return (a & b) + ((a ^ b) & 0xFEFEFE) / 2; }

Box screen_box(const Shape& shape, const View& view) {
  const Box side = shape.side();
  Box box;
  // All eight corners are projected, since which of them are outermost depends on the view. The
  // side's top and bottom are heights here.
  for (const double x : {side.left, side.right}) {
    for (const double z : {side.top, side.bottom}) {
      for (const double y : {-shape.half_width, shape.half_width}) box.add(view.to_screen({x, shape.y + y, z}));
    }
  }
  return box;
}

/// The depths between which a ray is inside a box.
struct Stretch {
  double near = -nowhere, far = nowhere;

  void clip(double start, double step, double low, double high) {
    // A ray parallel to the two planes never crosses them, and dividing by its step would blow up.
    // It is inside at every depth or at none; in the latter case `far` drops below `near` and
    // nothing is left.
    if (std::abs(step) < 1e-9) {
      if (start < low || start > high) far = -nowhere;
      return;
    }
    // From -10 with step 2, the range from -4 to 4 is entered at depth 3 and left at 7. min and
    // max sort the two, as a ray with a negative step meets the high plane first.
    const double first = (low - start) / step, second = (high - start) / step;
    near = std::max(near, std::min(first, second));
    far = std::min(far, std::max(first, second));
  }
};

/// Walks a ray toward a part, each step as long as the distance left, and gives the depth at which it arrives.
std::optional<double> meet(const Part& part, const Box& side, Vec3 eye, Vec3 gaze, double limit) {
  constexpr double touching = 0.04;
  const Shape& shape = part.shape;
  // The limit is the depth already seen at this sample, so the walk gives up once it is behind
  // another part.
  Stretch stretch{.far = limit};
  stretch.clip(eye.x, gaze.x, side.left, side.right);
  stretch.clip(eye.y, gaze.y, shape.y - shape.half_width, shape.y + shape.half_width);
  stretch.clip(eye.z, gaze.z, side.top, side.bottom);
  for (double depth = stretch.near; depth < stretch.far;) {
    const double distance = part.distance(eye + gaze * depth);
    // Each further step is at least 0.04 long, so the loop ends even where a ray only grazes the
    // surface.
    if (distance < touching) return depth + distance;
    depth += distance;
  }
  return std::nullopt;
}

Vec3 normal_at(const Part& part, Vec3 point) {
  constexpr double step = 0.02;
  const double here = part.distance(point);
  // The slopes are not divided by the step, because unit() discards the common length anyway.
  const auto slope = [&](Vec3 direction) { return part.distance(point + direction * step) - here; };
  return Vec3{slope({1, 0, 0}), slope({0, 1, 0}), slope({0, 0, 1})}.unit();
}

/// The shadow's slab: the footprint of whatever is near the road.
Shape footprint_of(const Model& model) {
  constexpr double low = 9, corner = 5;
  Box plan;
  for (const Part& part : model.parts) {
    const Shape& shape = part.shape;
    const Box side = shape.side();
    // The part's lowest height decides, so a roof or a mast throws no shadow of its own. In
    // `plan`, the vertical axis stands for the width across the toy.
    if (side.top < low) plan.add(Box{side.left, shape.y - shape.half_width, side.right, shape.y + shape.half_width});
  }
  // The core stops 5 short of each end and the radius adds that again: a plan from -40 to 40 has a
  // core from -35 to 35.
  return {.core = {{plan.left + corner, 0}, {plan.right - corner, 0}},
          .radius = corner,
          .y = plan.centre().y,
          .half_width = plan.height() / 2,
          .rounding = corner};
}

class Painter {
 public:
  Painter(const Model& model, const View& view) : view_(view), footprint_(footprint_of(model)) {
    constexpr double margin = 7;  // for lines and the shadow
    for (const Part& part : model.parts) frame_.add(screen_box(part.shape, view));
    // Rounding out to whole units makes the grid a whole number of samples, and of pixels, in each
    // direction. The frame must be final before the samples are laid out and the parts placed.
    frame_ = frame_.grown(margin).rounded_out();
    width_ = frame_.width() * samples_per_unit;
    height_ = frame_.height() * samples_per_unit;
    samples_.resize(width_ * height_);
    for (const Part& part : model.parts) place(part);
  }

  Picture finish() && {
    // Every sample is coloured before the first line is drawn: colour() sets the panels that
    // outline() compares, and would paint over finished lines.
    for_each(frame_, [this](int x, int y) { colour(x, y); });
    // Staying one unit inside the frame keeps the neighbour and the dots in the grid, as the
    // widest dot has a radius of 0.65 units.
    for_each(frame_.grown(-1), [this](int x, int y) {
      outline(x, y, x + 1, y);
      outline(x, y, x, y + 1);
    });
    Image image(width_ / oversampling, height_ / oversampling);
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) image.at(x, y) = pixel(x * oversampling, y * oversampling);
    }
    // The negated corner tells where the toy's zero point lies within the image.
    return Picture{std::move(image), frame_.corner() * -1}.trimmed();
  }

 private:
  Sample& at(int x, int y) { return samples_[y * width_ + x]; }
  // A sample looks through the middle of its cell, hence the half.
  Point screen(int x, int y) const { return frame_.corner() + Point{x + 0.5, y + 0.5} * (1.0 / samples_per_unit); }

  void for_each(const Box& box, auto visit) const {
    // The box is turned into cells and rounded outward, so that partly covered cells are visited
    // too. It must lie within the frame, as at() does not check.
    const Box cells = (Matrix::scaling(samples_per_unit) * Matrix::moving(frame_.corner() * -1) * box).rounded_out();
    for (int y = cells.top; y < cells.bottom; ++y) {
      for (int x = cells.left; x < cells.right; ++x) visit(x, y);
    }
  }

  void place(const Part& part) {
    const Box side = part.shape.side();
    for_each(screen_box(part.shape, view_), [&](int x, int y) {
      Sample& sample = at(x, y);
      // The depth found so far is the limit, so the nearest part wins whatever the order, except
      // where surfaces all but coincide.
      if (const auto depth = meet(part, side, view_.eye_at(screen(x, y)), gaze_, sample.depth))
        sample = {*depth, &part};
    });
  }

  void colour(int x, int y) {
    Sample& sample = at(x, y);
    if (!sample.part) return;
    const Vec3 point = view_.eye_at(screen(x, y)) + gaze_ * sample.depth;
    const Tones* hue = &sample.part->hue;
    for (const Paint& paint : sample.part->paints) {
      // The last paint that contains the point gives the hue. A paint without an outline changes
      // the colour but leaves the panel alone, so no line is drawn around it.
      if (paint.shape.distance(point) > 0) continue;
      hue = &paint.hue;
      if (paint.outlined) sample.panel = &paint;
    }
    sample.colour = tone(*hue, normal_at(*sample.part, point));
  }

  /// Edges that face the sun gleam, tops are bright, the south is the base colour and the east is in shade.
  std::uint32_t tone(const Tones& hue, Vec3 normal) const {
    // This is the cosine of the angle between surface and sun: 30 degrees gives 0.87 and the
    // halfway tone, 60 degrees gives 0.5 and the base.
    const double lit = dot(normal, sun_);
    if (lit > 0.93) return hue.light;
    if (lit > 0.68) return halfway(hue.base, hue.light);
    return lit > 0.2 ? hue.base : hue.shade;
  }

  /// Where two neighbouring samples show different things, draws a dot of the nearer one's line.
  void outline(int x, int y, int next_x, int next_y) {
    constexpr double rim_width = 1.3, inner_width = 0.8, step_in_depth = 2.5;
    const bool first_is_nearer = at(x, y).depth < at(next_x, next_y).depth;
    const Sample& near = first_is_nearer ? at(x, y) : at(next_x, next_y);
    const Sample& far = first_is_nearer ? at(next_x, next_y) : at(x, y);
    // If even the nearer sample is empty, both are, and there is nothing to draw.
    if (!near.part) return;
    const bool steps = far.depth - near.depth > step_in_depth;
    // Between two parts the nearer one must be outlined, and either the depth jumps or the other
    // is outlined too. Within one part, a jump or a change of panel will do. Empty background
    // counts as a jump, so its null part is never looked into.
    const bool parted =
        near.part != far.part ? near.part->outlined && (steps || far.part->outlined) : steps || near.panel != far.panel;
    // Against the background a line is drawn even for a part without outlines, so the toy's rim is
    // always closed.
    if (!parted && far.part) return;
    dab({(x + next_x) / 2.0, (y + next_y) / 2.0}, far.part ? inner_width : rim_width, near.depth, near.part->hue.line);
  }

  void dab(Point centre, double width, double depth, std::uint32_t line) {
    constexpr double hidden_behind = 2;
    const double radius = width * samples_per_unit / 2;
    for (int y = std::ceil(centre.y - radius); y <= centre.y + radius; ++y) {
      for (int x = std::ceil(centre.x - radius); x <= centre.x + radius; ++x) {
        Sample& sample = at(x, y);
        if (length(Point{double(x), double(y)} - centre) > radius) continue;
        // The nearest line wins where several meet. A line may spill onto a surface up to 2 in
        // front of it, so slight curves do not swallow it, but anything nearer hides it.
        if (depth >= sample.line_depth || depth > sample.depth + hidden_behind) continue;
        sample.line_depth = depth;
        sample.colour = line;
      }
    }
  }

  double shadow_at(int x, int y) const {
    constexpr double darkness = 0.26, reach = 3, blur = 2.5;
    constexpr Point away_from_sun{1, 0.8};
    // Looking back towards the sun from each point moves the shadow the other way, to the right
    // and down.
    const double distance = footprint_.distance(view_.ground_at(screen(x, y) - away_from_sun));
    // The shadow is full up to 0.5 beyond the footprint and gone at 3: a distance of 1.75 gives
    // half of 0.26, which is 0.13.
    return darkness * std::clamp((reach - distance) / blur, 0.0, 1.0);
  }

  std::uint32_t pixel(int left, int top) {
    constexpr std::uint32_t shadow_colour = 0x232838;
    constexpr int count = oversampling * oversampling;
    const double shadow = shadow_at(left, top);
    double sums[4]{};
    for (int i = 0; i < count; ++i) {
      const Sample& sample = at(left + i % oversampling, top + i / oversampling);
      const bool solid = sample.part || sample.line_depth < nowhere;
      const std::uint32_t colour = 0xFF000000 | (solid ? sample.colour : shadow_colour);
      // Empty samples weigh only as much as the shadow, in alpha and colour alike, so the result
      // is premultiplied. With two solid samples and a full shadow, alpha is 255 * (2 + 2 * 0.26)
      // / 4, about 161.
      for (int channel = 0; channel < 4; ++channel)
        sums[channel] += (colour >> 8 * channel & 0xFF) * (solid ? 1 : shadow);
    }
    std::uint32_t result = 0;
    for (int channel = 0; channel < 4; ++channel)
      result |= std::uint32_t(std::lround(sums[channel] / count)) << 8 * channel;
    return result;
  }

  // The view must stay declared before the gaze and the sun, since members are initialised in the
  // order of their declaration.
  const View view_;
  const Vec3 gaze_ = view_.gaze();
  // The sun's direction is given on the map and turned into the toy's own axes, where the normals
  // are, so the light stays put while the toy turns.
  const Vec3 sun_ = view_.from_map(Vec3{-0.4, -0.42, 0.8}.unit());
  const Shape footprint_;
  Box frame_;
  int width_ = 0, height_ = 0;
  std::vector<Sample> samples_;
};

}  // namespace

Picture paint_toy(const Model& model, const View& view) { return Painter(model, view).finish(); }

}  // namespace wf::bake::toys
