#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/instance.hpp"

/// The yard's memory: one file that says where every toy was left. Each change reads it whole and writes it whole.
namespace wf::greenhouse {

/// In the save area. The assets hold the starter layout under the same name.
inline constexpr std::string_view profile_path = "green_house/location_profile.json";

/// What is remembered of one toy. An empty name stands for "none", which the file writes as -4.
struct Record {
  Vec2 pos;
  double depth = 0;
  std::optional<int> state;
  std::optional<int> spot_index;  ///< of an apple on the tree
  std::optional<int> item_index;  ///< the slot of an item in a collector
  std::optional<std::vector<std::string>> items;
  std::optional<std::string> skin;
  std::optional<std::string> connected_to;
  std::optional<std::string> connected_from;
  // Ids, which mean nothing once their visit is over.
  std::optional<std::vector<std::int64_t>> apples;
  std::optional<std::vector<std::int64_t>> mails;
  std::optional<std::int64_t> water;
  bool removed = false;  ///< gone for good, and never to be added again
};

inline constexpr std::int64_t no_id = -4;

/// The records of one kind, by the id that each toy had when it was last made.
using Records = std::map<std::string, Record>;
using Profile = std::map<std::string, Records, std::less<>>;

/// Whether there is a layout to read: a saved one, or the starter.
bool has_profile(World& world);
/// The saved layout, or else the starter. A damaged file is kept aside.
Profile read_profile(World& world);
/// False, and logged, when the file could not be replaced; it is then as it was.
bool write_profile(World& world, const Profile& profile);

std::string key_of(const Instance& toy);
/// Null when the toy has no record.
Record* read_instance_data(Profile& profile, const Instance& toy);

// Each of these is true when the change is on disk.
bool change_record(const Instance& toy, const std::function<void(Record&)>& change);
bool add_record(const Instance& toy, const Record& record);
bool remove_record(const Instance& toy);

}  // namespace wf::greenhouse
