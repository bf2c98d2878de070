/*
 * Turns the class names of a drawing into plain paint attributes, and its forms and tubes into
 * shaded layers. Stylist walks the definitions and then the root, handing Surroundings down by
 * value so that a change reaches only the elements below. At each element the colour swaps are
 * settled first, then the classes, then the resulting paint. Hues are passed as pointers into the
 * stylesheet, which therefore must not change during the walk.
 */
#include "bake/svg/style/styling.hpp"

#include <fmt/format.h>

#include "bake/svg/outline.hpp"
#include "bake/svg/style/house_look.hpp"

namespace wf::bake {
namespace {

using Properties = Stylesheet::Properties;
using HueSwaps = std::map<std::string, std::string>;

/// What an element takes over from the groups around it.
struct Surroundings {
  // From a hue's name to its final replacement, so one lookup is enough.
  HueSwaps swaps;
  // The hue named last by a class here or further out; a form or tube takes its tones from it.
  const Hue* hue = nullptr;
  bool bare = false;
  std::string fill = "black";
  std::string stroke = "none";
  double line_width = house_line_width;
  Matrix to_page;
};

class Stylist {
 public:
  Stylist(const Stylesheet& sheet, Assembly& drawing) : sheet_(sheet), drawing_(drawing) {}

  void run(const std::string& recolouring) {
    std::vector<Node*> definitions;
    // Collected beforehand, because styling a form adds its clip path to the definitions, which
    // would disturb a loop over them.
    for (auto& [id, definition] : drawing_.definitions) definitions.push_back(&definition);
    for (Node* definition : definitions) {
      if (definition->tag == "clipPath") {
        // A clip path may hold shapes only, and no groups.
        Node content = definition->make("g");
        content.children = std::move(definition->children);
        definition->children = loose_shapes(content);
      } else {
        // Definitions start from default surroundings, so the recolouring given for the drawing
        // applies only to the root.
        style(*definition, {});
      }
    }
    style(drawing_.root, {.swaps = with_swaps({}, recolouring, drawing_.root)});
  }

 private:
  /// A name such as "sun" or "sun-light", taken apart.
  struct Colour {
    // Null for an unknown name. The tone is null as well when the name gives a hue alone.
    const Hue* hue = nullptr;
    const std::string* tone = nullptr;
  };

  Colour colour(const std::string& name, const HueSwaps& swaps) const {
    const auto dash = name.rfind('-');
    // A hue's name may itself contain a dash, so the whole name is tried before it is split at the
    // last one. Swaps act on the hue part: with sun:sea, "sun-light" is the light tone of sea.
    const std::string tone = dash == name.npos || sheet_.hues.contains(name) ? "" : name.substr(dash + 1);
    const std::string hue_name = tone.empty() ? name : name.substr(0, dash);
    const auto found = sheet_.hues.find(swaps.contains(hue_name) ? swaps.at(hue_name) : hue_name);
    if (found == sheet_.hues.end()) return {};
    const Hue& hue = found->second;
    if (tone.empty()) return {&hue};
    if (tone == "light") return {&hue, &hue.light};
    if (tone == "base") return {&hue, &hue.base};
    if (tone == "shade") return {&hue, &hue.shade};
    if (tone == "line") return {&hue, &hue.line};
    return {};
  }

  /// An inner swap is made first, and the outer ones are applied to its result.
  HueSwaps with_swaps(const HueSwaps& outer, const std::string& text, const Node& blamed) const {
    HueSwaps swaps = outer;
    for (const std::string& word : words(text)) {
      // Drops the outer swaps and any made so far, then goes on with the words that follow.
      if (word == "none") return with_swaps({}, text.substr(text.find(word) + word.size()), blamed);
      const std::string from = word.substr(0, word.find(':'));
      const std::string to = word.substr(word.find(':') + 1);
      if (from == word || !sheet_.hues.contains(from) || !sheet_.hues.contains(to)) {
        blamed.fail(fmt::format("cannot recolour \"{}\": write hue:hue", word));
      }
      // Looks in the outer swaps rather than the ones being built, so "sun:sea sea:sun" exchanges
      // the two. If sea already became leaf outside, sun becomes leaf too.
      swaps[from] = outer.contains(to) ? outer.at(to) : to;
    }
    return swaps;
  }

