#pragma once

#include <string>
#include <string_view>

#include "core/saves/keys.hpp"

namespace wf {

class World;

/// The language code until one has been chosen.
inline constexpr std::string_view no_language = keys::lang.fallback;

/// Whether a language code or a pack's name is plain enough to go into a path: letters, digits, '_' and '-'.
bool is_plain_code(std::string_view code);

/// What the game remembers between runs: `saves().user_data.store(keys::coin_cnt, 40)`.
/// Making it loads or creates every file and counts the launch. Whoever changes a map saves it at once.
struct Saves {
  explicit Saves(World& world);

  /// Writes `sound`, `music` and `current_mod` into the settings file.
  void save_settings();

  SaveMap setting;
  SaveMap user_data;
  SaveMap analytics_marks;
  SaveMap updMap;
  SaveMap police_race;
  SaveMap island_data;

  bool sound = true;
  bool music = true;
  std::string current_mod;  ///< the language code
  int run_count = 1;        ///< 1 on the first launch
};

/// How the language came to be chosen in this run.
struct LanguageChoice {
  bool start_lang = false;  ///< start-up has sent a new player to the language room
  bool auto_lang = false;
};

}  // namespace wf
