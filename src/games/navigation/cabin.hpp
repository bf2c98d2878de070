#pragma once

#include <string>
#include <string_view>

#include "core/game_object.hpp"

namespace wf::navigation {

/// What tells the two cabins apart: the pictures, and the sounds that each plays.
struct CabinRecord {
  /// Seconds between the cabin's background sounds: the radio's chatter and the computers' beeps.
  static constexpr double background_period = 8;

  std::string variant;     ///< "1" the wooden cabin, "2" the metal one
  double computer_period;  ///< seconds between the first computer's beeps; 0 for none
  std::string turn_sound;
  std::string signal_sound;
  double radio_period;  ///< seconds between the radio's chatter; 0 for none
};
/// The cabin of a boat, as its rig gives it: the wooden one, or else the metal one.
const CabinRecord& cabin_of(World& world, std::string_view boat);

/// The cabin the child sits in, wooden or metal; while ads are on its radio and monitor give way to the banner.
class Cabin final : public GameObject {
 public:
  static constexpr std::string_view known_as = "island_obj_g5_cabine";

  explicit Cabin(std::string variant) : variant(std::move(variant)) {}
  const std::string variant;

 private:
  void on_create() override;
};

}  // namespace wf::navigation
