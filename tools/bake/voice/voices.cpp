#include "bake/voice/voices.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "bake/pipeline/files.hpp"
#include "bake/pipeline/json.hpp"
#include "bake/pipeline/parallel.hpp"
#include "bake/pipeline/value.hpp"
#include "bake/voice/speech.hpp"
#include "bake/voice/table.hpp"
#include "platform/files/temporary_folder.hpp"

namespace wf::bake {
namespace {

namespace fs = std::filesystem;
using namespace voice;

const Path language_table = "text/interface.json";
const Path variant_file = "voices/wheelford.variant";
const Path railway_list = "data/vehicles/trains.json";
const Path railway_stock = "art/trains_game/stock";
/// Festival takes a while to start, so English lines go to it in groups; other lines go one at a time.
constexpr std::size_t english_group = 24;

/// One thing to say: a language's words, however many files say them.
struct Utterance {
  std::string language;
  std::string words;
  std::string key;  ///< names what was said, and how, in the keep
};

struct Batch {
  Speaker speaker;
  std::vector<const Utterance*> utterances;
};

std::vector<std::string> languages_of(Job& job) {
  std::vector<std::string> languages;
  try {
    const auto table = parse_json(job.read(language_table));
    for (const auto& [language, texts] : table.items()) languages.push_back(language);
  } catch (const nlohmann::json::exception& error) {
    throw SourceError(language_table, 0, error.what());
  }
  return languages;
}

/// The number that the lines name a vehicle by, which the game reads from its name: the digits after its letter,
/// "16" for "g16_locomotive".
std::optional<std::string> number_of(const std::string& vehicle) {
  std::string number;
  for (std::size_t at = 1; at < vehicle.size() && vehicle[at] >= '0' && vehicle[at] <= '9'; ++at) number += vehicle[at];
  return number.empty() ? std::nullopt : std::optional(number);
}

std::map<std::string, std::string> name_in_every_language(const Value& name,
                                                          const std::vector<std::string>& languages) {
  std::map<std::string, std::string> words;
  for (const Value& word : name.members()) {
    if (std::ranges::find(languages, word.key) == languages.end()) word.fail(word.key + " is no language of the game");
    if (word.text().empty()) word.fail("the name has no words in " + word.key);
    words[word.key] = word.text();
  }
  for (const std::string& language : languages) {
    if (!words.contains(language)) name.fail("the name lacks " + language);
  }
  return words;
}

/// The spoken name that each railway vehicle's rig gives as `games.voice.name`, by the number that the lines name it
/// by. A vehicle that is spoken of with another's lines gives that one's number instead, which the game reads.
VehicleNames railway_names(Job& job, const std::vector<std::string>& languages) {
  VehicleNames names;
  if (!job.exists(railway_list)) return names;
  const Value list = read_json(job, railway_list);
  for (const Value& listed : list.list()) {
    const std::string& vehicle = listed.text();
    const Path rig = railway_stock / vehicle / "vehicle.rig.json";
    // A vehicle without its folder has no lines; the game reports what it lacks.
    if (!job.exists(rig)) continue;
    const Value read = read_json(job, rig);
    const Value* name = &read;
    for (const std::string_view key : {"vehicle", "games", "voice", "name"}) {
      name = name->is(Value::Type::object) ? name->find(key) : nullptr;
      if (!name) break;
    }
    if (!name) continue;
    const auto number = number_of(vehicle);
    if (!number)
      name->fail("the lines name a vehicle by the number after the letter of its name, which " + vehicle + " lacks");
    if (!names.try_emplace(*number, name_in_every_language(*name, languages)).second) {
      name->fail(fmt::format("a second vehicle named by the number {}", *number));
    }
  }
  return names;
}

std::vector<Batch> batches_of(const std::vector<Utterance>& utterances) {
  std::vector<Batch> batches;
  std::map<std::string, std::size_t> open_english;
  for (const Utterance& utterance : utterances) {
    const Speaker speaker = speaker_of(utterance.language).value();
    if (speaker.program == Speaker::Program::festival) {
      auto [open, is_new] = open_english.try_emplace(utterance.language, batches.size());
      if (is_new || batches[open->second].utterances.size() == english_group) {
        open->second = batches.size();
        batches.push_back({speaker, {}});
      }
      batches[open->second].utterances.push_back(&utterance);
    } else {
      batches.push_back({speaker, {&utterance}});
    }
  }
  return batches;
}

}  // namespace

bool is_voice_table(const Path& file) { return file == "voices/lines.json"; }

std::vector<voice::Line> voice::read_lines(Job& job) {
  const auto languages = languages_of(job);
  return read_table(job.read(job.source()), job.source(), languages, railway_names(job, languages));
}

void bake_voices(Job& job) {
  const auto lines = read_lines(job);
  const std::string variant = job.read(variant_file);
  std::string how = job.version() + variant;
  for (const Path& file : synthesiser_files()) {
    job.depend_on(file);
    how += fingerprint(job.content(), file);
  }

  // Each language's words are spoken once, however many files say them, and only when they are not kept already.
  std::map<std::pair<std::string, std::string>, Utterance> to_say;
  for (const Line& line : lines) {
    for (const auto& [language, words] : line.spoken) {
      if (!speaker_of(language)) continue;
      to_say.try_emplace({language, words},
                         Utterance{language, words, digest(fmt::format("{}{}\n{}", how, language, words))});
    }
  }
  // Without a keep of its own, the job speaks everything into a folder that goes when it is done.
  const std::optional<TemporaryFolder> scratch =
      job.keep().empty() ? std::optional<TemporaryFolder>(std::in_place) : std::nullopt;
  const Path keep = scratch ? scratch->path() : job.keep() / "spoken";
  const auto kept = [&keep](const Utterance& utterance) { return keep / (utterance.key + ".ogg"); };
  std::vector<Utterance> unsaid;
  for (const auto& [said, utterance] : to_say) {
    if (!fs::exists(kept(utterance))) unsaid.push_back(utterance);
  }

  const Booth booth(variant);
  const auto batches = batches_of(unsaid);
  parallel_for(batches.size(), [&](std::size_t index) {
    const Batch& batch = batches[index];
    std::vector<std::string> words;
    for (const Utterance* utterance : batch.utterances) words.push_back(utterance->words);
    try {
      const auto files = booth.speak(batch.speaker, words);
      // Kept at once, so that a bake that fails later has not spoken them in vain.
      for (std::size_t i = 0; i < files.size(); ++i) write_file(kept(*batch.utterances[i]), files[i]);
    } catch (const std::exception& fault) {
      throw SourceError(
          job.source(), 0,
          fmt::format("cannot say \"{}\" in {}: {}", words.front(), batch.utterances.front()->language, fault.what()));
    }
  });

  std::set<Path> used;
  for (const Line& line : lines) {
    for (const auto& [language, words] : line.spoken) {
      if (!speaker_of(language)) continue;
      const Path file = kept(to_say.at({language, words}));
      auto bytes = read_file(file);
      if (!bytes) throw SourceError(job.source(), 0, "lost what was said for " + line.name);
      job.write(Path(language) / "voice" / (line.name + ".ogg"), *std::move(bytes));
      used.insert(file.filename());
    }
  }
  // What the table no longer says goes.
  for (const Path& file : files_below(keep)) {
    if (!used.contains(file)) fs::remove(keep / file);
  }
}

}  // namespace wf::bake
