#pragma once

#include <functional>
#include <optional>

#include "core/game_object.hpp"

namespace wf {

/// Shows the background picture of each room that has one. Being behind everything, it also gets the back key that
/// nothing else wants.
class obj_bg final : public GameObject {
 public:
  /// `on_back_in_town` answers that key in the town, while nothing modal is open.
  explicit obj_bg(std::function<void(World&)> on_back_in_town) : on_back_in_town(std::move(on_back_in_town)) {}

  /// Where the room's scenery hides the picture, as it stands when drawn: below that line of the room, across the whole
  /// view, the picture is not drawn. Set by the scenery, which answers nothing once it is gone.
  std::function<std::optional<double>()> hidden_below;

 private:
  void on_create() override;
  void on_room_start() override;
  void on_draw(Canvas& canvas) override;
  void on_back_key() override;

  std::function<void(World&)> on_back_in_town;
};

}  // namespace wf
