#pragma once

#include <string>
#include <vector>

#include "core/game_object.hpp"

namespace wf {

/// Lays out a flag for each language. On a first run it takes the device's language by itself, if the game speaks it.
class lang_control final : public GameObject {
 public:
  /// Starts fetching the voices of the device's language, if that is on offer. The flags go while they come.
  bool retry_download();

 private:
  void on_create() override;

  bool lists(std::string_view code) const;
  /// The language in use, then those whose voices are here, then the rest.
  std::vector<std::string> flag_order(const std::string& first) const;
  void build_grid(const std::string& first);

  std::vector<std::string> lang_list;
  std::string pending_loc;
};

/// The flags, the way back, and the sound switches: the one room where a parent finds all three.
void enter_language_room(World& world);

/// Stores the language and leaves for the town.
void choose_language(World& world, std::string_view code);

/// The game's code for a device's language: "pt" for "pt_BR", "id" for the older "in".
std::string language_code(std::string_view device_language);

}  // namespace wf
