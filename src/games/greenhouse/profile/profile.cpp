/*
 * Reads and writes the layout file and offers changes to single records on top of that. A toy's
 * record is found by its kind and then by its id. Every change starts from a fresh read, so a
 * Profile that a caller already holds does not show it.
 */
#include "games/greenhouse/profile/profile.hpp"

#include "core/helpers/log.hpp"
#include "engine/world/kind.hpp"
#include "games/greenhouse/profile/profile_format.hpp"

namespace wf::greenhouse {
namespace {

std::optional<Profile> parse(World& world, const std::optional<std::string>& text) {
  const auto complain = [&](std::string_view what) { dlog(world, fmt::format("{}: skipped {}", profile_path, what)); };
  // Missing text and text that cannot be parsed both give no profile.
  return text ? parse_profile(*text, complain) : std::nullopt;
}

}  // namespace

bool has_profile(World& world) {
  return world.platform().saves.exists(profile_path) || world.platform().assets.exists(profile_path);
}

Profile read_profile(World& world) {
  WritableFolder& saves = world.platform().saves;
  if (saves.exists(profile_path)) {
    if (auto saved = parse(world, saves.read(profile_path))) return std::move(*saved);
    // Done before falling back to the starter, since the next write goes to this same path.
    const WriteResult kept = saves.keep_aside(profile_path);
    dlog(world, fmt::format("{} is damaged: {}", profile_path, kept ? "kept aside" : kept.error));
  }
  // Without a usable starter either, the profile is empty, not an error.
  return parse(world, world.platform().assets.read(profile_path)).value_or(Profile{});
}

bool write_profile(World& world, const Profile& profile) {
  const WriteResult written = world.platform().saves.write(profile_path, profile_text(profile));
  if (!written) dlog(world, fmt::format("{} was not saved: {}", profile_path, written.error));
  return static_cast<bool>(written);
}

std::string key_of(const Instance& toy) { return std::to_string(toy.id()); }

// The pointer leads into the given profile and is valid only as long as that profile and the
// record in it exist.
Record* read_instance_data(Profile& profile, const Instance& toy) {
  const auto records = profile.find(kind_name(toy));
  if (records == profile.end()) return nullptr;
  const auto record = records->second.find(key_of(toy));
  return record == records->second.end() ? nullptr : &record->second;
}

bool change_record(const Instance& toy, const std::function<void(Record&)>& change) {
  Profile profile = read_profile(toy.world());
  Record* record = read_instance_data(profile, toy);
  if (!record) return false;
  change(*record);
  return write_profile(toy.world(), profile);
}

bool add_record(const Instance& toy, const Record& record) {
  Profile profile = read_profile(toy.world());
  // Replaces the record if the toy already has one.
  profile[kind_name(toy)][key_of(toy)] = record;
  return write_profile(toy.world(), profile);
}

bool remove_record(const Instance& toy) {
  Profile profile = read_profile(toy.world());
  // If nothing was erased the file is left alone and the result is false.
  return profile[kind_name(toy)].erase(key_of(toy)) > 0 && write_profile(toy.world(), profile);
}

}  // namespace wf::greenhouse
