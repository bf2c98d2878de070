/*
 * Plays General MIDI sounds with FluidSynth, either single notes, dry and in mono, or a whole MIDI
 * file in a stereo hall. Both ways build a new synthesiser and move it forward by rendering up to
 * a given sample. Whatever is struck or released between two renderings takes effect at exactly
 * that sample. The ring-out comes last and takes the sound out of the synthesiser.
 */
#include "bake/sound/orchestra.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include "platform/owned.hpp"

namespace wf::bake::sound {
namespace {

constexpr double ring_out_seconds = 3;

enum class Acoustics { dry, hall };

/// A fresh synthesiser for each sound, so that none depends on what was played before it.
class Synth {
 public:
  explicit Synth(Acoustics acoustics) {
    // The library's first start is not safe against a second one beside it.
    static std::once_flag started;
    std::call_once(started, [] {
      fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
      const Settings settings(new_fluid_settings());
      delete_fluid_synth(new_fluid_synth(settings.get()));
    });
    // The settings have to be in place before the synthesiser is made from them, as it reads the
    // sample rate and the sample loading when it is created.
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", sample_rate);
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings_.get(), "synth.reverb.active", acoustics == Acoustics::hall);
    fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.5);
    fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings_.get(), "synth.reverb.level", 0.7);
    synth_.reset(new_fluid_synth(settings_.get()));
    // Presets are chosen one by one afterwards: only the samples of a chosen preset are unpacked.
    if (fluid_synth_sfload(get(), WHEELFORD_SOUNDFONT, 0) == FLUID_FAILED) {
      throw std::runtime_error("cannot load the soundfont " WHEELFORD_SOUNDFONT);
    }
  }

  fluid_synth_t* get() const { return synth_.get(); }
  std::size_t position() const { return channels_[0].size(); }

  // The length rendered so far is the clock. At position 1000, an end of 1500 renders 500 samples,
  // written from index 1000 on. An end already reached renders nothing, so events at the same time
  // fall on the same sample.
  void play_until(std::size_t end) {
    const std::size_t start = position();
    if (end <= start) return;
    for (Samples& channel : channels_) channel.resize(end);
    fluid_synth_write_float(get(), end - start, channels_[0].data(), start, 1, channels_[1].data(), start, 1);
  }

  // Call this last: it moves the channels out, and `position` reads from them.
  Channels ring_out() {
    play_until(position() + sample_count(ring_out_seconds));
    return std::move(channels_);
  }

 private:
  using Settings = Owned<fluid_settings_t, delete_fluid_settings>;

  // Declared before the synthesiser and so destroyed after it, since FluidSynth needs the settings
  // to outlive what was made from them.
  Settings settings_{new_fluid_settings()};
  Owned<fluid_synth_t, delete_fluid_synth> synth_;
  Channels channels_{2};
};

// On the drum channel the key chooses the drum, not the pitch, so the program stays 0.
constexpr Instrument drum(int key) { return {0, key, true}; }

// The first number is the program, the second the key played when no notes are given. Where the
// second is left out it is 60. The search below goes by the exact name.
constexpr std::pair<std::string_view, Instrument> instruments[] = {
    {"piano", {0}},           {"celesta", {8, 84}},    {"glockenspiel", {9, 84}}, {"music_box", {10, 84}},
    {"vibraphone", {11, 72}}, {"marimba", {12, 72}},   {"xylophone", {13, 84}},   {"church_bell", {14, 72}},
    {"accordion", {21}},      {"harmonica", {22, 72}}, {"guitar", {24}},          {"bass", {32, 40}},
    {"pizzicato", {45}},      {"harp", {46, 72}},      {"timpani", {47, 48}},     {"strings", {48}},
    {"choir", {52}},          {"trumpet", {56}},       {"trombone", {57, 48}},    {"tuba", {58, 41}},
    {"muted_trumpet", {59}},  {"horn", {60}},          {"bassoon", {70, 48}},     {"clarinet", {71}},
    {"flute", {73, 72}},      {"pan_flute", {75, 72}}, {"bottle", {76}},          {"whistle", {78, 84}},
    {"ocarina", {79, 72}},    {"banjo", {105}},        {"kalimba", {108, 72}},    {"tinkle", {112, 84}},
    {"steel_drum", {114}},    {"woodblock", {115}},    {"taiko", {116}},          {"seashore", {122}},
    {"birds", {123}},         {"telephone", {124}},    {"helicopter", {125}},     {"applause", {126}},
    {"kick", drum(36)},       {"stick", drum(37)},     {"snare", drum(38)},       {"clap", drum(39)},
    {"hihat", drum(42)},      {"tom", drum(45)},       {"cymbal", drum(49)},      {"tambourine", drum(54)},
    {"cowbell", drum(56)},    {"bongo", drum(60)},     {"conga", drum(63)},       {"ratchet", drum(74)},
    {"claves", drum(75)},     {"ting", drum(81)},      {"shaker", drum(82)},      {"sleigh_bells", drum(83)},
    {"bell_tree", drum(84)},  {"castanets", drum(85)},
};

}  // namespace

