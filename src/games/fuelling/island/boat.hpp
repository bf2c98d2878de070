#pragma once

#include <string>
#include <string_view>

#include "core/game_object.hpp"

namespace wf::fuelling {

class BoatFuelling;

/// A file of that boat's animations at the quay.
std::string boat_file(std::string_view boat, std::string_view file);

/// The boat, and the cap of its tank that rides with it.
class FuelledBoat final : public GameObject {
 public:
  static constexpr std::string_view known_as = "island_obj_fuel_trans";

  FuelledBoat(BoatFuelling* game, Ref<obj_empty> cap) : game(game), cap(std::move(cap)) {}

  void play(std::string_view animation);
  bool docked() const { return figure.animation() == "dock_idle_3"; }

 private:
  void on_create() override;
  void on_animation_end() override;

  Ref<BoatFuelling> game;
  Ref<obj_empty> cap;
};

}  // namespace wf::fuelling
