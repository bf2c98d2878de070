/*
 * Turns the JSON table of spoken lines into a list of files sorted by name, and reports the faults
 * it finds as a SourceError, with a line where it can tell one. A Reader serves one call: it
 * gathers the spellings first, then files "lines" and after them "same" into one map, where a
 * vehicle line has become one entry for each vehicle. Each entry has its name and length checked
 * on the way in. Respelling for the synthesiser comes last, so length is judged on the words as
 * written.
 */
#include "bake/voice/table.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "bake/pipeline/json.hpp"

namespace wf::bake::voice {
namespace {

using nlohmann::json;

constexpr std::string_view vehicle_mark = "{vehicle}";
constexpr std::size_t most_words = 6;
/// The languages whose words stand apart, so that they can be counted.
const std::set<std::string, std::less<>> spaced_languages{"en", "de", "es", "fr", "it", "pt", "nl",
                                                          "ro", "ru", "uk", "pl", "tr", "id"};

class Reader {
 public:
  // Keeps references only, so the text, the path and both lists must outlive it; read_table uses
  // it up within one call.
  Reader(const std::string& text, const Path& file, const std::vector<std::string>& languages,
         const VehicleNames& vehicles)
      : text_(text), file_(file), languages_(languages), vehicles_(vehicles) {}

  std::vector<Line> read() {
    json table;
    try {
      table = parse_json(text_);
    } catch (const json::parse_error& error) {
      throw SourceError(file_, line_at(error.byte), "not JSON: " + std::string(error.what()));
    }
    if (!table.is_object()) fail("", "the table is an object of \"lines\", \"same\" and \"say\"");
    for (const auto& [key, value] : table.items()) {
      if (key != "lines" && key != "same" && key != "say") fail(key, "is not a part of the table");
    }
    const json lines = table.value("lines", json::object());
    const json same = table.value("same", json::object());
    const json say = table.value("say", json::object());
    for (const auto& [language, spellings] : say.items()) {
      if (std::ranges::find(languages_, language) == languages_.end()) fail(language, "is no language of the game");
      for (const auto& [written, said] : spellings.items()) {
        // An empty key would be found at every place in spoken(), so it is refused here.
        if (written.empty() || !said.is_string()) fail(written, "needs the spelling that the synthesiser reads");
        spellings_[language].emplace_back(written, said.get<std::string>());
      }
      // The longest first, so that a longer word is not spoiled by a shorter one inside it.
      std::ranges::sort(spellings_[language], std::greater{}, [](const auto& pair) { return pair.first.size(); });
    }
    for (const auto& [name, words] : lines.items()) add_lines(name, words);
    // After the lines, because add_same looks among the entries already filed. Keys come in sorted
    // order, so an entry may also name another of "same" that sorts before it.
    for (const auto& [name, like] : same.items()) add_same(name, like);
    std::vector<Line> table_lines;
    for (auto& [name, words] : lines_) table_lines.push_back({name, words, spoken(words)});
    return table_lines;
  }

 private:
  std::map<std::string, std::string> spoken(std::map<std::string, std::string> words) const {
    for (auto& [language, text] : words) {
      const auto found = spellings_.find(language);
      if (found == spellings_.end()) continue;
      for (const auto& [written, said] : found->second) {
        // The search goes on behind what was put in, so a spelling that holds its own written form
        // is not replaced without end. "地铁" and "di4铁" both have 6 bytes: after a find at 0 it
        // goes on at 6.
        for (auto at = text.find(written); at != std::string::npos; at = text.find(written, at + said.size())) {
          text.replace(at, written.size(), said);
        }
      }
    }
    return words;
  }

  [[noreturn]] void fail(const std::string& key, const std::string& reason) const {
    throw SourceError(file_, key.empty() ? 0 : line_of(key),
                      key.empty() ? reason : fmt::format("\"{}\" {}", key, reason));
  }

  int line_at(std::size_t byte) const {
    return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + std::min(byte, text_.size()), '\n'));
  }
  int line_of(const std::string& key) const {
    const auto at = text_.find(json(key).dump() + ":");
    return at == std::string::npos ? 0 : line_at(at);
  }

