/*
 * Renders chosen parts of an SVG drawing to pictures. On construction the drawing is assembled,
 * styled and then measured by `settle`, which stores each element's parent, transform and bounds.
 * `render` uses those to size the picture, then has `Excerpt` write the selection, the groups
 * around it and the definitions it refers to as a small SVG text, which librsvg draws. The tree
 * must stay as `settle` left it, since the parent links are bare pointers into it.
 */
#include "bake/svg/drawing.hpp"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "bake/image/canvas.hpp"
#include "bake/svg/outline.hpp"
#include "bake/svg/style/styling.hpp"
#include "platform/owned.hpp"

namespace wf::bake {
namespace {

constexpr double longest_side = 16000;

// Fails on a misspelt name, which would otherwise go unnoticed because `open` drops data
// attributes from the output. data-repeat isn't listed, as the assembler uses it up before this.
void check_spelling(const Node& node) {
  static const std::set<std::string> tags{"svg", "g", "defs", "symbol", "text"};
  static const std::set<std::string, std::less<>> ours{
      "angle", "attachment", "behind", "bounds", "box",   "cut",      "export", "first", "fps",  "frames", "gloss",
      "haze",  "hidden",     "origin", "parent", "pivot", "recolour", "scale",  "shade", "show", "skin",   "slot"};
  if (!is_shape(node) && !tags.contains(node.tag)) node.fail(fmt::format("<{}> cannot be drawn", node.tag));
  for (const auto& [name, value] : node.attributes) {
    if (name.starts_with("data-") && !ours.contains(name.substr(5))) node.fail("unknown attribute " + name);
  }
}

/// Links the elements and measures them.
void settle(Node& node, const Node* parent, double stroke_width, double font_size) {
  check_spelling(node);
  node.parent = parent;
  node.to_page = (parent ? parent->to_page : Matrix{}) * node.transform();
  stroke_width = node.number("stroke-width", stroke_width);
  font_size = node.number("font-size", font_size);

  Box own;
  if (is_shape(node)) {
    for (const Contour& contour : outline_of(node)) {
      for (const Point point : contour) own.add(point);
    }
  } else if (node.tag == "text") {
    own.add(Point{node.number("x"), node.number("y")});
    // The text isn't laid out, so the box reaches out from its anchor on all sides: 5 letters at
    // size 16 give 96 each way, whatever the alignment.
    own = own.grown(font_size * double(node.text.size() + 1));
  }
  // Bounds err on the large side, since `write_drawn` uses them to leave out what lies outside the
  // picture, and `render` sizes an unboxed picture from them before trimming.
  node.bounds = node.to_page * own.grown(stroke_width + 1);
  for (Node& child : node.children) {
    settle(child, &node, stroke_width, font_size);
    if (!is_dormant(child)) node.bounds.add(child.bounds);
  }
  if (node.has("filter")) node.bounds = node.bounds.grown(std::max(node.bounds.width(), node.bounds.height()) / 2);
}

/// Writes a selection as a small SVG document of its own, so that nothing else has to be parsed or drawn.
class Excerpt {
 public:
  Excerpt(const Assembly& drawing, const Selection& selection, const Box& visible)
      : drawing_(drawing), selection_(selection), visible_(visible) {}

  std::string write(const Matrix& to_pixels, int width, int height) {
    text_ = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" stroke-width="{}" )"
                        R"(stroke-linejoin="round" stroke-linecap="round"><g transform="{}">)",
                        width, height, house_line_width, to_text(to_pixels));
    for (const Node* node : selection_.nodes) {
      move_into(node->parent);
      // The groups around a node are tested for the skin alone. Neither they nor the node itself
      // are tested for being hidden, so a hidden element that is selected is drawn.
      if (std::ranges::all_of(open_, [this](const Node* group) { return in_skin(*group); })) write_drawn(*node);
    }
    move_into(nullptr);
    text_ += "</g><defs>";
    while (!wanted_.empty()) {
      const Node* definition = wanted_.back();
      wanted_.pop_back();
      write_whole(*definition);
    }
    return text_ + "</defs></svg>";
  }

 private:
  // A nested `svg` would start a viewport of its own, and `defs` or `symbol` would not be drawn,
  // so all are written as plain groups.
  static std::string_view tag_of(const Node& node) {
    return node.tag == "svg" || is_dormant(node) ? std::string_view("g") : node.tag;
  }

  void write_escaped(std::string_view value) {
    for (const char each : value) {
      if (each == '&' || each == '<' || each == '"') {
        text_ += fmt::format("&#{};", int(each));
      } else {
        text_ += each;
      }
    }
  }

  void open(const Node& node) {
    (text_ += '<') += tag_of(node);
    for (const auto& [name, value] : node.attributes) {
      if (name.starts_with("data-") || (name == "id" && !drawing_.definitions.contains(value))) continue;
      ((text_ += ' ') += name) += "=\"";
      write_escaped(value);
      text_ += '"';
      // `expand` leaves an href as "#f1-sky", so its first character is cut. `seen_` has each
      // definition written once, even when several elements share it or a circle leads back to it.
      const std::string id(name == "href" ? value.substr(1) : referenced_id(value));
      const auto definition = id.empty() ? drawing_.definitions.end() : drawing_.definitions.find(id);
      if (definition != drawing_.definitions.end() && seen_.insert(id).second) wanted_.push_back(&definition->second);
    }
    text_ += '>';
    write_escaped(node.text);
  }

  void close(const Node& node) { ((text_ += "</") += tag_of(node)) += '>'; }

