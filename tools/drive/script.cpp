/*
 * Reads commands line by line and writes one JSON answer for each line that holds words. An answer
 * carries the command's result, the frame and room after it, and the happenings recorded since the
 * previous answer. A failed command is reported in its own answer and the script goes on.
 */
#include "drive/script.hpp"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "drive/commands.hpp"
#include "platform/files/parse_json.hpp"

namespace wf {
namespace {

using Json = nlohmann::ordered_json;

Json describe(const Recorded& happening) {
  using enum Happening::Type;
  Json event{{"frame", happening.frame}, {"type", name_of(happening.type)}, {"name", happening.name}};
  if (happening.type == sound || happening.type == sound_end) {
    if (happening.value == "voice") event["voice"] = true;
  } else if (happening.type == pack) {
    event["state"] = happening.value;
  } else if (happening.type == analytics || !happening.value.empty()) {
    // Only objects and arrays are embedded as JSON: {"a":1} becomes an object, while 12 stays the
    // string "12".
    const Json parsed = parse_ordered_json(happening.value, false);
    event["value"] = parsed.is_structured() ? parsed : Json(happening.value);
  }
  return event;
}

/// The line up to a `#` that stands outside quotes.
std::string_view without_comment(std::string_view line) {
  bool quoted = false;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] == '#' && !quoted) return line.substr(0, at);
    if (line[at] == '"') quoted = !quoted;
    // Steps over the escaped character, so in "a\"#b" # c the inner quote does not close the
    // string and only the second # starts the comment.
    if (line[at] == '\\') ++at;
  }
  return line;
}

}  // namespace

bool run_script(Driver& game, std::istream& commands, std::ostream& answers) {
  game.strict_reach = false;
  bool all_ok = true;
  // Counts happenings already dealt with, so those from before the first command are not reported.
  std::size_t told = game.happenings().size();
  for (std::string line; std::getline(commands, line);) {
    Words words(without_comment(line));
    if (words.empty()) continue;

    // The JSON type keeps insertion order, so these keys lead each answer and later assignments
    // fill them in place.
    Json answer{{"ok", true}, {"frame", 0}, {"room", nullptr}};
    try {
      run_command(game, words, answer);
    } catch (const std::exception& failure) {
      answer["ok"] = all_ok = false;
      answer["error"] = failure.what();
    }
    answer["frame"] = game.frame();
    if (game.running()) answer["room"] = game.room();
    if (game.has_quit()) answer["quit"] = true;
    Json& events = answer["events"] = Json::array();
    for (; told < game.happenings().size(); ++told) {
      const Recorded& happening = game.happenings()[told];
      if (happening.type != Happening::Type::log) events.push_back(describe(happening));
    }
    // Invalid UTF-8 is replaced, where dump would otherwise throw, and endl flushes so that a
    // waiting reader gets the answer at once.
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  return all_ok;
}

}  // namespace wf
