/*
 * Reads the street plan, a text with one statement to a line, into a list that the other steps
 * query by verb. `parse_plan` sorts each token into words, points or options by its punctuation
 * alone. What a verb needs is checked later, by whoever handles it, through `expect`, `number` and
 * `place`. Every failure goes through `fail`, which names the file and line.
 */
#include "bake/town/plan.hpp"

#include <fmt/format.h>

#include <array>
#include <sstream>
#include "platform/number_text.hpp"

namespace wf::bake::town {
namespace {

// A verb must be listed here before a plan may use it; any other stops the parse.
constexpr std::array verbs{"street", "service", "parking", "yard", "crossing", "mark",
                           "stand",  "fixed",   "paint",   "row",  "scatter",  "closed"};

std::optional<Point> to_point(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = number_in<double>(text.substr(0, comma));
  const auto y = number_in<double>(text.substr(comma + 1));
  return x && y ? std::optional(Point{*x, *y}) : std::nullopt;
}

// The equals sign is looked for first, so "wait=120,40" is an option and "120,40" alone is a
// point. An option given twice keeps its last value.
void add_token(Statement& statement, const std::string& token) {
  if (const std::size_t equals = token.find('='); equals != std::string::npos) {
    statement.options[token.substr(0, equals)] = token.substr(equals + 1);
  } else if (token.find(',') == std::string::npos) {
    statement.words.push_back(token);
  } else if (const auto point = to_point(token)) {
    statement.points.push_back(*point);
  } else {
    statement.fail(fmt::format("\"{}\" is not a place", token));
  }
}

}  // namespace

void Statement::fail(const std::string& reason) const { throw SourceError(file, line, reason); }

// Sets only a lower limit: extra words and places pass unnoticed.
void Statement::expect(std::size_t word_count, std::size_t point_count) const {
  if (words.size() < word_count || points.size() < point_count) {
    fail(fmt::format("\"{}\" needs {} names and {} places", verb, word_count, point_count));
  }
}

// An absent option gives nothing and leaves the default to the caller, but one that is present and
// unreadable fails.
std::optional<double> Statement::number(const std::string& option) const {
  if (!options.contains(option)) return std::nullopt;
  const auto value = number_in<double>(options.at(option));
  if (!value) fail(option + " must be a number");
  return value;
}

Point Statement::place(const std::string& option) const {
  const auto point = options.contains(option) ? to_point(options.at(option)) : std::nullopt;
  if (!point) fail(option + "=x,y is missing");
  return *point;
}

// Keeps the order of the plan, on which the numbering of parking places rests.
std::vector<Statement> Plan::all(std::string_view verb) const {
  std::vector<Statement> found;
  std::ranges::copy_if(statements, std::back_inserter(found), [&](const Statement& s) { return s.verb == verb; });
  return found;
}

Plan parse_plan(const Path& file, const std::string& text) {
  Plan plan;
  std::istringstream lines(text);
  int line_number = 0;
  for (std::string line; std::getline(lines, line);) {
    Statement statement;
    statement.file = file;
    // Counted before blank lines are skipped, so that errors point at the right line of the text.
    statement.line = ++line_number;
    // Without a '#', `find` gives npos and the whole line is kept.
    std::istringstream tokens(line.substr(0, line.find('#')));
    if (!(tokens >> statement.verb)) continue;
    if (std::ranges::find(verbs, statement.verb) == verbs.end()) statement.fail("unknown verb " + statement.verb);
    for (std::string token; tokens >> token;) add_token(statement, token);
    plan.statements.push_back(std::move(statement));
  }
  return plan;
}

}  // namespace wf::bake::town
