/*
 * Converts the layout between JSON text and a Profile, as kinds that hold records that hold
 * fields. Both directions go through for_each_field(), so a field added there is both read and
 * written. Reading is lenient: an unknown kind, a malformed record or a bad field is reported and
 * skipped, and the rest is kept. Only text whose top level is not an object is refused as a whole.
 */
#include "games/greenhouse/profile/profile_format.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "games/greenhouse/yard/kinds.hpp"
#include "games/greenhouse/yard/toy.hpp"
#include "platform/files/parse_json.hpp"

namespace wf::greenhouse {
namespace {

using nlohmann::json;

/// Calls `visit(name, field)` for every field of a record that has a value of its own in the file.
void for_each_field(auto& record, const auto& visit) {
  // A name here is also the key in the file, so changing one makes existing files lose that field.
  visit("x", record.pos.x);
  visit("y", record.pos.y);
  visit("depth", record.depth);
  visit("state", record.state);
  visit("spot_index", record.spot_index);
  visit("item_index", record.item_index);
  visit("items", record.items);
  visit("skin", record.skin);
  visit("connected_to", record.connected_to);
  visit("connected_from", record.connected_from);
  visit("apples", record.apples);
  visit("mails", record.mails);
  visit("water", record.water);
}

// Reading: false when the value is not of the field's type.

bool read(const json& value, double& field) {
  if (value.is_number()) field = value.get<double>();
  return value.is_number();
}

template <std::integral Whole>
bool read(const json& value, Whole& field) {
  double number = 0;
  // Whole numbers pass through a double: 3.0 is taken as 3, while 3.5 is refused.
  if (!read(value, number) || number != std::floor(number)) return false;
  // Checked before the cast, and for 64-bit ids too, so no id above 2147483647 can be read back.
  if (std::abs(number) > std::numeric_limits<int>::max()) return false;
  field = static_cast<Whole>(number);
  return true;
}

bool read(const json& value, std::string& name) {
  if (value.is_string()) name = value.get<std::string>();
  // The number -4 is a valid reading that leaves the name as it was, which is empty for a new
  // field.
  return value.is_string() || value == no_id;
}

template <class Element>
bool read(const json& value, std::vector<Element>& list) {
  // Stops at the first bad element, and the optional around the list then drops all of it: ["a",
  // 7] gives no list, ["a", -4] gives "a" and an empty name.
  return value.is_array() && std::all_of(value.begin(), value.end(),
                                         [&](const json& element) { return read(element, list.emplace_back()); });
}

// Must stay below the other overloads, because a template finds those for standard types only if
// they are declared before it.
template <class Value>
bool read(const json& value, std::optional<Value>& field) {
  if (!read(value, field.emplace())) field.reset();
  return field.has_value();
}

Record read_record(std::string_view kind, const json& fields, const Complaint& skipped) {
  // Fields that are absent or refused keep these defaults. For "removed" the key's presence is
  // enough, whatever its value.
  Record record{.pos = fallback_spot, .depth = rearmost_fixed_depth, .removed = fields.contains("removed")};
  for (const auto& field : fields.items()) {
    bool taken = field.key() == "removed";
    // Every member is compared with the key; if none matches, taken stays false and the field is
    // reported.
    for_each_field(record, [&](std::string_view name, auto& member) {
      if (name == field.key()) taken = read(field.value(), member);
    });
    if (!taken) skipped(fmt::format("the field \"{}\" of {}", field.key(), kind));
  }
  return record;
}

// Writing: null for a field that the record does not have.

json written(const auto& number) { return number; }

// Mirrors the reading of names, so that "none" survives a round trip.
json written(const std::string& name) { return name.empty() ? json(no_id) : json(name); }

template <class Element>
json written(const std::vector<Element>& list) {
  json array = json::array();
  for (const Element& element : list) array.push_back(written(element));
  return array;
}

template <class Value>
json written(const std::optional<Value>& field) {
  return field ? written(*field) : json();
}

json written(const Record& record) {
  json fields = json::object();
  for_each_field(record, [&](const char* name, const auto& member) {
    // Leaves the key out for an empty optional, while an empty list is still written as [].
    if (json value = written(member); !value.is_null()) fields[name] = std::move(value);
  });
  if (record.removed) fields["removed"] = true;
  return fields;
}

}  // namespace

std::optional<Profile> parse_profile(std::string_view text, const Complaint& skipped) {
  const json kinds = parse_json(text, false);
  // An empty object passes and gives an empty profile, which read_profile() does not treat as
  // damage.
  if (!kinds.is_object()) return std::nullopt;

  Profile profile;
  for (const auto& [kind, records] : kinds.items()) {
    // What is skipped here is missing from the profile, so the next write drops it from the file.
    if (!toy_kind(kind) || !records.is_object()) {
      skipped(fmt::format("the kind \"{}\"", kind));
      continue;
    }
    Records& taken = profile[kind];
    for (const auto& [key, fields] : records.items()) {
      if (fields.is_object()) {
        taken[key] = read_record(kind, fields, skipped);
      } else {
        skipped(fmt::format("a record of {}", kind));
      }
    }
  }
  return profile;
}

std::string profile_text(const Profile& profile) {
  json kinds = json::object();
  for (const auto& [kind, records] : profile) {
    json& section = kinds[kind] = json::object();
    for (const auto& [key, record] : records) section[key] = written(record);
  }
  return kinds.dump();
}

}  // namespace wf::greenhouse