  /// Closes and opens groups until `group` and its ancestors are the open ones.
  void move_into(const Node* group) {
    // With a and its child b open, and another child c of a wanted, the call for the parent closes
    // b and then c is opened. A null group closes everything.
    if (group && std::ranges::count(open_, group) == 0) {
      move_into(group->parent);
      open(*open_.emplace_back(group));
    }
    for (; !open_.empty() && open_.back() != group; open_.pop_back()) close(*open_.back());
  }

  bool in_skin(const Node& node) const {
    return !node.has("data-skin") || std::ranges::count(words(node.get("data-skin")), selection_.skin) > 0;
  }

  bool shown_at_rest(const Node& node) const {
    if (is_dormant(node) || node.has("data-hidden") || node.has("data-bounds") || selection_.without.contains(&node)) {
      return false;
    }
    // An alternative shows when it is the one its group rests on. Where the group rests on none,
    // the empty optional equals no name and all of them stay hidden.
    return !node.has("data-attachment") || node.get("data-attachment") == resting_attachment(*node.parent);
  }

  void write_drawn(const Node& node) {
    if (!in_skin(node) || node.bounds.within(visible_).empty()) return;
    open(node);
    for (const Node& child : node.children) {
      if (shown_at_rest(child)) write_drawn(child);
    }
    close(node);
  }

  void write_whole(const Node& node) {
    open(node);
    for (const Node& child : node.children) write_whole(child);
    close(node);
  }

  const Assembly& drawing_;
  const Selection& selection_;
  Box visible_;
  std::string text_;
  std::vector<const Node*> open_;
  std::set<std::string> seen_;
  std::vector<const Node*> wanted_;
};

void rasterise(const std::string& svg, Image& image, const Node& blamed) {
  GError* error = nullptr;
  // The stream reads `svg` in place without copying it, so the text has to outlive the stream.
  const Owned<GInputStream, g_object_unref> stream(
      g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr));
  const Owned<RsvgHandle, g_object_unref> handle(
      rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
  const RsvgRectangle viewport{0, 0, double(image.width), double(image.height)};
  if (handle) rsvg_handle_render_document(handle.get(), Canvas(image).context(), &viewport, &error);
  if (const Owned<GError, g_error_free> fault{error}) blamed.fail(fault->message);
}

}  // namespace

Drawing::Drawing(Job& job, const Path& file, const std::string& recolouring) : assembly_(assemble(job, file)) {
  Node& svg = assembly_.root;
  page_ = svg.box("viewBox");
  if (page_ && svg.has("width")) {
    // The page grows with the drawing: a viewBox of "0 0 200 100" with a width of 400 gives a
    // scale of 2 and a page of 400 by 200.
    const Matrix enlargement = Matrix::scaling(svg.number("width") / page_->width());
    svg.set("transform", to_text(enlargement));
    page_ = enlargement * *page_;
  } else if (svg.has("width") && svg.has("height")) {
    page_ = Box::at(0, 0, svg.number("width"), svg.number("height"));
  }
  apply_house_style(job, assembly_, recolouring);
  constexpr double usual_font_size = 16;
  // Comes last, because the bounds are worked out from the attributes as the style leaves them.
  settle(svg, nullptr, house_line_width, usual_font_size);
}

const Node* Drawing::find(const Node& top, const std::string& id) {
  if (top.get("id") == id) return &top;
  for (const bool dormant : {false, true}) {
    for (const Node& child : top.children) {
      if (const Node* found = is_dormant(child) == dormant ? find(child, id) : nullptr) return found;
    }
  }
  return nullptr;
}

Picture Drawing::render(const Selection& selection, const Matrix& view, std::optional<Box> box) const {
  Box reach;
  for (const Node* node : selection.nodes) reach.add(view * node->bounds);
  if (!box && reach.empty()) return {};
  const Box frame = box.value_or(reach.rounded_out());
  const Node& blamed = selection.nodes.empty() ? root() : *selection.nodes.front();
  if (std::max(frame.width(), frame.height()) > longest_side) blamed.fail("this picture is far too large");

  // Rounded before it is multiplied, so a side is a whole number of units and at least one: 12.6
  // becomes 13 times the density.
  const auto pixels = [](double side) { return std::max(1, int(std::lround(side))) * density; };
  Picture picture{Image(pixels(frame.width()), pixels(frame.height())), frame.corner() * -1};
  // The rightmost step acts first. A frame with its corner at (30, 40) is moved by (-30, -40)
  // after the view, so that corner lands on the first pixel.
  const Matrix to_pixels = Matrix::scaling(density) * Matrix::moving(picture.origin) * view;
  // Bounds are kept in page coordinates, so the frame is taken back through the view to compare
  // with them.
  Excerpt excerpt(assembly_, selection, view.inverse() * frame);
  rasterise(excerpt.write(to_pixels, picture.image.width, picture.image.height), picture.image, blamed);
  return box ? std::move(picture) : picture.trimmed();
}

bool is_dormant(const Node& node) { return node.tag == "defs" || node.tag == "symbol"; }

std::optional<std::string> resting_attachment(const Node& group) {
  if (group.get("data-show") == "none") return std::nullopt;
  if (group.has("data-show")) return group.get("data-show");
  const auto first = std::ranges::find_if(group.children, [](const Node& each) { return each.has("data-attachment"); });
  return first == group.children.end() ? std::nullopt : std::optional(first->get("data-attachment"));
}

}  // namespace wf::bake
