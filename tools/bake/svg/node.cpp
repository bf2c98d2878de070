/*
 * Parses SVG text with libxml2 into a tree of plain nodes and reads typed values out of their
 * attributes. `parse_svg` copies what it needs, so the document is freed on return, and the
 * accessors then parse an attribute's text anew at each call. They share `take_number` and its way
 * of leaving unread text behind. A bad value ends in `fail`, which throws with the node's file and
 * line.
 */
#include "bake/svg/node.hpp"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <charconv>
#include <mutex>
#include "platform/owned.hpp"

namespace wf::bake {
namespace {

constexpr std::string_view blanks = " \t\r\n";
constexpr std::string_view separators = " \t\r\n,";

void skip(std::string_view& text, std::string_view characters) {
  // When nothing else is left the search gives npos, and the minimum then clears the whole text.
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(characters)));
}

std::string trimmed(std::string_view text) {
  skip(text, blanks);
  return std::string(text.substr(0, text.find_last_not_of(blanks) + 1));
}

std::string chars(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

Node convert(const xmlNode& element, const std::shared_ptr<const Path>& file) {
  Node node{.tag = chars(element.name), .file = file, .line = int(xmlGetLineNo(&element))};
  for (const xmlAttr* each = element.properties; each; each = each->next) {
    node.set(chars(each->name), each->children ? chars(each->children->content) : "");
  }
  if (node.has("xlink:href")) node.set("href", node.take("xlink:href"));
  // Set after the attributes, so an inline style overrides an attribute of the same name, as in
  // CSS.
  for (auto& [name, value] : parse_declarations(node.take("style"))) node.set(name, std::move(value));
  for (const xmlNode* child = element.children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) {
      node.children.push_back(convert(*child, file));
    } else if (child->type != XML_COMMENT_NODE && (node.tag == "style" || node.tag == "text")) {
      node.text += chars(child->content);
    }
  }
  return node;
}

std::optional<Matrix> transform_step(const std::string& name, const std::vector<double>& v) {
  const std::size_t count = v.size();
  if (name == "matrix" && count == 6) return Matrix{v[0], v[1], v[2], v[3], v[4], v[5]};
  if (name == "translate" && (count == 1 || count == 2)) return Matrix::moving({v[0], count == 2 ? v[1] : 0});
  if (name == "scale" && (count == 1 || count == 2)) return Matrix::scaling(v.front(), v.back());
  if (name == "skewX" && count == 1) return Matrix{.c = std::tan(radians(v[0]))};
  if (name == "skewY" && count == 1) return Matrix{.b = std::tan(radians(v[0]))};
  if (name == "rotate" && (count == 1 || count == 3)) {
    const Point centre = count == 3 ? Point{v[1], v[2]} : Point{};
    // Moves the centre to the origin, turns, and moves back, so "rotate(90 10 0)" leaves the point
    // (10, 0) in place. `turning` counts the opposite way to SVG, hence the minus.
    return Matrix::moving(centre) * Matrix::turning(-v[0]) * Matrix::moving(centre * -1);
  }
  return std::nullopt;
}

}  // namespace

const std::string& Node::get(std::string_view name) const {
  // Static, so that a reference to it can be returned. An absent and an empty attribute look alike
  // here; `has` tells them apart.
  static const std::string absent;
  const auto found = attributes.find(name);
  return found == attributes.end() ? absent : found->second;
}

std::string Node::take(const std::string& name) {
  auto entry = attributes.extract(name);
  return entry ? std::move(entry.mapped()) : "";
}

double Node::number(std::string_view name, double otherwise) const {
  return has(name) ? numbers(name, 1)[0] : otherwise;
}

std::vector<double> Node::numbers(std::string_view name, std::size_t count) const {
  std::string_view rest = get(name);
  std::vector<double> values;
  while (const auto value = take_number(rest)) values.push_back(*value);
  // Whatever `take_number` couldn't read is still in `rest`: "12px" leaves "px" and passes, "12em"
  // fails. A count of 0 accepts any number of values, none included.
  if ((!rest.empty() && rest != "px") || (count != 0 && values.size() != count)) {
    fail(
        fmt::format("{}=\"{}\" should be {} plain number(s)", name, get(name), count ? std::to_string(count) : "some"));
  }
  return values;
}

std::optional<Point> Node::point(std::string_view name) const {
  if (!has(name)) return std::nullopt;
  const auto v = numbers(name, 2);
  return Point{v[0], v[1]};
}

