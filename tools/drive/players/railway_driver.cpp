#include "drive/players/players.hpp"
#include "games/train_driver/controller.hpp"

namespace wf::players {

void play_train_driver(Driver& game) {
  using namespace driver;
  const Ref<DrivingController> cab = game.await<DrivingController>();
  // Full speed ahead, until the train slows by itself before the depot and the lever is taken away.
  const Ref<Throttle> lever = cab->lever;
  game.down(lever->pos);
  game.glide({lever->end_x + 40, lever->pos.y});
  game.wait_until([&] { return !cab || lever->need_stop; }, Driver::usual_game, "the depot");
  game.up();
  // Then the button on the side of the door that has the panel's shape, once it can be pressed.
  while (cab && !cab->door_chosen) {
    const std::size_t side = cab->doors[0] == cab->true_figure ? 0 : 1;
    const TurnButton& button = *cab->buttons.at(side);
    if (button.mt_enable && !button.active) game.tap(button.pos);
    game.wait(5);
  }
}

}  // namespace wf::players
