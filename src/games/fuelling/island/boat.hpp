#pragma once

#include <string>
#include <string_view>

#include "core/game_object.hpp"

namespace wf::fuelling {

class island_obj_fuel_controller;

/// A file of that boat's animations at the quay.
std::string boat_file(std::string_view boat, std::string_view file);

/// The boat, and the cap of its tank that rides with it.
class island_obj_fuel_trans final : public GameObject {
 public:
  island_obj_fuel_trans(island_obj_fuel_controller* game, Ref<obj_empty> cap) : game(game), cap(std::move(cap)) {}

  void play(std::string_view animation);
  bool docked() const { return figure.animation() == "dock_idle_3"; }

 private:
  void on_create() override;
  void on_animation_end() override;

  Ref<island_obj_fuel_controller> game;
  Ref<obj_empty> cap;
};

}  // namespace wf::fuelling
