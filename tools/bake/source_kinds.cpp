/*
 * Lists, in one fixed table, which test recognises each kind of source and which function bakes
 * it.
 */
#include "bake/source_kinds.hpp"

#include <array>

#include "bake/art/pictures.hpp"
#include "bake/art/rigs.hpp"
#include "bake/copies.hpp"
#include "bake/sound/effects.hpp"
#include "bake/sound/music.hpp"
#include "bake/town/town.hpp"
#include "bake/toys/toys.hpp"
#include "bake/voice/voices.hpp"

namespace wf::bake {

std::span<const SourceKind> source_kinds() {
  // Static, because the returned span points into the array. Order counts where two tests accept
  // the same file, since the earlier entry wins.
  static constexpr std::array kinds{
      SourceKind{is_plain_data, copy_plain_data}, SourceKind{is_font_list, copy_fonts},
      SourceKind{is_drawing, bake_drawing},       SourceKind{is_rig, bake_rigs},
      SourceKind{is_town_plan, bake_town},        SourceKind{is_score, bake_music},
      SourceKind{is_effect_file, bake_effects},   SourceKind{is_toy_model, bake_toy},
      SourceKind{is_voice_table, bake_voices},
  };
  return kinds;
}

}  // namespace wf::bake
