/*
 * Shows the crack being mended and judges how much of it is done. `set_up` must run first, since
 * it fixes the samples, beads, pieces and area. The first draw bakes three looks, the second and
 * third each painted over the one before. The tools' calls then only append stamps and mark
 * samples; `on_draw` later lays the stamps that are still waiting. The verdict rests on the
 * samples alone, so it does not depend on what has been drawn.
 */
#include "games/workshop/welding/damage_layer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace wf::welding {
namespace {

constexpr Paint crack_gap{Colour::hex(0x1d1a26), 1};
constexpr double look_margin = 30;  // round the crack's banks, for its ragged pieces and its widest beads
constexpr double weld_disc = 25;    // about each welded sample
constexpr double spray_disc = 55;
constexpr double spray_strength = 0.2;

/// A white disc, opaque to 85 % of its radius and fading out to its rim.
void soft_disc(Canvas& canvas, Vec2 centre, double radius) {
  // The first circle fills the whole radius at alpha 0.1; the tenth fills 53/62 of it, about 85 %,
  // at alpha 1. The eleventh would come to 1.1, hence the `min`.
  for (int k = 1; k <= 11; ++k)
    canvas.fill_circle(centre, radius * (63 - k) / 62, {colours::white, std::min(1.0, 0.1 * k)});
}

/// Rubbing out with it takes `strength` of what is under its middle, and less towards its rim.
void fading_disc(Canvas& canvas, Vec2 centre, double radius, double strength) {
  constexpr int rings = 4;
  // The four rings all overlap in the middle 55 %, so their shares must multiply up to `strength`:
  // for 0.2 each takes about 0.054, and 0.946 to the fourth power leaves 0.8.
  const double each = 1 - std::pow(1 - strength, 1.0 / rings);
  for (int k = 0; k < rings; ++k) canvas.fill_circle(centre, radius * (1 - 0.15 * k), {colours::white, each});
}

}  // namespace

void DamageLayer::set_up(const DamageVariant& variant) {
  crack = variant;
  for (int i = 0; i < 5; ++i)
    crack_pictures[static_cast<std::size_t>(i)] = loadSprite(
        fmt::format("trains_game/welding/spr_cracks/spr_crack{}.png", i + 1), fmt::format("crack_spr_{}tr", i));
  bead_pictures = {loadSprite("trains_game/welding/drop/drop_1.png", "kapla_spr_0_tr"),
                   loadSprite("trains_game/welding/drop/drop_2.png", "kapla_spr_1_tr")};
  polish_picture = loadSprite("trains_game/welding/polish_metal.png", "slif_spr_tr");
  samples = seam_samples(crack.seam);
  // Chance is used up here and not in `bake`, so looks that are baked again come out the same.
  beads = weld_beads(crack, random());
  pieces = crack_pieces(crack, crack_pictures[0].size().x, random());
  area = Rect::holding(crack.edges).grown(look_margin);
}

void DamageLayer::bake(Canvas& canvas) {
  Graphics& graphics = world().graphics();
  for (StampLayer& look : looks) look = StampLayer(graphics, area);
  looks[0].paint(canvas, [&] {
    for (const auto& quad : crack_quads(crack)) canvas.fill_fan(quad, crack_gap);
    for (const CrackPiece& piece : pieces) {
      // The cut holds only while this object lives, so each piece is trimmed to its own side's
      // left and right.
      const auto within_side =
          canvas.shader("shd_rectCutOutSmooth",
                        {{"v_rect", Rect{piece.left, area.top, piece.right, area.bottom}}, {"f_border", 1.5}});
      canvas.draw(crack_pictures[static_cast<std::size_t>(piece.picture)], piece.at,
                  {.scale = both(piece_scale), .angle = piece.angle});
    }
  });
  looks[1].paint(canvas, [&] {
    looks[0].draw(canvas);
    for (const Bead& bead : beads)
      canvas.draw(bead_pictures[static_cast<std::size_t>(bead.picture)], bead.at,
                  {.scale = both(bead.scale), .angle = bead.angle});
  });
  looks[2].paint(canvas, [&] {
    looks[1].draw(canvas);
    // The polish takes the welded crack's outline and nothing of its colours.
    const auto inside = canvas.blend(Blend::atop);
    // The tiles overlap by their soft rims, which would show as seams.
    const Vec2 tile = polish_picture.size();
    const Vec2 step = tile - both(2);
    // A tile of 2 px or less would give a step that never advances the loops. The look then stays
    // as welded.
    if (step.x <= 0 || step.y <= 0) return;
    for (double y = area.top; y < area.bottom + step.y; y += step.y)
      for (double x = area.left; x < area.right + step.x; x += step.x)
        canvas.draw_stretched(polish_picture, Rect::at({x, y}, tile));
  });
}

