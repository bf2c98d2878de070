#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace wf {

/// The games whose art and sound come in packs of their own, in the order in which they are fetched.
enum class Pack { police_game, trains_game, island_game };

inline constexpr std::array for_load{Pack::police_game, Pack::trains_game, Pack::island_game};

constexpr std::string_view pack_name(Pack pack) {
  constexpr std::array names{"game_policeracing", "trains_game", "island_game"};
  return names.at(static_cast<std::size_t>(pack));
}

/// Which packs are present. In a run, a pack only ever turns from missing to ready.
class LoadStatus {
 public:
  bool ready(Pack pack) const { return ready_.at(static_cast<std::size_t>(pack)); }
  void mark_ready(Pack pack) { ready_.at(static_cast<std::size_t>(pack)) = true; }

 private:
  std::array<bool, for_load.size()> ready_{};
};

}  // namespace wf
