#pragma once

#include "core/game_object.hpp"

namespace wf::railway_puzzle {

/// Opens the railway's puzzle room with the game of its stage: the final train on a station's last stage, and the
/// vehicle's puzzle on any other.
class PuzzleRoomOpener final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_pzl_controler_generator";

 private:
  void on_create() override;
};

}  // namespace wf::railway_puzzle
