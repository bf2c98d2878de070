#include "games/puzzles/railway/dev/rig_rows.hpp"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <regex>
#include <vector>

namespace wf::railway_puzzle {
namespace {

struct Span {
  std::size_t begin = 0;  ///< of the opening brace
  std::size_t end = 0;    ///< of the closing brace
};

/// Walks through JSON with comments, telling the code apart from strings and comments.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  /// The position of the next character that is code, from `at` on; the end of the text when there is none.
  /// `string_start` is set when that character opens a string, which is then skipped: `at` lies beyond it.
  std::size_t next_code(std::size_t& at, std::string_view* string = nullptr) const {
    while (at < text_.size()) {
      const char c = text_[at];
      if (c == '/' && at + 1 < text_.size() && text_[at + 1] == '/') {
        at = text_.find('\n', at);
        if (at == std::string_view::npos) at = text_.size();
      } else if (c == '/' && at + 1 < text_.size() && text_[at + 1] == '*') {
        const std::size_t close = text_.find("*/", at + 2);
        at = close == std::string_view::npos ? text_.size() : close + 2;
      } else if (c == '"') {
        const std::size_t start = at++;
        while (at < text_.size() && text_[at] != '"') at += text_[at] == '\\' ? 2 : 1;
        at = std::min(at + 1, text_.size());
        if (string) *string = text_.substr(start + 1, at - start - 2);
        return start;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        ++at;
      } else {
        if (string) *string = {};
        return at++;
      }
    }
    return text_.size();
  }

  char at(std::size_t position) const { return position < text_.size() ? text_[position] : '\0'; }

 private:
  std::string_view text_;
};

/// The objects in the array of the key "pieces", or none when there is no such array.
std::optional<std::vector<Span>> piece_objects(std::string_view rig) {
  const Scanner scan(rig);
  std::size_t at = 0;
  std::string_view string;
  while (at < rig.size()) {
    const std::size_t token = scan.next_code(at, &string);
    if (token >= rig.size()) break;
    if (scan.at(token) != '"' || string != "pieces") continue;
    if (scan.at(scan.next_code(at)) != ':') continue;
    if (scan.at(scan.next_code(at)) != '[') return std::nullopt;
    std::vector<Span> objects;
    int depth = 1;
    while (depth > 0 && at < rig.size()) {
      const std::size_t next = scan.next_code(at);
      const char c = scan.at(next);
      if (c == '[' || c == '{') {
        if (c == '{' && depth == 1) objects.push_back({next, 0});
        ++depth;
      } else if (c == ']' || c == '}') {
        --depth;
        if (c == '}' && depth == 1) objects.back().end = next;
      }
    }
    if (depth > 0) return std::nullopt;
    return objects;
  }
  return std::nullopt;
}

/// One piece's object with its place and depth given anew.
std::string rewritten(std::string_view object, const puzzles::LayoutRow& row) {
  static const std::regex offset(R"re(\s*"offset"\s*:\s*\[[^\]]*\]\s*,?)re");
  static const std::regex depth(R"re(\s*"depth"\s*:\s*-?[0-9.eE+-]+\s*,?)re");
  std::string body(object.substr(1, object.size() - 2));
  body = std::regex_replace(std::regex_replace(body, offset, ""), depth, "");
  while (!body.empty() && (std::isspace(static_cast<unsigned char>(body.back())) || body.back() == ','))
    body.pop_back();
  return fmt::format("{{{}, \"offset\": [{:g}, {:g}], \"depth\": {:g}}}", body, std::round(row.offset.x),
                     std::round(row.offset.y), std::round(row.depth));
}

}  // namespace

std::variant<std::string, RigFault> with_piece_rows(std::string_view rig, std::span<const puzzles::LayoutRow> rows) {
  const auto objects = piece_objects(rig);
  if (!objects) return RigFault{"the rig has no list of pieces"};
  if (objects->size() != rows.size()) {
    return RigFault{fmt::format("the rig has {} pieces, and the puzzle {}", objects->size(), rows.size())};
  }
  std::string text(rig);
  for (std::size_t i = objects->size(); i-- > 0;) {
    const Span span = (*objects)[i];
    const std::string_view object = std::string_view(rig).substr(span.begin, span.end - span.begin + 1);
    static const std::regex kind(R"re("kind"\s*:\s*(-?[0-9]+))re");
    std::match_results<std::string_view::const_iterator> found;
    const int drawn_kind =
        std::regex_search(object.begin(), object.end(), found, kind) ? std::stoi(found[1].str()) : static_cast<int>(i);
    if (drawn_kind != rows[i].ind) {
      return RigFault{fmt::format("piece {} of the rig is not of kind {}", i + 1, rows[i].ind)};
    }
    text.replace(span.begin, span.end - span.begin + 1, rewritten(object, rows[i]));
  }
  return text;
}

}  // namespace wf::railway_puzzle
