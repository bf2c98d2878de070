#include "bake/voice/speech.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>

#include "bake/pipeline/files.hpp"
#include "bake/pipeline/programs.hpp"
#include "bake/sound/ogg.hpp"

namespace wf::bake::voice {
namespace {

namespace fs = std::filesystem;
using sound::Samples;

constexpr int voice_rate = 22050;
constexpr double english_pace = 0.85;  // festival's own slow-down blurs the words; a time-stretch does not
constexpr int espeak_words_a_minute = 150;
constexpr const char* variant_name = "wheelford";
constexpr const char* english_voice_folder = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts";

double from_decibels(double decibels) { return std::pow(10.0, decibels / 20); }

/// Runs a program to its end and gives what it said; throws if it failed.
std::string run(std::vector<std::string> command, const Path& log) {
  const std::string program = command.front();
  const int status = run_program(std::move(command), log);
  std::string said = read_file(log).value_or("");
  if (status != 0) throw std::runtime_error(fmt::format("{} failed: {}", program, said));
  return said;
}

template <typename T>
T little_endian(std::string_view bytes, std::size_t at) {
  T value{};
  if (at + sizeof(T) <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof(T));
  return value;
}

struct Recording {
  int rate = 0;
  Samples samples;
};

/// A RIFF wave file of 16-bit or floating-point samples, mixed down to one channel.
Recording read_wave(const Path& file) {
  const auto bytes = read_file(file);
  if (!bytes || bytes->compare(0, 4, "RIFF") != 0 || bytes->compare(8, 4, "WAVE") != 0) {
    throw std::runtime_error("the synthesiser made no sound");
  }
  std::string_view rest(*bytes);
  int channels = 0, bits = 0, format = 0;
  Recording recording;
  for (std::size_t at = 12; at + 8 <= rest.size();) {
    const std::string_view id = rest.substr(at, 4);
    const std::size_t size = std::min<std::size_t>(little_endian<std::uint32_t>(rest, at + 4), rest.size() - at - 8);
    const std::size_t body = at + 8;
    if (id == "fmt ") {
      format = little_endian<std::uint16_t>(rest, body);
      channels = little_endian<std::uint16_t>(rest, body + 2);
      recording.rate = static_cast<int>(little_endian<std::uint32_t>(rest, body + 4));
      bits = little_endian<std::uint16_t>(rest, body + 14);
    } else if (id == "data") {
      const bool floats = bits == 32 && (format == 3 || format == 0xFFFE);
      if (channels < 1 || !(floats || (bits == 16 && format == 1))) throw std::runtime_error("an unknown wave format");
      const std::size_t width = bits / 8, frames = size / (width * channels);
      recording.samples.resize(frames);
      for (std::size_t frame = 0; frame < frames; ++frame) {
        float sum = 0;
        for (int channel = 0; channel < channels; ++channel) {
          const std::size_t place = body + (frame * channels + channel) * width;
          sum += floats ? little_endian<float>(rest, place) : little_endian<std::int16_t>(rest, place) / 32768.0F;
        }
        recording.samples[frame] = sum / static_cast<float>(channels);
      }
    }
    at = body + size + (size & 1);
  }
  if (recording.samples.empty()) throw std::runtime_error("the synthesiser made no sound");
  return recording;
}

std::size_t samples_in(double seconds) { return static_cast<std::size_t>(std::lround(seconds * voice_rate)); }

double root_mean_square(const Samples& samples) {
  double sum = 0;
  for (const float sample : samples) sum += double(sample) * sample;
  return std::sqrt(sum / std::max<std::size_t>(1, samples.size()));
}

float peak_of(const Samples& samples) {
  float highest = 0;
  for (const float sample : samples) highest = std::max(highest, std::abs(sample));
  return highest;
}

/// Keeps the speech alone: what the synthesiser leaves before and after it falls below this.
void trim_silence(Samples& samples) {
  const float threshold = static_cast<float>(from_decibels(-50));
  const auto loud = [threshold](float sample) { return std::abs(sample) > threshold; };
  const auto first = std::ranges::find_if(samples, loud);
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
  if (first >= last) throw std::runtime_error("the synthesiser said nothing");
  samples = Samples(first, last);
}

/// Removes what lies below hearing, which would only move the level.
void block_direct_current(Samples& samples) {
  constexpr float pole = 0.995F;
  float previous_in = 0, previous_out = 0;
  for (float& sample : samples) {
    const float out = sample - previous_in + pole * previous_out;
    previous_in = sample;
    sample = previous_out = out;
  }
}

/// Turns down the few peaks that stand above `ceiling`, smoothly: the gain is the least that the nearby samples
/// need, averaged over a few milliseconds, so that it never rises over a peak.
void limit(Samples& samples, double ceiling) {
  if (peak_of(samples) <= ceiling) return;
  const std::size_t reach = samples_in(0.004), span = 2 * reach + 1;
  const std::size_t count = samples.size();
  const auto needed = [&](std::size_t i) {
    return i < count ? std::min(1.0F, static_cast<float>(ceiling / std::max(1e-9F, std::abs(samples[i])))) : 1.0F;
  };
  // The least need within `2 * reach` of each sample, by a window that keeps its candidates in rising order.
  std::vector<float> least(count);
  std::deque<std::pair<std::size_t, float>> window;
  for (std::size_t i = 0; i < count + 2 * reach; ++i) {
    const float need = needed(i);
    while (!window.empty() && window.back().second >= need) window.pop_back();
    window.emplace_back(i, need);
    if (i < 2 * reach) continue;
    const std::size_t centre = i - 2 * reach;
    while (window.front().first + 4 * reach < i) window.pop_front();
    if (centre < count) least[centre] = window.front().second;
  }
  double sum = 0;
  std::size_t in_window = 0;
  for (std::size_t i = 0; i < count + reach; ++i) {
    if (i < count) sum += least[i], ++in_window;
    if (i >= span) sum -= least[i - span], --in_window;
    if (i >= reach) samples[i - reach] *= static_cast<float>(sum / static_cast<double>(in_window));
  }
}

void fade_edges(Samples& samples) {
  const std::size_t length = std::min(samples_in(0.01), samples.size() / 2);
  for (std::size_t i = 0; i < length; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(length);
    samples[i] *= share;
    samples[samples.size() - 1 - i] *= share;
  }
}

/// The finished file: the speech with silence around it, at the common loudness, its peaks held down.
std::string finish(Samples speech) {
  block_direct_current(speech);
  trim_silence(speech);
  fade_edges(speech);
  Samples clip(samples_in(silence_before), 0.0F);
  clip.insert(clip.end(), speech.begin(), speech.end());
  clip.resize(clip.size() + samples_in(silence_after), 0.0F);
  // The loudness is that of the whole file, as a player or a meter takes it. Holding the peaks down takes a little
  // loudness away, so the two are done by turns until the loudness stays.
  double ceiling = from_decibels(voice_ceiling - 1);
  const auto level = [&clip, &ceiling] {
    for (int round = 0; round < 3; ++round) {
      const auto gain = static_cast<float>(from_decibels(voice_loudness) / root_mean_square(clip));
      for (float& sample : clip) sample *= gain;
      limit(clip, ceiling);
    }
  };
  // Encoding moves the peaks, so they are measured on what a player will decode, with a little room to spare.
  const double highest_allowed = from_decibels(voice_ceiling - 0.2);
  level();
  for (int attempt = 0;; ++attempt) {
    std::string bytes = sound::encode_speech(clip, voice_rate);
    const auto decoded = sound::decode_ogg(bytes);
    const float highest = decoded.channels.empty() ? 1 : peak_of(decoded.channels.front());
    if (highest < highest_allowed) return bytes;
    if (attempt == 8) throw std::runtime_error("the voice keeps peaking too high");
    // The encoder overshoots on a sharp sound. The peaks are first held lower before it, at the same loudness; a
    // sound that still overshoots is turned down whole.
    const double lower = 0.97 * highest_allowed / highest;
    if (attempt < 3) {
      ceiling *= lower;
      level();
    } else {
      for (float& sample : clip) sample *= static_cast<float>(lower);
    }
  }
}

std::string scheme_string(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

/// Festival starts slowly, so it speaks all the lines in one run.
std::vector<Samples> festival_speaks(const std::vector<std::string>& lines, const Path& scratch) {
  std::string script = "(voice_cmu_us_slt_arctic_hts)\n";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    script += fmt::format("(utt.save.wave (utt.synth (Utterance Text {})) {} 'riff)\n", scheme_string(lines[i]),
                          scheme_string(scratch / fmt::format("{}.wav", i)));
  }
  write_file(scratch / "lines.scm", script);
  run({"festival", "-b", scratch / "lines.scm"}, scratch / "festival.log");
  std::vector<Samples> spoken;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Path said = scratch / fmt::format("{}.wav", i), paced = scratch / fmt::format("{}-paced.wav", i);
    run({"sox", "-R", "-D", said, "-e", "floating-point", "-b", "32", paced, "tempo", "-s",
         fmt::format("{}", english_pace), "rate", "-v", std::to_string(voice_rate)},
        scratch / "sox.log");
    spoken.push_back(read_wave(paced).samples);
  }
  return spoken;
}

Samples espeak_speaks(const std::string& line, const std::string& voice, const Path& data, const Path& scratch) {
  write_file(scratch / "line.txt", line);
  run({"espeak-ng", "--path=" + data.string(), "-v", voice + "+" + variant_name, "-s",
       std::to_string(espeak_words_a_minute), "-w", scratch / "line.wav", "-f", scratch / "line.txt"},
      scratch / "espeak.log");
  Recording recording = read_wave(scratch / "line.wav");
  if (recording.rate != voice_rate) throw std::runtime_error("espeak-ng speaks at an unexpected rate");
  return std::move(recording.samples);
}

/// Where espeak-ng keeps its voices, as it says itself: the folder differs from one processor to another.
const Path& espeak_data() {
  static const Path folder = [] {
    const TemporaryFolder scratch;
    const std::string said = run({"espeak-ng", "--version"}, scratch.path() / "version");
    const auto at = said.find("Data at: ");
    if (at == std::string::npos) throw std::runtime_error("espeak-ng does not say where its data is");
    const auto end = said.find_first_of("\r\n", at);
    return Path(said.substr(at + 9, end == std::string::npos ? std::string::npos : end - at - 9));
  }();
  return folder;
}

}  // namespace

