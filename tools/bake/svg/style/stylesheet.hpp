#pragma once

#include <map>
#include <string>

#include "bake/pipeline/job.hpp"

namespace wf::bake {

/// A colour of the house style in its four tones.
struct Hue {
  std::string light, base, shade, line;
};

/// Rules of the form ".name { property: value }". One that gives the four tones defines a hue.
struct Stylesheet {
  using Properties = std::map<std::string, std::string>;

  /// The rules of art/house.css.
  static Stylesheet of_the_house(Job& job);

  /// Later rules win. The text stands in `file`, from `first_line` on.
  void add(std::string css, const Path& file, int first_line = 1);

  std::map<std::string, Hue> hues;
  std::map<std::string, Properties> classes;
};

}  // namespace wf::bake
