/*
 * Turns recipe text into Recipe values, one line at a time. A heading opens a recipe, and each
 * layer line after it joins the latest one. The readers take their settings out of a Settings
 * object, so whatever remains at the end of a line is unknown and gets refused. Complaints travel
 * as std::invalid_argument until parse_recipes adds the file and line.
 */
#include "bake/sound/effects/recipe.hpp"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

#include "bake/pipeline/error.hpp"
#include "bake/sound/effects/settings.hpp"

namespace wf::bake::sound {
namespace {

constexpr Range moment{0, 60}, duration{0.002, 60}, decibels{-60, 24}, semitones{-48, 48}, share{0, 1};

constexpr std::pair<std::string_view, Wave> waves[] = {
    {"sine", Wave::sine}, {"triangle", Wave::triangle}, {"square", Wave::square}, {"saw", Wave::saw},
    {"bell", Wave::bell}, {"motor", Wave::motor},       {"noise", Wave::noise}};
constexpr std::pair<std::string_view, Envelope> envelopes[] = {
    {"flat", Envelope::flat}, {"soft", Envelope::soft}, {"pluck", Envelope::pluck}, {"swell", Envelope::swell}};

// An unknown name gives nullopt rather than an error, because a word that is no wave may still
// name an instrument.
template <typename Value, std::size_t size>
std::optional<Value> look_up(const std::pair<std::string_view, Value> (&table)[size], std::string_view name) {
  for (const auto& [known, value] : table) {
    if (known == name) return value;
  }
  return std::nullopt;
}

void require(bool holds, const std::string& complaint) {
  if (!holds) throw std::invalid_argument(complaint);
}

void read_wave(Layer& layer, Wave wave, Settings& settings) {
  layer.source = wave;
  // Noise returns before the pitch and fm settings are taken, so giving it one of them is refused
  // as a leftover.
  if (wave == Wave::noise) return;
  layer.pitch = settings.frequencies("pitch");
  require(static_cast<bool>(layer.pitch), "a tone needs a pitch");
  layer.fm = settings.number("fm", {0.01, 32}).value_or(0);
  layer.fm_depth = settings.curve("fm_depth", {0, 20});
}

void read_instrument(Layer& layer, const Instrument& instrument, Settings& settings) {
  constexpr double usual_step = 0.12, usual_hold = 0.4;
  layer.source = instrument;
  layer.notes = settings.notes("notes", settings.number("step", duration).value_or(usual_step));
  // An instrument without notes plays its own key once, for the layer's `len` or else 0.4 seconds.
  if (layer.notes.empty()) layer.notes = {{instrument.key, 0, layer.len.value_or(usual_hold)}};
  if (const auto hold = settings.number("hold", duration)) {
    // `hold` changes how long notes sound but not when they start. With a step of 0.12 and a hold
    // of 1, notes begin 0.12 seconds apart and ring over each other.
    for (Note& note : layer.notes) note.length = *hold;
  }
}

void read_source(Layer& layer, Settings& settings) {
  const std::vector<std::string>& words = settings.words();
  const std::string& kind = words[0];
  // Only plain words count here. Settings has already set the name=value pairs apart, so those may
  // stand anywhere on the line. The first word exists because read_line checks for it.
  require(words.size() == (kind == "use" ? 2 : 1), "a layer is one kind, or \"use\" and a name, and then name=value");
  if (kind == "use") {
    layer.source = Reuse{words[1]};
  } else if (kind == "midi") {
    read_instrument(layer, {static_cast<int>(settings.number("program", {0, 127}).value_or(0))}, settings);
  } else if (const auto wave = look_up(waves, kind)) {
    read_wave(layer, *wave, settings);
  } else {
    const auto instrument = instrument_named(kind);
    require(instrument.has_value(), fmt::format("\"{}\" is no kind of layer", kind));
    read_instrument(layer, *instrument, settings);
  }
}

void read_shaping(Layer& layer, Settings& settings) {
  // A missing `env` leaves the envelope empty, and the voice then picks one to suit the source.
  // Likewise, a curve that is not given stays empty, which later code tests to skip the step or
  // use a fallback.
  if (const auto name = settings.text("env")) {
    layer.envelope = look_up(envelopes, *name);
    require(layer.envelope.has_value(), "env is flat, soft, pluck or swell");
  }
  layer.volume = settings.curve("volume", share);
  layer.shift = settings.curve("shift", semitones);
  layer.vibrato = settings.frequencies("vibrato");
  layer.vibrato_depth = settings.curve("vibrato_depth", {0, 24});
  layer.rough = settings.number("rough", {0, 12}).value_or(0);
  layer.low = settings.frequencies("low");
  layer.high = settings.frequencies("high");
  layer.band = settings.frequencies("band");
  layer.q = settings.number("q", {0.2, 100});
  layer.formants = settings.vowels("vowel");
  layer.throat = settings.number("throat", {0.25, 4}).value_or(1);
  layer.tremolo = settings.frequencies("tremolo");
  layer.tremolo_depth = settings.curve("tremolo_depth", share);
}

void read_repeats(Layer& layer, Settings& settings) {
  // The conversion to int drops any fraction, so 2.7 repeats twice.
  layer.repeat = settings.number("repeat", {1, 1000}).value_or(1);
  layer.every = settings.curve("every", duration);
  layer.jitter = settings.number("jitter", share).value_or(0);
  layer.scatter = settings.number("scatter", {0, 24}).value_or(0);
  layer.rise = settings.number("rise", semitones).value_or(0);
  layer.fade = settings.number("fade", {-60, 60}).value_or(0);
  layer.seed = settings.number("seed", {0, 1e6}).value_or(0);
}

Layer read_layer(Settings& settings, const Recipe& recipe, int line) {
  Layer layer{.line = line};
  layer.at = settings.number("at", moment).value_or(0);
  // This is read before the source because read_instrument falls back on it for the length of a
  // lone note.
  layer.len = settings.number("len", duration);
  layer.gain = settings.number("gain", decibels).value_or(0);
  read_source(layer, settings);
  read_shaping(layer, settings);
  read_repeats(layer, settings);
  // Instruments and reused recipes bring a length of their own, but a wave would sound forever.
  // LayerPlayer relies on this check when it dereferences the length of a wave.
  require(layer.len || recipe.loop || !std::holds_alternative<Wave>(layer.source), "outside a loop this needs a len");
  // Inside a loop the gap can be worked out from the loop's length and the number of repeats;
  // elsewhere nothing could supply it.
  require(layer.repeat == 1 || layer.every || recipe.loop, "outside a loop, repeat needs every");
  return layer;
}

Recipe read_heading(Settings& settings, const std::filesystem::path& file, int line) {
  const std::vector<std::string>& words = settings.words();
  Recipe recipe{.file = file, .line = line, .names = {words.begin() + 1, words.end()}, .is_part = words[0] == "part"};
  require(!recipe.names.empty(), "a recipe needs a name");
  for (const std::string& name : recipe.names) {
    // Banning every dot also rules out ".." as a step in the path.
    require(!name.starts_with('/') && name.find('.') == std::string::npos,
            "a name is a path below the asset folder, without \".ogg\"");
  }
  recipe.loop = settings.number("loop", {0.1, 60});
  recipe.level = settings.number("level", {-60, 3}).value_or(0);
  recipe.room = settings.number("room", share).value_or(0);
  return recipe;
}

/// A comment starts at a '#' that begins a word; one inside a word is a sharp.
std::string without_comment(const std::string& line) { return line.substr(0, (' ' + line).find(" #")); }

// A blank line or a pure comment passes without effect, but a line that has settings and no plain
// word still fails at the end. The heading has to be stored before its layers are read, because
// its loop decides which settings a layer must have.
void read_line(std::vector<Recipe>& recipes, const std::string& text, const std::filesystem::path& file, int line) {
  Settings settings(text);
  if (!settings.words().empty()) {
    if (settings.words()[0] == "sound" || settings.words()[0] == "part") {
      recipes.push_back(read_heading(settings, file, line));
    } else {
      require(!recipes.empty(), "a layer must follow a \"sound\" or \"part\" line");
      recipes.back().layers.push_back(read_layer(settings, recipes.back(), line));
    }
  }
  // This has to follow the readers, since they empty the settings they know.
  settings.reject_leftovers();
}

}  // namespace

std::vector<Recipe> parse_recipes(std::string_view text, const std::filesystem::path& file) {
  std::vector<Recipe> recipes;
  std::istringstream stream{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(stream, line);) {
    try {
      // The number goes up before read_line runs, so the handler below reports the line that
      // failed, counting from 1.
      read_line(recipes, without_comment(line), file, ++number);
    } catch (const std::invalid_argument& fault) {
      throw SourceError(file, number, fault.what());
    }
  }
  return recipes;
}

}  // namespace wf::bake::sound
