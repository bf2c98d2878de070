/*
 * Writes a three-point map to text and parses it back, either untouched or with a single JSON
 * value replaced, so that a fault case differs from a good file in one place.
 */
#include "hub/map/map_files.hpp"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "hub/lanes.hpp"

namespace wf::hub {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<RoadPoint> small_map() {
  Lanes lanes;
  // The fractional start, the empty tag, the point to check and the unavailable point give the
  // round trip values that differ from one point to the next.
  lanes.add({0.5, 20}, 0, 3, {{0, "spawn_point"}, {1, ""}});
  lanes.at(1).to_check = {2};
  lanes.at(2).avail = false;
  return lanes.points;
}

TEST(MapFiles, ReadBackWhatWasWritten) {
  EXPECT_EQ(parse_points(points_text(small_map())), small_map());
  const std::vector<Decor> decor{{"pool_0.png", {12, -7}, -70.5}};
  EXPECT_EQ(parse_decor(decor_text(decor)), decor);
}

TEST(MapFiles, NameTheFileAndRecordOfAFault) {
  // The points lie at x 0.5, 10.5 and 20.5, so writing 10.5 into record 2 puts it on top of record
  // 1. Index 3 is one past the last point.
  const struct {
    const char* where;
    nlohmann::json value;
    const char* message;
  } faults[] = {
      {"/1/_next_points/0", 3, "arr_points.json: record 1: _next_points names point 3"},
      {"/1/_points_to_check/0", -1, "record 1: _points_to_check names point -1"},
      {"/2/_prev_points_dist", nlohmann::json::array(), "record 2: _prev_points and _prev_points_dist differ"},
      {"/2/_x", 10.5, "record 1: the link to point 2 has no length"},
      {"/2/_y", "low", "arr_points.json: record 2"},
      {"/1/_y", 1.7e308, "record 1: _y is out of all reason"},
      {"/2", 7, "arr_points.json: record 2"},
      {"/0/_spec_id", -4, "arr_points.json: no record is a spawn_point"},
  };
  for (const auto& fault : faults) {
    // Parsed afresh in each round, so that faults do not pile up.
    auto file = nlohmann::json::parse(points_text(small_map()));
    file[nlohmann::json::json_pointer(fault.where)] = fault.value;
    EXPECT_THAT([&] { parse_points(file.dump()); }, ThrowsMessage<BadMapFile>(HasSubstr(fault.message)));
  }
  EXPECT_THAT([] { parse_points("[{"); }, ThrowsMessage<BadMapFile>(HasSubstr("arr_points.json: not a JSON array")));
  EXPECT_THAT([] { parse_decor(decor_text({{"../../secret.png"}})); },
              ThrowsMessage<BadMapFile>(HasSubstr("arr_elements.json: record 0")));
}

}  // namespace
}  // namespace wf::hub
