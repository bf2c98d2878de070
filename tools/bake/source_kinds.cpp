#include "bake/source_kinds.hpp"

#include <array>

#include "bake/copies.hpp"

namespace wf::bake {

std::span<const SourceKind> source_kinds() {
  static constexpr std::array kinds{
      SourceKind{is_plain_data, copy_plain_data},
      SourceKind{is_font_list, copy_fonts},
  };
  return kinds;
}

}  // namespace wf::bake
