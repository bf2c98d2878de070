/*
 * Reads a small part of CSS into hues and classes. add blanks the comments, then goes from one
 * closing brace to the next and hands each selector with its properties to add_rule, which sorts
 * it into one of the two maps.
 */
#include "bake/svg/style/stylesheet.hpp"

#include <algorithm>

#include "bake/svg/node.hpp"

namespace wf::bake {
namespace {

constexpr const char* house_file = "art/house.css";

/// Line ends stay, so that lines keep their numbers.
void blank_comments(std::string& css) {
  const auto is_text = [](char each) { return each != '\n'; };
  for (auto start = css.find("/*"); start != css.npos; start = css.find("/*", start)) {
    // An unclosed comment is blanked to the end of the text: npos is cut to size - 2, and adding 2
    // gives the size.
    const auto end = std::min(css.find("*/", start), css.size() - 2) + 2;
    std::replace_if(css.begin() + start, css.begin() + end, is_text, ' ');
  }
}

/// False for a hue that lacks a tone.
bool add_rule(Stylesheet& sheet, const std::string& name, Stylesheet::Properties properties) {
  if (!properties.contains("--base")) {
    // Classes merge property by property, whereas a later hue replaces the earlier one whole.
    for (const auto& [property, value] : properties) sheet.classes[name][property] = value;
    return true;
  }
  // Looking up a missing tone creates it empty, which the check below then finds.
  sheet.hues[name] = {properties["--light"], properties["--base"], properties["--shade"], properties["--line"]};
  return std::ranges::none_of(properties, [](const auto& each) { return each.second.empty(); });
}

}  // namespace

Stylesheet Stylesheet::of_the_house(Job& job) {
  Stylesheet sheet;
  sheet.add(job.read(house_file), house_file);
  return sheet;
}

void Stylesheet::add(std::string css, const Path& file, int first_line) {
  blank_comments(css);
  for (std::size_t start = 0, open = css.find('{'); open != css.npos; open = css.find('{', start)) {
    const int line = first_line + int(std::count(css.begin(), css.begin() + open, '\n'));
    const auto close = css.find('}', open);
    if (close == css.npos) throw SourceError(file, line, "this rule is never closed");
    const Properties properties = parse_declarations(css.substr(open + 1, close - open - 1));
    for (const std::string& selector : words(css.substr(start, open - start))) {
      // The last dot must be the first character, so "a" and ".a.b" both fail.
      if (selector.rfind('.') != 0) throw SourceError(file, line, "only selectors like .name are understood");
      if (!add_rule(*this, selector.substr(1), properties)) {
        throw SourceError(file, line, "a hue needs --light, --base, --shade and --line");
      }
    }
    start = close + 1;
  }
}

}  // namespace wf::bake