  std::map<std::string, std::string> words_in_every_language(const std::string& key, const json& entry) const {
    if (!entry.is_object()) fail(key, "needs its words by language");
    std::map<std::string, std::string> words;
    for (const auto& [language, value] : entry.items()) {
      if (std::ranges::find(languages_, language) == languages_.end())
        fail(key, "has the unknown language " + language);
      if (!value.is_string() || value.get<std::string>().empty()) fail(key, "has no words in " + language);
      words[language] = value.get<std::string>();
    }
    for (const std::string& language : languages_) {
      if (!words.contains(language)) fail(key, "lacks " + language);
    }
    return words;
  }

  void add_lines(const std::string& name, const json& entry) {
    const auto words = words_in_every_language(name, entry);
    const auto mark = name.find(vehicle_mark);
    if (mark == std::string::npos) {
      for (const auto& [language, said] : words) {
        if (said.find(vehicle_mark) != std::string::npos) fail(name, "names no vehicle in its file name");
      }
      add(name, name, words);
      return;
    }
    if (vehicles_.empty()) fail(name, "speaks of vehicles, but none has a spoken name");
    for (const auto& [number, vehicle] : vehicles_) {
      auto said = words;
      for (auto& [language, text] : said) {
        for (auto at = text.find(vehicle_mark); at != std::string::npos; at = text.find(vehicle_mark, at)) {
          text.replace(at, vehicle_mark.size(), vehicle.at(language));
        }
      }
      std::string file = name;
      // Filed under the name with the number, but with the table's own name as the key for faults,
      // since line_of can find only that: "help/{vehicle}_go" and "16" give "help/16_go".
      add(name, file.replace(mark, vehicle_mark.size(), number), said);
    }
  }

  void add_same(const std::string& name, const json& like) {
    if (!like.is_string()) fail(name, "names the file whose words it says");
    const auto found = lines_.find(like.get<std::string>());
    if (found == lines_.end()) fail(name, "is like " + like.get<std::string>() + ", which the lines do not have");
    auto words = found->second;
    add(name, name, words);
  }

  void add(const std::string& key, const std::string& name, const std::map<std::string, std::string>& words) {
    // The name becomes a path below each language's voice folder, which a leading slash or ".."
    // could lead out of.
    if (name.empty() || name.starts_with('/') || name.find("..") != std::string::npos || name.ends_with('/')) {
      fail(key, "is no file name");
    }
    for (const auto& [language, said] : words) {
      // Vehicle names are in place by now and count in full: "Hier kommt {vehicle}!" with "die
      // Dampflok" has 4 words. A language that is not in spaced_languages gives an empty list and
      // so has no limit.
      if (words_of(language, said).size() > most_words) {
        fail(key, fmt::format("is too long in {}: \"{}\" has more than {} words", language, said, most_words));
      }
    }
    // One map takes plain lines, vehicle lines and "same" entries, so a name that two of them give
    // is caught here.
    if (!lines_.emplace(name, words).second) fail(key, "gives " + name + " a second time");
  }

  const std::string& text_;
  const Path& file_;
  const std::vector<std::string>& languages_;
  const VehicleNames& vehicles_;
  std::map<std::string, std::map<std::string, std::string>> lines_;
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> spellings_;
};

/// Whether a word holds anything but punctuation: French writes "!" apart.
bool is_word(const std::string& word) {
  // In UTF-8 a letter such as "é" is made of bytes from 0x80 up. They are tested first, so that
  // isalnum is never handed a negative char, for which it is undefined.
  return std::ranges::any_of(word, [](char c) { return static_cast<unsigned char>(c) >= 0x80 || std::isalnum(c); });
}

}  // namespace

std::vector<Line> read_table(const std::string& text, const Path& file, const std::vector<std::string>& languages,
                             const VehicleNames& vehicles) {
  return Reader(text, file, languages, vehicles).read();
}

std::vector<std::string> words_of(const std::string& language, const std::string& words) {
  std::vector<std::string> found;
  if (!spaced_languages.contains(language)) return found;
  std::istringstream stream(words);
  for (std::string word; stream >> word;) {
    // "Attention !" splits into "Attention" and "!", and only the first is kept.
    if (is_word(word)) found.push_back(word);
  }
  return found;
}

}  // namespace wf::bake::voice
