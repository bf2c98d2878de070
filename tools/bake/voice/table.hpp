#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/pipeline/job.hpp"

/// The table of spoken lines: what each voice file says in each language.
namespace wf::bake::voice {

/// One voice file's words in every language of the game, by language code.
struct Line {
  std::string name;  ///< "help/ph_continue_1", below each language's voice folder
  std::map<std::string, std::string> words;
  std::map<std::string, std::string> spoken;  ///< the words as the synthesiser is to be given them
};

/// Each vehicle that the lines speak of, by its number, with its name in every language in the form in which they
/// speak of it: "16" {"en": "steam train", "de": "die Dampflok", ...}.
using VehicleNames = std::map<std::string, std::map<std::string, std::string>>;

/// Reads the table. `languages` are the codes that every entry must have, no more and no fewer. Throws SourceError.
///
/// The table has three parts. "lines" gives the words of each file; a name that holds "{vehicle}" stands for one file
/// for each of `vehicles`, named by its number, and its words say "{vehicle}" where the vehicle is named. "same" gives
/// files that say what another file says. "say" gives, by language, words that the synthesiser misreads and a spelling
/// that it reads right, such as a character with two readings in its pinyin: "地铁": "di4铁".
std::vector<Line> read_table(const std::string& text, const Path& file, const std::vector<std::string>& languages,
                             const VehicleNames& vehicles);

/// The words of a line as a list of its words, where the language writes spaces between them; empty elsewhere.
std::vector<std::string> words_of(const std::string& language, const std::string& words);

}  // namespace wf::bake::voice
