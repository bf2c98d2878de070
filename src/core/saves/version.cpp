/*
 * Compares dotted versions and remembers which version was first launched here. The stored version
 * is written only when "ver.json" gives none, so later launches compare themselves with the first.
 */
#include "core/saves/version.hpp"

#include <charconv>
#include <optional>
#include <vector>

#include "core/saves/save_map.hpp"
#include "engine/world/world.hpp"

namespace wf {
namespace {

constexpr SaveKey<std::string_view> first_version{"ver", WHEELFORD_VERSION};

// "1.10" gives {1, 10}. Empty text, "1.", "1..2", "1a" and a number too large for `unsigned` give
// none.
std::optional<std::vector<unsigned>> numbers_of(std::string_view version) {
  std::vector<unsigned> numbers;
  const char* const end = version.data() + version.size();
  for (const char* at = version.data();; ++at) {
    const auto [next, error] = std::from_chars(at, end, numbers.emplace_back());
    if (error != std::errc() || (next != end && *next != '.')) return std::nullopt;
    if (next == end) return numbers;
    at = next;
  }
}

}  // namespace

bool newer_version(std::string_view version, std::string_view than) {
  const auto ours = numbers_of(version);
  const auto theirs = numbers_of(than);
  // Vectors compare item by item: 1.10 is above 1.9, and 1.2.0 is above 1.2 because it is longer.
  return ours && theirs && *ours > *theirs;
}

Installation::Installation(World& world) {
  SaveMap file(world.platform(), "ver.json");
  if (!file.loaded()) file.store(first_version, first_version.fallback);
  install_kind = newer_version(first_version.fallback, file.get(first_version)) ? "reinst" : "inst";
}

}  // namespace wf
