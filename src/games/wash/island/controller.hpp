#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game_object.hpp"
#include "games/common/stamp_layer.hpp"
#include "games/common/stern_watch.hpp"
#include "games/common/system_pause_watch.hpp"

/// The island's boat wash: the boat swims into the dock and is lifted, and three arms come in from the right one after
/// another to foam it, brush it (in the full wash only) and rinse it. Then the lift goes down, the boat swims out and
/// the island goes on to the voyage.
namespace wf::island_wash {

class BoatWashHints;
class WashedBoat;
class WashLift;
class ToolTank;

/// One cell of the wash grid that lies on the boat, by its top-left corner, with the soap stamp that shows on it.
struct SoapCell {
  enum class State { clean, soaped, brushed, rinsed };

  Vec2 corner;
  double scale = 0.6;
  double angle = 0;
  State state = State::clean;
};

/// Whether a die of that many sides comes up one.
inline bool one_in(Random& random, int odds) { return random.whole(1, odds) == 1; }

/// The boat of that key as it stands raised on the lift, with its middle at the dock's; loaded under that
/// cache name, or by default as the wash's boat.
Figure raised_boat(World& world, std::string_view code, std::string_view cache = {});
/// Where the cells of the wash grid lie: the grid's corners on the boat, column by column.
std::vector<Vec2> cells_on(const Shape& boat);

/// The wash's cells, the pictures of soap and foam on the boat, and its phases. The arms mark the cells and draw on
/// the wash surface; the controller draws what the phase shows.
class BoatWash final : public GameObject {
 public:
  static constexpr std::string_view known_as = "island_obj_wash_controller";

  static constexpr double cell_size = 20;
  static constexpr int columns = 60;
  static constexpr int rows = 40;
  /// Where the boat stands where the screen shows it whole.
  static constexpr Vec2 boat_place{512, 288};
  /// What the boat does in the dock, from its arrival to its going.
  static constexpr std::array<std::string_view, 7> boat_animations{"dock_swimin_2", "dock_liftup_1", "dock_idle_5",
                                                                   "dock_idle_4",   "dock_liftdown", "dock_liftdown_1",
                                                                   "dock_swimout_1"};
  /// The brush and the water look at every fourth cell of the shuffled list, and count each for four.
  static constexpr std::size_t sample_step = 4;

  enum class Phase { foam, brush, rinse, done };

  /// Shuffled once: every fourth entry from the first is a quarter of the boat spread over all of it.
  std::vector<SoapCell> ds_soap_list;
  int soap_prog = 0;
  int brush_prog = 0;
  int end_wash_prog = 0;
  Phase phase = Phase::foam;
  bool tutorial = false;   ///< the arms show themselves at work first
  bool short_wash = true;  ///< without the brush
  std::string boat_code;   ///< the boat's key
  Shape silhouette;        ///< the boat raised on the lift
  StampLayer surf;         ///< the foam's stamps as they land; then what the brush and the water wipe away
  StampLayer spr_foam_;    ///< the soap's texture cut to the boat
  StampLayer spr_hide;     ///< what there was before the last change of phase, fading
  Rect soap_reach;         ///< of the room: all that the wash's surfaces cover, as soap lies within it alone
  double spr_alpha = 0;
  OwnedSprite spr_surf_buffer;
  /// Where the boat stands: at `boat_place`, or higher on a screen too wide to show its hull there. The lift, the
  /// arms, their tank and the hints stand as much higher with it.
  Vec2 place = boat_place;

  Ref<WashedBoat> boat;
  Ref<WashLift> lift;
  Ref<ToolTank> barrel;
  Ref<BoatWashHints> helper;

  /// Whether that much progress is above `percent` of the boat. A boat without cells is done at once.
  bool past(int progress, double percent) const;
  /// From phase to phase, as each arm goes.
  void foam_done();
  void brush_done();
  void rinse_done();

  /// The wash surface, made again empty, or from its last saved copy, when it has gone.
  StampLayer& wash_surface();
  /// Where a cell's stamp may draw, turned any way.
  Rect reach_of_stamp(const SoapCell& cell) const;
  void save_surface();
  /// Moves what the wash surface shows into the fading snapshot, and leaves the surface clear.
  void snapshot_surface();
  void draw_foam_layer_into_surface(int times);

 private:
  void on_create() override;
  void on_draw(Canvas& canvas) override;
  void on_step() override;
  void on_key(Key key) override;

  void build_cells();
  void build_foam_layer(const Figure& raised);
  Rect reach_of_soap() const;
  void draw_soap(Canvas& canvas, const StampLayer& layer, double alpha = 1) const;
  /// In the foam phase: stamps the cells soaped since the last frame into the wash surface.
  void stamp_new_soap();
  /// Back from a system pause: a wash surface lost with the graphics card's memory is made again from its last copy.
  void after_system_pause();
  void bubble_round();
  void draw_stamps_into_surface();

  double stamp_reach = 0;           ///< from a stamp's origin to its furthest corner, unscaled
  std::vector<bool> soap_stamped_;  ///< by cell, in the foam phase: its stamp is in the wash surface
  Timer bubbles{this, &BoatWash::bubble_round};
  SystemPauseWatch system_pauses;
};

/// The boat: it swims in, rides up on the lift, waits while it is washed, rides down and swims out to the right.
class WashedBoat final : public GameObject {
 public:
  static constexpr std::string_view known_as = "island_obj_wash_trans";

  static constexpr double swimming_speed = 3;

  WashedBoat(Ref<BoatWash> wash, std::string code) : wash(std::move(wash)), code(std::move(code)), stern(this->code) {}

  /// The water arm has gone: down with the lift.
  void lower();
  bool finished = false;

 private:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void finish();

  Ref<BoatWash> wash;
  std::string code;
  SternWatch stern;
};

/// The platform under the boat.
class WashLift final : public GameObject {
 public:
  static constexpr std::string_view known_as = "island_obj_wash_lift";

  static constexpr std::string_view skeleton = "island_game/dock/bg_tech_lift.json";

 private:
  void on_create() override;
  void on_animation_end() override;
};

/// The tank on the quay whose colour tells which tool is working: pink foam, or blue water.
class ToolTank final : public GameObject {
 public:
  static constexpr std::string_view known_as = "island_obj_wash_barrel";

  void show(std::string_view animation) { figure.play(animation); }

 private:
  void on_create() override;
  void on_animation_end() override;
};

/// Draws nothing: its shape is where the foam arm's spray lands, moved and turned with the spray.
class SprayArea final : public GameObject {
 public:
  static constexpr std::string_view known_as = "island_obj_wash_pena_trigger";

  /// The spray leaves its origin toward this direction of its own, before it is turned.
  static constexpr double spray_direction = -130;

 private:
  void on_create() override;
  void on_draw(Canvas& /*canvas*/) override {}
};

/// Draws nothing: its shape is the round head of the brush, which scrubs as it turns.
class BrushHead final : public GameObject {
 public:
  static constexpr std::string_view known_as = "island_obj_wash_brush_trigger";

  static constexpr double radius = 125;

 private:
  void on_create() override;
  void on_draw(Canvas& /*canvas*/) override {}
};

}  // namespace wf::island_wash
