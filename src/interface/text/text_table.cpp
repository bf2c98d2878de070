/*
 * Reads a table of texts by language and key once, when it is built, and serves lookups from
 * memory. loc_text is the usual way in, and supplies the language from the saves on each call.
 */
#include "interface/text/text_table.hpp"

#include <nlohmann/json.hpp>

#include "core/saves/saves.hpp"
#include "engine/world/world.hpp"
#include "platform/files/parse_json.hpp"

namespace wf {
namespace {

constexpr std::string_view table_file = "text/interface.json";
constexpr std::string_view default_language = "en";

}  // namespace

TextTable::TextTable(World& world) {
  try {
    // An absent file is parsed as empty text, and a JSON fault is noted instead of being thrown
    // on.
    parse_json(world.platform().assets.read(table_file).value_or("")).get_to(columns_);
  } catch (const nlohmann::json::exception& fault) {
    world.platform().journal.note(Happening::Type::missing, table_file, fault.what());
  }
}

std::string TextTable::lookup(std::string_view language, std::string_view key) const {
  // The fallback works key by key: a language with a column of its own still gets the English text
  // for a key that its column lacks.
  for (const std::string_view code : {language, default_language}) {
    const auto column = columns_.find(code);
    if (column == columns_.end()) continue;
    if (const auto text = column->second.find(key); text != column->second.end()) return text->second;
  }
  return std::string(key);
}

std::string loc_text(World& world, std::string_view key) {
  return world.state<TextTable>().lookup(world.state<Saves>().current_mod, key);
}

}  // namespace wf
