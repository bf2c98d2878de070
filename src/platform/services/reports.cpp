/*
 * Turns each event, error or crash line into one JSON object on a line of its own and appends it
 * to the log of its kind. Events and errors are noted in the journal first, so they show there
 * even when the log cannot be written.
 */
#include "platform/services/reports.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace wf {
namespace {

std::string in_quotes(std::string_view text) {
  // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Needs at least one parameter, which send_event checks. "a", "b", "c" become {"a":{"b":"c"}}, and
// "a" alone becomes {"a":""}.
std::string nest(std::span<const std::string> parameters) {
  const auto rest = parameters.subspan(1);
  const std::string value = rest.size() > 1 ? nest(rest) : in_quotes(rest.empty() ? "" : rest.front());
  return fmt::format("{{{}:{}}}", in_quotes(parameters.front()), value);
}

}  // namespace

void Reports::send_event(std::string_view name, std::span<const std::string> parameters) {
  const std::string value = parameters.empty() ? "" : nest(parameters);
  ground_.journal.note(Happening::Type::analytics, name, value);
  append("analytics", fmt::format(R"("name":{}{}{})", in_quotes(name), value.empty() ? "" : R"(,"value":)", value));
}

void Reports::send_error(std::string_view name) {
  ground_.journal.note(Happening::Type::analytics, name);
  append("errors", fmt::format(R"("name":{})", in_quotes(name)));
}

void Reports::log_for_crash(std::string_view line) { append("crash", fmt::format(R"("line":{})", in_quotes(line))); }

// A log that cannot be written is no reason to trouble a child, so failures pass in silence.
void Reports::append(std::string_view log, std::string_view fields) {
  namespace fs = std::filesystem;
  const auto time = std::chrono::system_clock::to_time_t(ground_.device.now());
  const std::string line = fmt::format("{{\"time\":{},{}}}\n", time, fields);
  const std::string file = fmt::format("logs/{}.jsonl", log);
  const fs::path& root = ground_.saves.root();

  std::error_code error;
  const auto size = fs::file_size(root / file, error);
  if (!error && size + line.size() > largest_file) {
    fs::rename(root / file, root / fmt::format("logs/{}.earlier.jsonl", log), error);
    // The line is dropped here, as appending it would let the full file grow on.
    if (error) return;
  }
  static_cast<void>(ground_.saves.append(file, line));
}

}  // namespace wf
