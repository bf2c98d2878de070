/*
 * Boils the state of the game down to one hash for each `StatePart`, and those down to a single
 * number. `fingerprint` walks the instances once, feeding several hashers side by side, then reads
 * the save folder from disk and takes the sounds from its caller. The order in which values are
 * fed is part of the result, so adding, dropping or swapping one makes hashes taken earlier
 * incomparable.
 */
#include "drive/inspection.hpp"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "core/art/loading.hpp"
#include "engine/world/kind.hpp"

namespace wf {
namespace {

/// The 64-bit FNV-1a hash.
class Hasher {
 public:
  void add_text(std::string_view text) {
    for (const char letter : text) add_byte(static_cast<std::uint8_t>(letter));
    // The closing zero keeps neighbouring texts apart: without it "ab", "c" and "a", "bc" would
    // feed the same bytes.
    add_byte(0);
  }
  void add_whole(std::uint64_t number) {
    // Feeds the lowest byte first by shifting, so the result does not depend on the byte order of
    // the machine.
    for (int shift = 0; shift < 64; shift += 8) add_byte(static_cast<std::uint8_t>(number >> shift));
  }
  void add_reals(std::initializer_list<double> numbers) {
    // Takes the exact bits, so the smallest rounding difference shows, and 0.0 and -0.0 count as
    // different.
    for (const double number : numbers) add_whole(std::bit_cast<std::uint64_t>(number));
  }
  std::uint64_t value() const { return value_; }

 private:
  void add_byte(std::uint8_t byte) { value_ = (value_ ^ byte) * 0x100000001b3; }

  std::uint64_t value_ = 0xcbf29ce484222325;
};

/// By name, and without the folder itself, whose place differs from run to run. The logs below it are left out: they
/// are not read back.
void add_saves(Hasher& hash, const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error code, a folder that does not exist gives no files rather than an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error)) files.push_back(entry.path());
  }
  // The directory is listed in no specified order, which would otherwise leak into the hash.
  std::ranges::sort(files);
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    hash.add_text(file.filename().string());
    hash.add_text(std::string(std::istreambuf_iterator<char>(in), {}));
  }
}

}  // namespace

std::string_view name_of(StatePart part) {
  switch (part) {
    case StatePart::room: return "room";
    case StatePart::random: return "random";
    case StatePart::instances: return "instances";
    case StatePart::figures: return "figures";
    case StatePart::timers: return "timers";
    case StatePart::saves: return "saves";
    case StatePart::sounds: return "sounds";
  }
  return "?";
}

Fingerprint fingerprint(World& world, std::span<const std::string> sounds_started) {
  std::array<Hasher, state_parts.size()> parts;
  // The enumerator's value serves as the index, so `state_parts` must list the parts in the order
  // of the enum.
  const auto part = [&](StatePart which) -> Hasher& { return parts.at(static_cast<std::size_t>(which)); };

  part(StatePart::room).add_text(world.room().id.name);
  part(StatePart::room).add_reals({world.camera.left, world.camera.top, world.camera.right, world.camera.bottom});
  part(StatePart::random).add_whole(world.random().state());
  for (const Instance& it : world.all<Instance>()) {
    Hasher& instances = part(StatePart::instances);
    instances.add_whole(it.id());
    instances.add_text(kind_name(it));
    instances.add_reals(
        {it.pos.x, it.pos.y, it.velocity.x, it.velocity.y, it.depth, it.scale.x, it.scale.y, it.angle, it.alpha});
    // Packs the colours into one number: red 1, green 2 and blue 3 give 1 + 512 + 196608 = 197121.
    instances.add_whole(it.tint.red | it.tint.green << 8 | it.tint.blue << 16);
    instances.add_whole((it.visible ? 1 : 0) | (it.persistent ? 2 : 0));

    Hasher& figures = part(StatePart::figures);
    figures.add_whole(it.id());
    figures.add_text(sprite_name(world, it.sprite()));
    figures.add_text(it.figure.animation());
    figures.add_reals({it.figure.frame, it.figure.speed});

    Hasher& timers = part(StatePart::timers);
    // The id is added even for an instance without timers, and ties the numbers that follow to
    // their owner.
    timers.add_whole(it.id());
    for (const Timer* timer : it.timers()) timers.add_whole(static_cast<std::uint64_t>(timer->remaining()));
  }
  add_saves(part(StatePart::saves), world.platform().saves.root());
  for (const std::string& sound : sounds_started) part(StatePart::sounds).add_text(sound);

  Fingerprint hashes;
  std::ranges::transform(parts, hashes.begin(), &Hasher::value);
  return hashes;
}

std::uint64_t hash_of(World& world) {
  Hasher hash;
  // No sounds are passed, so their part keeps the hasher's starting value and cannot tell two
  // states apart.
  for (const std::uint64_t part : fingerprint(world)) hash.add_whole(part);
  return hash.value();
}

}  // namespace wf
