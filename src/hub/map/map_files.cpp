/*
 * Reads the map's two JSON lists, road points and decor, into structs and writes them back under
 * the same keys. Records are read one at a time through on_record, so a missing key, a wrong type
 * or a bad value ends the parse with a BadMapFile that says where it was. Points need two passes,
 * since a link may name a point further down the list. Writing makes no such checks.
 */
#include "hub/map/map_files.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/files/parse_json.hpp"

namespace wf::hub {
namespace {

using Json = nlohmann::json;

// Written as _spec_id for a point without a tag. The reader takes any value that is not a string
// to mean the same.
constexpr int no_tag = -4;
constexpr double max_number = 1e7;

/// What is wrong with one record.
struct BadRecord : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Runs `work` on one record, and names the file and the record in whatever goes wrong.
template <class Work>
void on_record(std::string_view file, std::size_t index, Work work) {
  // Only JSON faults and BadRecord are given the file and index; any other exception passes
  // through as it is.
  try {
    work();
  } catch (const Json::exception& fault) {
    throw BadMapFile(fmt::format("{}: record {}: {}", file, index, fault.what()));
  } catch (const BadRecord& fault) {
    throw BadMapFile(fmt::format("{}: record {}: {}", file, index, fault.what()));
  }
}

Json parse_list(std::string_view file, std::string_view text) {
  Json list = parse_json(text, false);
  if (!list.is_array()) throw BadMapFile(fmt::format("{}: not a JSON array", file));
  return list;
}

double number(const Json& record, const char* key) {
  const double value = record.at(key).get<double>();
  // The limit holds in both directions, and a number within it still fits an int when it is
  // rounded for writing.
  if (std::abs(value) > max_number) throw BadRecord(fmt::format("{} is out of all reason", key));
  return value;
}

std::vector<PointId> indexes(const Json& record, const char* key, std::size_t point_count) {
  std::vector<PointId> ids;
  // Read as doubles so that 3.0 is accepted, while 2.5 is refused instead of being cut down to 2.
  // The range is tested before the cast, so later code can index the points with these ids.
  for (const double id : record.at(key).get<std::vector<double>>()) {
    if (id < 0 || id >= static_cast<double>(point_count) || id != std::floor(id)) {
      throw BadRecord(fmt::format("{} names point {}, which does not exist", key, id));
    }
    ids.push_back(static_cast<PointId>(id));
  }
  return ids;
}

std::vector<Link> links(const Json& record, const std::string& key, std::size_t point_count) {
  const auto ids = indexes(record, key.c_str(), point_count);
  const auto lengths = record.at(key + "_dist").get<std::vector<double>>();
  // The two lists run in parallel: points [4, 7] with lengths [120, 80] become the links 4 at 120
  // and 7 at 80. A missing length would leave a link without its partner.
  if (ids.size() != lengths.size()) throw BadRecord(fmt::format("{0} and {0}_dist differ in length", key));
  std::vector<Link> links;
  for (std::size_t i = 0; i < ids.size(); ++i) links.push_back({ids[i], lengths[i]});
  return links;
}

RoadPoint point_of(const Json& record, std::size_t point_count) {
  const Json& tag = record.at("_spec_id");
  return {
      .pose = {{number(record, "_x"), number(record, "_y")},
               number(record, "_targ_angle"),
               number(record, "_img_angle")},
      .depth_inc = number(record, "_depth_inc"),
      .next = links(record, "_next_points", point_count),
      .previous = links(record, "_prev_points", point_count),
      .to_check = indexes(record, "_points_to_check", point_count),
      .tag = tag.is_string() ? Tag{tag.get<std::string>()} : Tag{},
      .avail = record.at("_avail").get<bool>(),
      .locked = record.at("_locked").get<bool>(),
      .frozen = record.at("_frozen").get<bool>(),
  };
}

// Runs once all points are read, as a link's goal may come later in the list. It refuses a stored
// length of zero or less, and also two points in the same place, whatever length is stored between
// them. The ids were checked against the list's size before, so the lookup stays in range.
void check_lengths(const RoadPoint& point, const std::vector<RoadPoint>& points) {
  for (const Link& link : point.next) {
    const Vec2 goal = points[static_cast<std::size_t>(link.point)].pose.pos;
    if (at_most(link.length, 0) || at_most(distance(point.pose.pos, goal), 0)) {
      throw BadRecord(fmt::format("the link to point {} has no length", link.point));
    }
  }
}

Decor decor_of(const Json& record) {
  const auto type = record.at("_type").get<std::string>();
  // The type becomes part of a path under "new_menu/elements/", so it has to name a file directly
  // in that folder: "tree.png" passes, "../tree.png" and "a/b.png" do not.
  if (type.empty() || type.starts_with('.') || type.find_first_of("/\\:") != std::string::npos) {
    throw BadRecord(fmt::format("_type \"{}\" is not a plain file name", type));
  }
  return {type, {std::round(number(record, "_x")), std::round(number(record, "_y"))}, number(record, "_depth")};
}

void write_links(Json& record, const std::string& key, const std::vector<Link>& links) {
  // Both keys get an empty array first, so a point without links still has the two lists that the
  // reader requires.
  record[key] = record[key + "_dist"] = Json::array();
  for (const Link& link : links) {
    record[key].push_back(link.point);
    record[key + "_dist"].push_back(link.length);
  }
}

// Compact, on one line. Text that is not valid UTF-8 has its bad bytes replaced; by default dump
// would throw.
std::string text_of(const Json& list) { return list.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::vector<RoadPoint> parse_points(std::string_view text) {
  const Json list = parse_list(points_file, text);
  std::vector<RoadPoint> points;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Takes the size of the whole list, not of the points read so far, so that links forward are
    // accepted.
    on_record(points_file, i, [&] { points.push_back(point_of(list[i], list.size())); });
  }
  for (std::size_t i = 0; i < points.size(); ++i) on_record(points_file, i, [&] { check_lengths(points[i], points); });
  // This also refuses an empty list, for which none_of is true.
  if (std::ranges::none_of(points, [](const RoadPoint& point) { return point.tag.is("spawn_point"); })) {
    throw BadMapFile(fmt::format("{}: no record is a spawn_point", points_file));
  }
  return points;
}

std::vector<Decor> parse_decor(std::string_view text) {
  const Json list = parse_list(elements_file, text);
  std::vector<Decor> decor;
  // Unlike the points, an empty list is accepted here and gives no decor.
  for (std::size_t i = 0; i < list.size(); ++i)
    on_record(elements_file, i, [&] { decor.push_back(decor_of(list[i])); });
  return decor;
}

std::string points_text(const std::vector<RoadPoint>& points) {
  Json list = Json::array();
  for (const RoadPoint& point : points) {
    // The heading is rounded to a whole number and the tilt is not, so a heading of 89.6 comes
    // back as 90.
    Json record{{"_x", point.pose.pos.x},
                {"_y", point.pose.pos.y},
                {"_depth_inc", point.depth_inc},
                {"_targ_angle", round_to_int(point.pose.heading)},
                {"_img_angle", point.pose.tilt},
                {"_points_to_check", point.to_check},
                {"_avail", point.avail},
                {"_locked", point.locked},
                {"_spec_id", point.tag.text ? Json(*point.tag.text) : Json(no_tag)},
                {"_frozen", false}};
    write_links(record, "_next_points", point.next);
    write_links(record, "_prev_points", point.previous);
    list.push_back(std::move(record));
  }
  return text_of(list);
}

std::string decor_text(const std::vector<Decor>& decor) {
  Json list = Json::array();
  for (const Decor& piece : decor) {
    // A braced list of pairs that each start with a string becomes a JSON object, not an array.
    list.push_back({{"_type", piece.type},
                    {"_x", round_to_int(piece.pos.x)},
                    {"_y", round_to_int(piece.pos.y)},
                    {"_depth", piece.depth}});
  }
  return text_of(list);
}

}  // namespace wf::hub
