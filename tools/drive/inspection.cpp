#include "drive/inspection.hpp"

#include <bit>
#include <initializer_list>

#include "engine/world/kind.hpp"

namespace wf {
namespace {

/// The 64-bit FNV-1a hash.
class Hasher {
 public:
  void add_text(std::string_view text) {
    for (const char letter : text) add_byte(static_cast<std::uint8_t>(letter));
    add_byte(0);
  }
  void add_whole(std::uint64_t number) {
    for (int shift = 0; shift < 64; shift += 8) add_byte(static_cast<std::uint8_t>(number >> shift));
  }
  void add_reals(std::initializer_list<double> numbers) {
    for (const double number : numbers) add_whole(std::bit_cast<std::uint64_t>(number));
  }
  std::uint64_t value() const { return value_; }

 private:
  void add_byte(std::uint8_t byte) { value_ = (value_ ^ byte) * 0x100000001b3; }

  std::uint64_t value_ = 0xcbf29ce484222325;
};

}  // namespace

std::uint64_t hash_of(World& world) {
  Hasher hash;
  hash.add_text(world.room().id.name);
  hash.add_reals({world.camera.left, world.camera.top, world.camera.right, world.camera.bottom});
  hash.add_whole(world.random().state());
  for (const Instance& it : world.all<Instance>()) {
    hash.add_whole(it.id());
    hash.add_text(kind_name(it));
    hash.add_text(it.figure.animation());
    hash.add_reals({it.pos.x, it.pos.y, it.depth, it.scale.x, it.scale.y, it.angle, it.alpha, it.figure.frame});
    hash.add_whole(it.visible ? 1 : 0);
  }
  return hash.value();
}

}  // namespace wf
