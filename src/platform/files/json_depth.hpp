#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wf {

/// How deep JSON read from a file may nest. Writing, copying and comparing JSON go one call deeper for each level, so
/// what nests without end would overflow the stack; the game's own files nest less than ten deep.
constexpr int deepest_json = 64;

/// Where the text opens a list or an object that lies more than `deepest_json` deep, outside strings; npos if nowhere.
constexpr std::size_t too_deep_at(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (in_string) {
      if (c == '\\') ++at;
      if (c == '"') in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest_json) return at;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

/// What a reader says of such a text.
inline std::string too_deep_reason() { return "nested more than " + std::to_string(deepest_json) + " deep"; }

}  // namespace wf
