#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "bake/sound/signal/samples.hpp"

namespace wf::bake::sound {

/// A sound of the General MIDI soundfont.
struct Instrument {
  int program = 0;  // counted from 0
  int key = 60;     // what it plays when no notes are given
  bool drum = false;
};
std::optional<Instrument> instrument_named(std::string_view name);

struct Note {
  int key;
  double start, length;  // seconds
};

/// Plays notes dry, in mono, and lets them ring out.
Samples play_notes(const Instrument& instrument, const std::vector<Note>& notes);

struct Performance {
  Channels channels;   // left and right, with the hall's tail after the last bar
  std::size_t length;  // up to the end of the last bar
};
/// Plays a standard MIDI file of one tempo whose bars are `bar_beats` quarter notes long.
Performance play_midi(std::string_view midi, double bar_beats);

}  // namespace wf::bake::sound