void DamageLayer::lay(Canvas& canvas) {
  Graphics& graphics = world().graphics();
  const bool spraying = phase == Phase::spray;
  // Layers dropped by `begin` or lost start empty, and counting from 0 lays the phase's stamps
  // again. Spraying takes away instead of adding, so its layer starts as the whole polished look.
  if (!worked || !shown) {
    worked = StampLayer(graphics, area);
    shown = StampLayer(graphics, area);
    stamps_laid = 0;
    if (spraying) shown.paint(canvas, [&] { looks[2].draw(canvas); });
  }
  if (stamps_laid == stamps.size()) return;
  if (spraying) {
    shown.paint(canvas, [&] {
      const auto rub_out = canvas.blend(Blend::erase);
      // Erasing adds up, so a stamp must be laid only once: two in one place leave 0.8 x 0.8 =
      // 0.64 of the polish in their middle.
      for (; stamps_laid < stamps.size(); ++stamps_laid) {
        const Stamp& stamp = stamps[stamps_laid];
        fading_disc(canvas, stamp.at, stamp.radius, spray_strength);
      }
    });
    return;
  }
  worked.paint(canvas, [&] {
    for (; stamps_laid < stamps.size(); ++stamps_laid)
      soft_disc(canvas, stamps[stamps_laid].at, stamps[stamps_laid].radius);
  });
  // The last cut removed everything outside the old stamps, so the next look is drawn whole again
  // and cut to the grown `worked`.
  const StampLayer& next = looks[phase == Phase::weld ? 1 : 2];
  shown.paint(canvas, [&] {
    canvas.clear(colours::white, 0);
    next.draw(canvas);
  });
  constexpr Vec2 in_place[] = {{0, 0}};
  shown.cut_to(canvas, worked, in_place);
}

void DamageLayer::on_draw(Canvas& canvas) {
  if (!looks[0]) bake(canvas);
  switch (phase) {
    case Phase::weld:
    case Phase::grind:
      looks[phase == Phase::weld ? 0 : 1].draw(canvas);
      lay(canvas);
      shown.draw(canvas);
      break;
    case Phase::choose_paint: looks[2].draw(canvas); break;
    case Phase::spray:
      lay(canvas);
      shown.draw(canvas);
      break;
    case Phase::done: break;
  }
}

void DamageLayer::begin(Phase next) {
  // The samples keep their marks, and `stamps_laid` goes back to 0 in `lay`, once it finds the
  // layers empty.
  phase = next;
  stamps.clear();
  worked.reset();
  shown.reset();
}

void DamageLayer::work_at(Vec2 point, double radius) {
  if (phase != Phase::weld && phase != Phase::grind) return;
  for (Sample& sample : samples) {
    if (distance(sample.at, point) > radius) continue;
    bool& done = phase == Phase::weld ? sample.welded : sample.ground;
    // The stamp lies on the sample and not under the torch. Samples are at most 20 px apart, so
    // neighbouring discs of 25 px join up. Grinding only marks here; `polish_at` lays its stamps.
    if (!done && phase == Phase::weld) stamps.push_back({sample.at, weld_disc});
    done = true;
  }
}

void DamageLayer::polish_at(Vec2 point, double radius) {
  if (phase != Phase::grind) return;
  // A grinder held still adds no stamps.
  if (!stamps.empty() && distance(stamps.back().at, point) < 1) return;
  stamps.push_back({point, radius});
}

void DamageLayer::spray_at(Vec2 nozzle) {
  if (phase == Phase::spray) stamps.push_back({nozzle, spray_disc});
}

std::size_t DamageLayer::count(bool Sample::*done) const {
  return static_cast<std::size_t>(std::ranges::count(samples, true, done));
}

bool DamageLayer::phase_done() const {
  if (phase == Phase::grind) return all_done();
  if (phase != Phase::weld) return true;
  const std::size_t allowance = samples.size() <= 9 ? 1 : 2;
  // Of 9 samples 8 are enough, and of 10 also 8. Adding the allowance, rather than subtracting it
  // from the size, keeps the unsigned sum right for very short lists.
  return count(&Sample::welded) + allowance >= samples.size();
}

bool DamageLayer::all_done() const {
  if (phase != Phase::weld && phase != Phase::grind) return true;
  return count(phase == Phase::weld ? &Sample::welded : &Sample::ground) == samples.size();
}

bool DamageLayer::on_seam(Vec2 point, double radius) const {
  for (std::size_t i = 0; i < 3; ++i)
    if (distance(point, nearest_on_segment(point, crack.seam[i], crack.seam[i + 1])) <= radius) return true;
  return false;
}

}  // namespace wf::welding