std::optional<Speaker> speaker_of(const std::string& language) {
  using enum Speaker::Program;
  // Chinese in characters, read as Mandarin; plain "cmn" reads tone numbers out in English. "fr-fr" drops the
  // variant, and plain "fr" keeps it.
  static const std::map<std::string, Speaker, std::less<>> speakers{
      {"en", {festival, "cmu_us_slt_arctic_hts"}}, {"zh", {espeak, "cmn-latn-pinyin"}}, {"fr", {espeak, "fr"}}};
  if (language == "th") return std::nullopt;
  if (const auto found = speakers.find(language); found != speakers.end()) return found->second;
  return Speaker{espeak, language};
}

std::vector<Path> synthesiser_files() {
  return {espeak_data() / "phondata", espeak_data() / "phontab",
          "/usr/bin/espeak-ng",       Path(english_voice_folder) / "festvox/cmu_us_slt_arctic_hts.scm",
          "/usr/bin/festival",        "/usr/bin/sox"};
}

Booth::Booth(const std::string& variant) {
  // The variant has to lie among the synthesiser's own, so the booth is its data with the variant beside them.
  const Path data = folder_.path() / "espeak";
  const Path variants = data / "voices" / "!v";
  fs::create_directories(variants);
  for (const auto& entry : fs::directory_iterator(espeak_data())) {
    if (entry.path().filename() != "voices") fs::create_symlink(entry.path(), data / entry.path().filename());
  }
  for (const auto& entry : fs::directory_iterator(espeak_data() / "voices")) {
    if (entry.path().filename() != "!v") fs::create_symlink(entry.path(), data / "voices" / entry.path().filename());
  }
  write_file(variants / variant_name, variant);
}

std::vector<std::string> Booth::speak(const Speaker& speaker, const std::vector<std::string>& lines) const {
  const TemporaryFolder scratch;
  std::vector<Samples> spoken;
  if (speaker.program == Speaker::Program::festival) {
    spoken = festival_speaks(lines, scratch.path());
  } else {
    for (const std::string& line : lines) {
      spoken.push_back(espeak_speaks(line, speaker.voice, folder_.path() / "espeak", scratch.path()));
    }
  }
  std::vector<std::string> files;
  files.reserve(spoken.size());
  for (Samples& speech : spoken) files.push_back(finish(std::move(speech)));
  return files;
}

}  // namespace wf::bake::voice
