/*
 * Paints mud, foam and water into three layers up front, so that later frames only choose the x
 * range in which each is shown. The constructor stamps the vehicle's own drawing first, since the
 * other layers are cut to it. Outside code then moves the public edges, start_rinse changes how
 * draw reads them, and step lowers the opacity of the water.
 */
#include "games/wash/town/vehicle/coat.hpp"

namespace wf::wash {
namespace {

constexpr Colour mud = Colour::hex(0x331f0d);
constexpr double mud_scale = 0.5;
constexpr double mud_alpha = 0.7;
constexpr double thinned_foam_alpha = 0.6;
constexpr double soft_edge = 20;
/// Cutting at each of these shifts spares the vehicle's outline, which keeps its shape plain under white foam.
constexpr Vec2 inset[] = {{0, 0}, {-3, 0}, {3, 0}, {0, -3}, {0, 3}};

}  // namespace

Coat::Coat(const GameObject& vehicle, const Rect& area, std::span<const GridPoint> mud_points, Vec2 mud_offset) {
  Graphics& graphics = vehicle.world().graphics();
  Canvas& canvas = graphics.canvas();

  StampLayer silhouette(graphics, area);
  silhouette.paint(canvas, [&] { vehicle.draw_self(canvas); });
  const auto on_the_vehicle = [&](const auto& draw) {
    StampLayer layer(graphics, area);
    layer.paint(canvas, draw);
    layer.cut_to(canvas, silhouette, inset);
    return layer;
  };

  dirt_ = on_the_vehicle([&] {
    const Sprite splash = vehicle.builtin("spr_dirt");
    for (const GridPoint& point : mud_points) {
      // The floor of 0 keeps the range from running backwards for a sprite without frames.
      const int frame = vehicle.random().whole(0, std::max(splash.frame_count() - 1, 0));
      canvas.draw(splash, point.pos + mud_offset, {.scale = both(mud_scale), .tint = mud, .frame = frame});
    }
  });
  soap_ = on_the_vehicle([&] { canvas.draw(vehicle.builtin("spr_foam"), vehicle.pos); });
  water_ = on_the_vehicle([&] { canvas.draw(vehicle.loadSprite("game_wash/wet_shine.png"), vehicle.pos); });
}

void Coat::start_rinse() {
  rinsing_ = true;
  // The edge changes its meaning here, from the right end of the foam to its left end. Back at 0,
  // the water band is empty and the foam still spans the whole width.
  soap_x = 0;
}

void Coat::draw(Canvas& canvas) const {
  draw_between(canvas, dirt_, dirt_x, ref_width, mud_alpha);
  // With dirt_x at 300 and dirt_end_x at 100, mud shows from 300 rightwards and from 0 to 100; at
  // 0 this second band is empty and is skipped.
  draw_between(canvas, dirt_, 0, dirt_end_x, mud_alpha);
  if (!rinsing_) return draw_between(canvas, soap_, 0, soap_x, 1);
  draw_between(canvas, water_, 0, soap_x, wetness_);
  draw_between(canvas, soap_, soap_x, ref_width, 1);
  draw_between(canvas, soap_, 0, soap_xa, thinned_foam_alpha);
}

void Coat::draw_between(Canvas& canvas, const StampLayer& layer, double left, double right, double alpha) const {
  if (left >= right || alpha <= 0) return;
  // Kept in a named local so that it lives until the layer is drawn; a discarded temporary would
  // be gone before that.
  const auto window =
      canvas.shader("shd_rectCutOutSmooth", {{"v_rect", Rect{left, 0, right, ref_height}}, {"f_border", soft_edge}});
  layer.draw(canvas, {.alpha = alpha});
}

}  // namespace wf::wash