std::optional<Box> Node::box(std::string_view name) const {
  if (!has(name)) return std::nullopt;
  const auto v = numbers(name, 4);
  if (v[2] <= 0 || v[3] <= 0) fail(fmt::format("{} is \"x y width height\", with a size above 0", name));
  return Box::at(v[0], v[1], v[2], v[3]);
}

Matrix Node::transform() const {
  Matrix matrix;
  std::string_view rest = get("transform");
  for (skip(rest, separators); !rest.empty(); skip(rest, separators)) {
    const std::string name = trimmed(rest.substr(0, rest.find('(')));
    rest.remove_prefix(std::min(rest.size() - 1, rest.find('(')) + 1);
    std::vector<double> values;
    while (const auto value = take_number(rest)) values.push_back(*value);
    const auto step = transform_step(name, values);
    if (!step || !rest.starts_with(')')) fail(fmt::format("bad transform \"{}\"", get("transform")));
    rest.remove_prefix(1);
    // The last step in the text acts first: "translate(10 0) scale(2)" takes (1, 0) to (2, 0) and
    // then to (12, 0).
    matrix = matrix * *step;
  }
  return matrix;
}

Node Node::make(std::string new_tag, decltype(attributes) new_attributes) const {
  return {.tag = std::move(new_tag), .attributes = std::move(new_attributes), .file = file, .line = line};
}

void Node::fail(const std::string& reason) const { throw SourceError(*file, line, reason); }

Node parse_svg(const Path& file, const std::string& text) {
  static std::once_flag started;
  // Many sources are baked at once, so the library is set up a single time, by whichever thread
  // comes first.
  std::call_once(started, xmlInitParser);
  const Owned<xmlParserCtxt, xmlFreeParserCtxt> parser(xmlNewParserCtxt());
  // Later errors only follow from the first, so that is the one to report.
  std::optional<SourceError> first_error;
  std::pair context{&first_error, &file};
  xmlSetStructuredErrorFunc(&context, [](void* data, auto error) {
    auto [first, path] = *static_cast<decltype(context)*>(data);
    if (!*first && error->level == XML_ERR_FATAL) first->emplace(*path, error->line, trimmed(error->message));
  });
  const Owned<xmlDoc, xmlFreeDoc> document(
      xmlCtxtReadMemory(parser.get(), text.data(), int(text.size()), nullptr, nullptr, XML_PARSE_NONET));
  // The handler holds a pointer to `context`, a local, so it is removed before this function
  // returns or throws.
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  if (!document) throw first_error.value_or(SourceError(file, 0, "not an SVG file"));
  return convert(*xmlDocGetRootElement(document.get()), std::make_shared<const Path>(file));
}

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> found;
  for (skip(text, separators); !text.empty(); skip(text, separators)) {
    text.remove_prefix(found.emplace_back(text.substr(0, text.find_first_of(separators))).size());
  }
  return found;
}

std::map<std::string, std::string> parse_declarations(std::string_view text) {
  std::map<std::string, std::string> declarations;
  while (!text.empty()) {
    const std::string_view one = text.substr(0, text.find(';'));
    // The last declaration may lack its semicolon, hence the minimum. Pieces without a colon are
    // passed over, and a repeated name keeps its last value.
    text.remove_prefix(std::min(text.size(), one.size() + 1));
    if (const auto colon = one.find(':'); colon != one.npos) {
      declarations[trimmed(one.substr(0, colon))] = trimmed(one.substr(colon + 1));
    }
  }
  return declarations;
}

std::optional<double> take_number(std::string_view& text) {
  // `from_chars` refuses a leading plus sign. The separators are gone even when no number follows,
  // which `numbers` and `transform` rely on to see what comes next.
  skip(text, " \t\r\n,+");
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // `from_chars` also reads "inf" and "nan", which are turned away here.
  if (error != std::errc{} || !std::isfinite(value)) return std::nullopt;
  text.remove_prefix(end - text.data());
  return value;
}

std::string to_text(double number) { return fmt::format("{}", std::round(number * 1e3) / 1e3); }

// Not rounded as a single number is, so a matrix survives being written and read back, as happens
// to the transforms that the assembler changes.
std::string to_text(const Matrix& m) { return fmt::format("matrix({} {} {} {} {} {})", m.a, m.b, m.c, m.d, m.e, m.f); }

Path resolve_reference(const Path& from, const std::string& reference) {
  if (reference.empty()) return from;
  // Normalised so that one file gets one name as a key: "../trees.svg" seen from
  // "art/town/house.svg" gives "art/trees.svg", as does "/trees.svg".
  return (reference.starts_with('/') ? Path("art" + reference) : from.parent_path() / reference).lexically_normal();
}

}  // namespace wf::bake
