/*
 * Draws one stretch of sea as three layers, its own sprite with a wave picture and a fog band
 * placed at the same x, and carries all three sideways by the same amount when the ship turns.
 */
#include "games/navigation/sea.hpp"

#include "games/navigation/folders.hpp"

namespace wf::navigation {
namespace {

constexpr double wave_y = 140;
constexpr double fog_band_y = 185;
constexpr double wave_depth = -10;
constexpr double fog_band_depth = -11;
constexpr double fog_band_stretch = 1.2;

}  // namespace

void Sea::on_create() {
  set_sprite(loadSprite(path(art, "background/sea_back.png"), "spr_sea"));
  sea_wave = create<MovingPicture>({pos.x, wave_y}, wave_depth);
  sea_wave->f_static_sprite_set(loadSprite(path(art, "background/bg_sea.json"), "spr_sea_wave"), colours::white);
  sea_fog = create<MovingPicture>({pos.x, fog_band_y}, fog_band_depth);
  sea_fog->f_static_sprite_set(loadSprite(path(art, "background/horizont_fog.png"), "spr_horizont_fog"),
                               colours::white);
  sea_fog->scale.x = fog_band_stretch;
}

void Sea::shift(double dx) {
  pos.x += dx;
  // The layers took their x from the sea only at creation, so each needs the step as well.
  if (sea_wave) sea_wave->pos.x += dx;
  if (sea_fog) sea_fog->pos.x += dx;
}

void Sea::on_draw(Canvas& canvas) {
  if (sprite()) draw_self(canvas);
}

}  // namespace wf::navigation
