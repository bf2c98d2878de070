#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bake/sound/orchestra.hpp"
#include "bake/sound/signal/curve.hpp"

namespace wf::bake::sound {

enum class Wave { sine, triangle, square, saw, bell, motor, noise };
enum class Envelope { flat, soft, pluck, swell };
/// Another recipe, by name, as a layer.
struct Reuse {
  std::string name;
};

/// One line of a recipe. docs/sound.md explains each setting.
struct Layer {
  int line = 0;
  std::variant<Wave, Instrument, Reuse> source;
  double at = 0;
  std::optional<double> len;
  double gain = 0;
  std::optional<Envelope> envelope;
  Curve volume;

  Curve pitch, shift;
  Curve vibrato, vibrato_depth;
  double rough = 0;
  double fm = 0;
  Curve fm_depth;
  std::vector<Note> notes;

  Curve low, high, band;
  std::optional<double> q;
  std::array<Curve, 3> formants;
  double throat = 1;
  Curve tremolo, tremolo_depth;

  int repeat = 1;
  Curve every;
  double jitter = 0, scatter = 0, rise = 0, fade = 0;
  int seed = 0;
};

/// How one effect is made.
struct Recipe {
  std::filesystem::path file;
  int line = 0;
  std::vector<std::string> names;  // asset paths without ".ogg", or the name of a part
  bool is_part = false;            // only for other recipes to use
  std::optional<double> loop;
  double level = 0;
  double room = 0;
  std::vector<Layer> layers;
};

/// Reads the text of a `.sfx` file.
std::vector<Recipe> parse_recipes(std::string_view text, const std::filesystem::path& file);

}  // namespace wf::bake::sound
