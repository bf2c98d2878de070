#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/sound/orchestra.hpp"
#include "bake/sound/signal/curve.hpp"

namespace wf::bake::sound {

struct Range {
  double least, most;
};

/// One line of a recipe file, split into plain words and `name=value` settings. Each setting is taken once; whatever
/// is wrong with one is thrown as std::invalid_argument.
class Settings {
 public:
  explicit Settings(const std::string& line);

  const std::vector<std::string>& words() const { return words_; }

  std::optional<std::string> text(const std::string& name);
  std::optional<double> number(const std::string& name, Range range);
  /// "1,5@0.2,0": values spread evenly over the layer, unless `@` gives the place.
  Curve curve(const std::string& name, Range range);
  /// The same in hertz or note names.
  Curve frequencies(const std::string& name);
  /// The same in vowels, as the three resonances of a mouth.
  std::array<Curve, 3> vowels(const std::string& name);
  /// "C5,E5+G5*2,-": notes, chords and rests, each lasting one `step` unless `*` says more.
  std::vector<Note> notes(const std::string& name, double step);

  void reject_leftovers() const;

 private:
  std::vector<std::string> words_;
  std::map<std::string, std::string> values_;
};

}  // namespace wf::bake::sound
