/*
 * Loads the map into `Town` and keeps the points as they were filed, so that the roads can be
 * rebuilt from them whenever the traffic is cleared.
 */
#include "hub/town/town.hpp"

#include <fmt/core.h>

#include "core/helpers/log.hpp"

namespace wf::hub {
namespace {

/// The editor's copy comes first, since the baked one is behind it until the next build.
std::string text_of(const Platform& platform, std::string_view file) {
  std::optional<std::string> text = platform.project ? platform.project->read(source_of(file)) : std::nullopt;
  if (!text) text = platform.assets.read(file);
  if (!text) throw BadMapFile(fmt::format("{}: cannot be read", file));
  return *text;
}

template <class Record>
std::vector<Record> read_records(World& world, std::string_view file, std::vector<Record> (*parse)(std::string_view)) {
  try {
    return parse(text_of(world.platform(), file));
  } catch (const BadMapFile& fault) {
    // The fault ends here: it is noted, shown and logged, and the caller goes on with an empty
    // list.
    world.platform().journal.note(Happening::Type::missing, file, fault.what());
    world.platform().device.toast(fault.what());
    log_for_crash_report(world, fault.what());
    return {};
  }
}

}  // namespace

std::string source_of(std::string_view map_file) { return fmt::format("content/data/{}", map_file); }

void Town::read_files(World& world) {
  auto points = read_records(world, points_file, parse_points);
  // Saved trips refer to points by their place in the list, so they survive only if the list is
  // unchanged.
  if (points != filed_points_) main_menu_cars.clear();
  filed_points_ = std::move(points);
  roads = Roads(filed_points_);
  menu_arr_elements = read_records(world, elements_file, parse_decor);
}

void Town::replace_points(std::vector<RoadPoint> points) {
  filed_points_ = std::move(points);
  // The new points must be stored by now, since this rebuilds the roads from them.
  clear_traffic();
}

void Town::clear_traffic() {
  main_menu_cars.clear();
  roads = Roads(filed_points_);
}

}  // namespace wf::hub
