#pragma once

#include "core/touch/touchable.hpp"
#include "games/common/guided.hpp"
#include "games/common/spray.hpp"

namespace wf::wash {

class CarWash;

enum class Tool { pistol, brush, water_gun };

/// A tool of the town's car wash, as the hints see it.
class WashTool : public mtObj, public Guided {
 public:
  const Tool kind;
  bool busy = false;  ///< it has done its work, and is leaving or gone

  /// The way that a hand goes to hint at the work, and the way that it carries the tool to show it.
  virtual Vec2 hint_stroke() const = 0;
  virtual Vec2 tutorial_stroke() const = 0;

 protected:
  WashTool(Tool kind, Ref<CarWash> wash) : kind(kind), wash(std::move(wash)) {}

  bool working() const { return md || guided(); }

  Ref<CarWash> wash;
  Ref<Spray> spray;
};

}  // namespace wf::wash
