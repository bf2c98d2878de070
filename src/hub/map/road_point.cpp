/*
 * Reads a service step or a parking place out of a road point's tag, and blends two car poses.
 */
#include "hub/map/road_point.hpp"

#include <iterator>

namespace wf::hub {

bool Tag::has(Service service, std::string_view step) const {
  // The bare step is looked for first, so the joined word is built only for tags that hold it.
  return has(step) && has(std::string(name_of(service)).append(step));
}

std::string Tag::place() const {
  std::string digits;
  if (text) std::ranges::copy_if(*text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
  return digits;
}

Pose between(const Pose& from, const Pose& to, double share) {
  return {lerp(from.pos, to.pos, share), from.heading + turn_between(from.heading, to.heading) * share,
          from.tilt + turn_between(from.tilt, to.tilt) * share};
}

}  // namespace wf::hub
