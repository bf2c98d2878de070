#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/image/geometry.hpp"
#include "bake/pipeline/job.hpp"

namespace wf::bake::town {

/// The part of the plane that the town's camera can show.
inline constexpr Box map_bounds{0, -112, 7250, 688};

/// One line of the street plan: `verb word... x,y... name=value...`. docs/town.md lists the verbs.
struct Statement {
  Path file;
  int line = 0;
  std::string verb;
  std::vector<std::string> words;
  std::vector<Point> points;
  std::map<std::string, std::string> options;

  [[noreturn]] void fail(const std::string& reason) const;
  /// Fails unless the line has at least this many words and points.
  void expect(std::size_t word_count, std::size_t point_count) const;
  std::optional<double> number(const std::string& option) const;
  /// An option that must be there and hold a place.
  Point place(const std::string& option) const;
};

struct Plan {
  std::vector<Statement> statements;

  std::vector<Statement> all(std::string_view verb) const;
};

Plan parse_plan(const Path& file, const std::string& text);

}  // namespace wf::bake::town
