#include "drive/players/players.hpp"
#include "games/station/interactive/controller.hpp"
#include "games/station/interactive/lever.hpp"
#include "games/station/interactive/piece.hpp"

namespace wf::players {
namespace {

using namespace station;

constexpr Vec2 screen_middle{512, 288};
constexpr double lean = 40;  // how far past the lever the finger leans it
constexpr int drag_frames = 24;
constexpr int patience = 600;  // frames for one stretch of the film

/// Holds the lever over to the driving side until the scene has passed its stop; again for every stop.
void drive_lever(Driver& game, const Ref<Lever>& lever) {
  while (lever) {
    game.wait_until([&] { return !lever || lever->first_waiting; }, patience, "the scene to wait at the lever");
    if (!lever) return;
    const Vec2 at = lever->pos;
    const Vec2 towards = at + Vec2{lever->driving_push == 1 ? -lean : lean, 0};
    game.down(at);
    game.move(towards);
    game.wait_until([&] { return !lever || !lever->first_waiting; }, patience, "the lever to drive past the stop");
    game.up();
  }
}

/// Carries the piece into its circle; it is placed as soon as it gets there.
void place_piece(Driver& game, const Ref<ScenePiece>& piece) {
  game.wait(4);  // it has grown into its touch area
  if (!piece || !piece->mt_enable) return;
  game.drag(piece->pos, piece->finish_xy, drag_frames);
}

void play_episode(Driver& game) {
  World& world = game.world();
  if (const auto lever = world.find<Lever>()) return drive_lever(game, lever);
  if (const auto piece = world.find<ScenePiece>()) return place_piece(game, piece);
  game.wait();
}

}  // namespace

void build_station(Driver& game) {
  const auto controller = game.await<ClipController>();
  const auto interactive = controller.as<EpisodeClip>();
  while (controller && !controller->finished() && game.in_room(rm_gm_building)) {
    if (interactive && interactive->disable) {
      play_episode(game);
    } else if (controller->master_entity && controller->master_entity->figure.animation().starts_with("idle_")) {
      game.tap(screen_middle);
    } else {
      game.wait();
    }
  }
}

}  // namespace wf::players