  /// The element's own attributes come first, then what its classes state, then what they only imply.
  void apply_classes(Node& node, const std::vector<std::string>& classes, Surroundings& here) const {
    // With the classes "sun ink-sea", the hue gives fill and line of sun, but the stated stroke
    // wins: a sun fill with a sea line.
    Properties stated, of_hue, implied;
    for (const std::string& name : classes) {
      const bool is_ink = name.starts_with("ink-");
      const auto [hue, tone] = colour(is_ink ? name.substr(4) : name, here.swaps);
      if (const auto rule = sheet_.classes.find(name); rule != sheet_.classes.end()) {
        for (const auto& [property, value] : rule->second) stated[property] = value;
      } else if (!hue) {
        if (name != "form" && name != "tube") node.fail(fmt::format("unknown class \"{}\"", name));
      } else if (is_ink) {
        stated["stroke"] = tone ? *tone : hue->line;
        implied["fill"] = "none";
        // Ink decides the hue only while no fill has been named.
        if (of_hue.empty() && !stated.contains("fill")) here.hue = hue;
      } else if (tone) {
        stated[node.tag == "stop" ? "stop-color" : "fill"] = *tone;
        implied["stroke"] = "none";
        if (of_hue.empty()) here.hue = hue;
      } else {
        of_hue = {{"fill", hue->base}, {"stroke", here.bare ? "none" : hue->line}};
        here.hue = hue;
      }
    }
    for (const Properties* properties : {&stated, &of_hue, &implied}) {
      // insert leaves existing keys alone, so the order of the three maps is their order of
      // precedence.
      node.attributes.insert(properties->begin(), properties->end());
    }
    for (const char* name : {"fill", "stroke", "stop-color", "flood-color"}) {
      const std::string& value = node.get(name);
      // Only names with a tone, like "sun-light", are looked up. The bracket test lets references
      // such as url(#a-b) through.
      if (value.find('-') == value.npos || value.find('(') != value.npos) continue;
      const std::string* tone = colour(value, here.swaps).tone;
      if (!tone) node.fail(fmt::format("unknown colour \"{}\"", value));
      node.set(name, *tone);
    }
  }

  /// `opacity` costs the renderer a layer as large as the picture, which a shape with a single paint can do without.
  static void fold_opacity(Node& shape, const Surroundings& here) {
    // With both paints, the fill would show through the stroke where they overlap, so such a shape
    // keeps its opacity.
    if (!shape.has("opacity") || (here.fill != "none" && here.stroke != "none")) return;
    const char* name = here.fill == "none" ? "stroke-opacity" : "fill-opacity";
    // An opacity of 0.5 on top of a fill-opacity of 0.5 becomes 0.25.
    shape.set(name, to_text(shape.number(name, 1) * shape.number("opacity")));
    shape.take("opacity");
  }

  void style(Node& node, Surroundings here) {
    const auto classes = words(node.take("class"));
    const auto is = [&](const char* name) { return std::ranges::count(classes, name) > 0; };
    if (node.has("data-recolour")) here.swaps = with_swaps(here.swaps, node.get("data-recolour"), node);
    here.bare = here.bare || is("bare");
    apply_classes(node, classes, here);
    // Read after the classes, which may just have set these attributes.
    if (node.has("fill")) here.fill = node.get("fill");
    if (node.has("stroke")) here.stroke = node.get("stroke");
    here.to_page = here.to_page * node.transform();

    if (is("form") || is("tube")) {
      if (!here.hue) node.fail("a form or a tube needs a hue");
      // The paint in force replaces the hue's own base and line, so a fill set on a form recolours
      // its lit face while light and shade stay.
      const Look look{{here.hue->light, here.fill == "none" ? here.hue->base : here.fill, here.hue->shade, here.stroke},
                      is("form")   ? node.number("stroke-width", here.line_width)
                      : is("thin") ? 2
                                   : here.line_width,
                      here.to_page};
      if (is("tube")) return shape_tube(node, look);
      // Each clip path added raises the count: with 12 definitions this is "form12", and the next
      // is "form13".
      const std::string clip_id = fmt::format("form{}", drawing_.definitions.size());
      drawing_.definitions.emplace(clip_id, shape_form(node, look, clip_id));
      return;
    }
    here.line_width = node.number("stroke-width", here.line_width);
    if (is_shape(node)) fold_opacity(node, here);
    for (Node& child : node.children) style(child, here);
  }

  const Stylesheet& sheet_;
  Assembly& drawing_;
};

}  // namespace

void apply_house_style(Job& job, Assembly& drawing, const std::string& recolouring) {
  Stylesheet sheet = Stylesheet::of_the_house(job);
  // The drawing's own rules come after the house's, and so win over them.
  for (const Node& style : drawing.styles) sheet.add(style.text, *style.file, style.line);
  Stylist(sheet, drawing).run(recolouring);
}

}  // namespace wf::bake