std::optional<Instrument> instrument_named(std::string_view name) {
  for (const auto& [known, instrument] : instruments) {
    if (known == name) return instrument;
  }
  return std::nullopt;
}

Samples play_notes(const Instrument& instrument, const std::vector<Note>& notes) {
  // Channels count from 0 here, so this is MIDI's channel 10, the one for percussion.
  constexpr int drum_channel = 9;
  constexpr int velocity = 96;
  struct Key {
    int number;
    bool down;
  };
  // Releases go in first, so that a key struck again as it is let go sounds again.
  std::multimap<std::size_t, Key> events;
  // A multimap sorts by time and keeps equal times in the order they were put in. With key 60
  // sounding from 0 to 0.5 s and again from 0.5 s, the release at 0.5 s comes before the new
  // strike.
  for (const Note& note : notes) events.emplace(sample_count(note.start + note.length), Key{note.key, false});
  for (const Note& note : notes) events.emplace(sample_count(note.start), Key{note.key, true});

  Synth synth(Acoustics::dry);
  const int channel = instrument.drum ? drum_channel : 0;
  fluid_synth_program_change(synth.get(), channel, instrument.program);
  for (const auto& [time, key] : events) {
    synth.play_until(time);
    // In MIDI, striking a key with velocity 0 lets it go.
    fluid_synth_noteon(synth.get(), channel, key.number, key.down ? velocity : 0);
  }
  Channels played = synth.ring_out();
  mix_into(played[0], played[1], 0, 1);
  trim_tail(played[0]);
  return std::move(played[0]);
}

Performance play_midi(std::string_view midi, double bar_beats) {
  constexpr std::size_t step = 64;
  Synth synth(Acoustics::hall);
  // Declared after the synthesiser, so that it is deleted first: the player is attached to it.
  const Owned<fluid_player_t, delete_fluid_player> player(new_fluid_player(synth.get()));
  fluid_player_add_mem(player.get(), midi.data(), midi.size());
  fluid_player_play(player.get());
  do {
    // The player has no clock of its own here and moves on as the synthesiser renders. FluidSynth
    // works in blocks of 64 samples, so the end is noticed within about one block. The first step
    // comes before the test, as nothing has been played until then.
    synth.play_until(synth.position() + step);
  } while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING &&
           fluid_player_get_current_tick(player.get()) <= fluid_player_get_total_ticks(player.get()));

  // The file ends a little before or after its last bar line.
  const double bar_seconds = bar_beats * fluid_player_get_midi_tempo(player.get()) / 1e6;
  // The tempo is in microseconds per quarter note. At 500000, a bar of 4 lasts 2 s, and a file
  // that stops at 15.9 s is 7.95 bars, rounded to 8, so the length is 16 s. This must be worked
  // out before the ring-out, which would count as further bars.
  const double bars = std::round(seconds_of(synth.position()) / bar_seconds);
  return {synth.ring_out(), sample_count(bars * bar_seconds)};
}

}  // namespace wf::bake::sound
