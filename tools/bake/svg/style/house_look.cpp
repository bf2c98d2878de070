/*
 * Builds the toy look out of stacked copies of a shape in the tones of its hue. shape_form and
 * shape_tube first take the geometry out of the node, then add the layers as its children from
 * back to front, so the order of the calls is the order of painting. FormEdge supplies the
 * thickness, the closed holes and the gloss line. All lengths are in the shape's own coordinates,
 * into which light_in brings the page's light.
 */
#include "bake/svg/style/house_look.hpp"

#include <fmt/format.h>

#include "bake/svg/style/gloss.hpp"

namespace wf::bake {
namespace {

constexpr Point towards_light{-0.6, -0.8};

/// Shares of a form's thickness, and their limits in pixels.
constexpr double shade_share = 0.19, deepest_shade = 24;
constexpr double gloss_share = 0.13, slimmest_gloss = 1.6, widest_gloss = 7.5;
constexpr double thinnest_glossy_form = 9;

// What moves from the node to the shape. Everything else, such as a transform, stays on the group
// and so acts once on all layers together.
constexpr const char* geometry_attributes[] = {"d",  "x", "y",  "width", "height", "rx", "ry",     "cx",
                                               "cy", "r", "x1", "y1",    "x2",     "y2", "points", "fill-rule"};

Point light_in(const Look& look) {
  const Matrix back = look.to_page.inverse();
  // Subtracting the image of the origin drops the translation and leaves a pure direction; unit
  // then undoes any scaling.
  return unit(back * towards_light - back * Point{});
}

// Pairs after the first count as lines, so one M is enough. The path stays open, and callers that
// want it closed add the Z.
std::string path_data(const Contour& contour) {
  std::string data = "M";
  for (const Point point : contour) data += fmt::format("{:.2f} {:.2f} ", point.x, point.y);
  return data;
}

/// Moves the geometry out of `node`, which becomes an empty group.
Node take_geometry(Node& node) {
  Node shape = node.make(std::exchange(node.tag, "g"));
  for (const char* name : geometry_attributes) {
    if (node.has(name)) shape.set(name, node.take(name));
  }
  return shape;
}

/// The shapes of a group as one path. All its contours run the same way, so that overlaps stay filled.
Node take_merged_geometry(Node& group) {
  std::string data;
  for (const Node& child : std::exchange(group.children, {})) {
    for (const Node& shape : loose_shapes(child)) {
      // Leads to the group's coordinates but leaves out the group's own transform, which stays on
      // the group.
      const Matrix transform = shape.transform();
      for (Contour& contour : outline_of(shape)) {
        for (Point& point : contour) point = transform * point;
        // Tested after the transform, since a mirroring one reverses the direction.
        if (signed_area(contour) < 0) std::ranges::reverse(contour);
        if (!contour.empty()) data += path_data(contour) + 'Z';
      }
    }
  }
  return group.make("path", {{"d", data}});
}

Node painted(Node shape, const std::string& fill, const std::string& stroke, double stroke_width = 0) {
  shape.set("fill", fill);
  shape.set("stroke", stroke);
  shape.set("stroke-width", to_text(stroke_width));
  return shape;
}

Node moved(Node shape, Point by) {
  // Replaces any transform the shape has. The geometry taken from a node carries none.
  shape.set("transform", to_text(Matrix::moving(by)));
  return shape;
}

/// A window casts no shade on the wall around it, so the lit face is the shape with its holes closed.
Node lit_face(const Node& shape, const FormEdge& edge) {
  std::string data;
  for (const Contour& contour : edge.without_holes()) data += path_data(contour) + 'Z';
  // without_holes gives nothing when there are no holes, and then the shape serves as it is.
  return data.empty() ? shape : shape.make("path", {{"d", data}});
}

/// A long gloss breaks into a streak and a short dash, as on a polished toy.
std::string gloss_data(const Contour& line, double width) {
  // Multiples of the gloss width: at width 2 a line breaks once its ends are 26 apart, into a last
  // dash of about 4.4 after a gap of about 4.
  constexpr double shortest_broken = 13, dash = 2.2, gap = 2;
  const auto back_from = [&](Contour::const_iterator from, double distance) {
    auto point = from;
    while (point != line.begin() && length(*point - *from) < distance) --point;
    return point;
  };
  if (length(line.back() - line.front()) < shortest_broken * width) return path_data(line);
  const auto dash_start = back_from(line.end() - 1, dash * width);
  return path_data({line.begin(), back_from(dash_start, gap * width) + 1}) + path_data({dash_start, line.end()});
}

void add_gloss(Node& form, const FormEdge& edge, const Look& look, double line_inside) {
  // A thickness of 40 gives 5.2, while 10 is raised to 1.6 and 100 is held at 7.5. The attribute
  // data-gloss overrules this, and 0 turns the gloss off.
  const double usual = std::clamp(edge.thickness() * gloss_share, slimmest_gloss, widest_gloss);
  const double width = form.number("data-gloss", edge.thickness() < thinnest_glossy_form ? 0 : usual);
  if (width <= 0) return;
  // The gloss is centred on this line, so 0.8 of its width stays free between it and the outline.
  const Contour line = edge.gloss_line(light_in(look), line_inside + width * 1.3);
  if (line.empty()) return;
  // Without its own "none" the gloss would inherit a dash pattern set on the form.
  const Node gloss = form.make("path", {{"d", gloss_data(line, width)}, {"stroke-dasharray", "none"}});
  form.children.push_back(painted(gloss, "none", look.tones.light, width));
}

}  // namespace

Node shape_form(Node& node, const Look& look, const std::string& clip_id) {
  const bool merged = !is_shape(node);
  const Node shape = merged ? take_merged_geometry(node) : take_geometry(node);
  const FormEdge edge(outline_of(shape), merged);
  const Hue& tones = look.tones;
  const bool outlined = tones.line != "none";
  // A line centred on the edge covers half its width inside. One drawn from behind covers nothing
  // there.
  const double line_inside = outlined && !merged ? look.line_width / 2 : 0;

  // Merged shapes are outlined from behind, which hides the lines where they overlap.
  if (outlined && merged) node.children.push_back(painted(shape, "none", tones.line, 2 * look.line_width));
  // A thickness of 40 gives a depth of 7.6. A data-shade of 0 leaves the form flat, in its base
  // tone.
  const double depth = node.number("data-shade", std::min(edge.thickness() * shade_share, deepest_shade));
  node.children.push_back(painted(shape, depth > 0 ? tones.shade : tones.base, "none"));
  if (depth > 0) {
    // The lit face is shifted towards the light, which bares the shade on the far side; the clip
    // keeps it from spilling over the near edge.
    Node lit = node.make("g", {{"clip-path", "url(#" + clip_id + ")"}});
    lit.children.push_back(
        moved(painted(lit_face(shape, edge), tones.base, "none"), light_in(look) * (depth + line_inside)));
    node.children.push_back(std::move(lit));
  }
  add_gloss(node, edge, look, line_inside);
  if (outlined && !merged) node.children.push_back(painted(shape, "none", tones.line, look.line_width));

  // The caller has to add this to the definitions, or the reference above leads nowhere.
  Node clip = node.make("clipPath", {{"id", clip_id}});
  clip.children.push_back(shape);
  // Inside a clip path it is clip-rule that counts, not fill-rule.
  if (shape.has("fill-rule")) clip.children.back().set("clip-rule", shape.get("fill-rule"));
  return clip;
}

void shape_tube(Node& node, const Look& look) {
  if (!is_shape(node) || !node.has("stroke-width")) node.fail("a tube is a shape with a stroke-width of its own");
  const double width = node.number("stroke-width");
  const Node shape = take_geometry(node);
  const Point light = light_in(look);
  const auto add = [&](const std::string& tone, double stroke_width, double lift) {
    node.children.push_back(moved(painted(shape, "none", tone, stroke_width), light * lift));
  };
  if (look.tones.line != "none") add(look.tones.line, width + 2 * look.line_width, 0);
  add(look.tones.shade, width, 0);
  // Half of 0.72 plus 0.14 is 0.5, so the base just touches the lit edge. A width of 10 gives a
  // base of 7.2 moved by 1.4.
  add(look.tones.base, width * 0.72, width * 0.14);
  const double gloss = node.number("data-gloss", std::min(width * 0.2, widest_gloss));
  if (gloss > 0) add(look.tones.light, gloss, width * 0.2);
}

std::vector<Node> loose_shapes(const Node& node) {
  if (is_shape(node)) return {node};
  std::vector<Node> shapes;
  for (const Node& child : node.children) {
    for (Node& shape : loose_shapes(child)) {
      // Built from the inside out, with the outer transform on the left. Other attributes of the
      // groups are not passed on.
      shape.set("transform", to_text(node.transform() * shape.transform()));
      shapes.push_back(std::move(shape));
    }
  }
  return shapes;
}

}  // namespace wf::bake
