/*
 * Splits a recipe line into words and named settings, and parses each setting when a reader asks
 * for it. Every reader goes through text(), which removes the entry, so reject_leftovers can tell
 * what nobody took. Curves of numbers, pitches and vowels share parse_curve and differ only in how
 * one item is parsed. Bad input ends in std::invalid_argument.
 */
#include "bake/sound/effects/settings.hpp"

#include <fmt/format.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include "platform/number_text.hpp"

namespace wf::bake::sound {
namespace {

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  // The added separator keeps an empty last piece, so "1," gives "1" and "" and the missing item
  // is reported. Even empty text yields one piece, which is why callers can read the first without
  // checking.
  std::istringstream stream(text + separator);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

double parse_number(std::string_view text, Range range) {
  if (text.starts_with('+')) text.remove_prefix(1);
  const auto value = number_in<double>(text);
  if (!value || *value < range.least || *value > range.most) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a number from {} to {}", text, range.least, range.most));
  }
  return *value;
}

bool is_note(std::string_view text) { return text.size() >= 2 && text[0] >= 'A' && text[0] <= 'G'; }

/// "C4" is middle C, key 60; "F#5" and "Bb3" are black keys.
int parse_key(std::string_view text) {
  if (!is_note(text)) throw std::invalid_argument(fmt::format("\"{}\" is not a note such as C5, F#4 or Bb3", text));
  // The table starts at A because it is indexed by the letter's distance from 'A'. "F#5" gives 12
  // * 6 + 5 + 1 = 78.
  constexpr int semitones_above_c[] = {9, 11, 0, 2, 4, 5, 7};
  const int accidental = (text[1] == '#') - (text[1] == 'b');
  const int octave = parse_number(text.substr(accidental == 0 ? 1 : 2), {0, 8});
  return 12 * (octave + 1) + semitones_above_c[text[0] - 'A'] + accidental;
}

double parse_frequency(const std::string& text) {
  constexpr int concert_a = 69;
  // Key 69 is 440 hertz, and twelve keys double it: "A5" is key 81 and gives 880.
  return is_note(text) ? 440 * from_semitones(parse_key(text) - concert_a) : parse_number(text, {0.05, 16000});
}

std::array<double, 3> parse_vowel(const std::string& text) {
  if (text == "a") return {800, 1250, 2700};
  if (text == "e") return {520, 1900, 2600};
  if (text == "i") return {310, 2300, 3000};
  if (text == "o") return {500, 880, 2600};
  if (text == "u") return {330, 720, 2400};
  throw std::invalid_argument(fmt::format("\"{}\" is not one of the vowels a, e, i, o, u", text));
}

Curve parse_curve(const std::optional<std::string>& text, const std::function<double(const std::string&)>& parse) {
  Curve curve;
  if (!text) return curve;
  const std::vector<std::string> items = split(*text, ',');
  auto& points = curve.points;
  std::size_t anchor = 0;  // the last point whose place is settled
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::vector<std::string> halves = split(items[i], '@');
    const bool placed = halves.size() > 1;
    // A place may not lie before the last settled one, so points stay in order. Two may share a
    // place, which makes a jump.
    const double earliest = i == 0 ? 0 : points[anchor].place;
    points.push_back({placed ? parse_number(halves[1], {earliest, 1}) : i == 0 ? 0 : 1, parse(halves[0])});
    // The last item never waits: without a place of its own it settles at 1, and so closes any
    // open run.
    if (!placed && i + 1 < items.size()) continue;
    for (std::size_t k = anchor + 1; k < i; ++k) {
      points[k].place = std::lerp(earliest, points[i].place, static_cast<double>(k - anchor) / (i - anchor));
    }
    anchor = i;
  }
  return curve;
}

}  // namespace

Settings::Settings(const std::string& line) {
  std::istringstream stream(line);
  for (std::string word; stream >> word;) {
    // Only the first '=' divides a word, and any later one belongs to the value.
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) {
      words_.push_back(word);
    } else if (!values_.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
      throw std::invalid_argument(fmt::format("\"{}\" is set twice", word.substr(0, equals)));
    }
  }
}

std::optional<std::string> Settings::text(const std::string& name) {
  // Extracting rather than reading is what makes a second request for the same name come back
  // empty.
  auto entry = values_.extract(name);
  if (!entry) return std::nullopt;
  return std::move(entry.mapped());
}

std::optional<double> Settings::number(const std::string& name, Range range) {
  const auto value = text(name);
  if (!value) return std::nullopt;
  return parse_number(*value, range);
}

Curve Settings::curve(const std::string& name, Range range) {
  return parse_curve(text(name), [&](const std::string& item) { return parse_number(item, range); });
}

Curve Settings::frequencies(const std::string& name) { return {parse_curve(text(name), parse_frequency).points, true}; }

std::array<Curve, 3> Settings::vowels(const std::string& name) {
  // The text is taken once and parsed three times, as a second text() call would find nothing.
  const auto value = text(name);
  std::array<Curve, 3> formants;
  for (std::size_t i = 0; i < formants.size(); ++i) {
    formants[i] = parse_curve(value, [&](const std::string& item) { return parse_vowel(item)[i]; });
  }
  return formants;
}

// With a step of 0.12, "C5,E5+G5*2,-" puts C5 at 0 for 0.12 seconds, then E5 and G5 together at
// 0.12 for 0.24. The rest adds no note but still moves the time on, from 0.36 to 0.48.
std::vector<Note> Settings::notes(const std::string& name, double step) {
  std::vector<Note> notes;
  const auto value = text(name);
  if (!value) return notes;
  double time = 0;
  for (const std::string& item : split(*value, ',')) {
    const std::vector<std::string> halves = split(item, '*');
    const double length = step * (halves.size() > 1 ? parse_number(halves[1], {0.1, 100}) : 1);
    if (halves[0] != "-") {
      for (const std::string& key : split(halves[0], '+')) notes.push_back({parse_key(key), time, length});
    }
    time += length;
  }
  return notes;
}

void Settings::reject_leftovers() const {
  if (values_.empty()) return;
  throw std::invalid_argument(fmt::format("this line takes no setting \"{}\"", values_.begin()->first));
}

}  // namespace wf::bake::sound
