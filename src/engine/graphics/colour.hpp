/*
 * Holds a colour as three bytes without alpha, which travels separately, and unpacks whole numbers
 * in either byte order. Everything is constexpr, so the named colours are worked out at compile
 * time.
 */
#pragma once

#include <cstdint>

namespace wf {

struct Colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;

  /// As an artist writes it: 0xRRGGBB.
  static constexpr Colour hex(std::uint32_t rgb) { return {byte(rgb, 2), byte(rgb, 1), byte(rgb, 0)}; }
  /// As the game's tables hold it: red in the low byte.
  static constexpr Colour packed(std::uint32_t bgr) { return {byte(bgr, 0), byte(bgr, 1), byte(bgr, 2)}; }

  bool operator==(const Colour&) const = default;

 private:
  // `index` counts from the low byte, and the cast drops whatever lies above: of 0xf4573f, index 2
  // gives 0xf4 and index 0 gives 0x3f.
  static constexpr std::uint8_t byte(std::uint32_t value, int index) {
    return static_cast<std::uint8_t>(value >> (8 * index));
  }
};

namespace colours {
inline constexpr Colour white = Colour::hex(0xffffff);
inline constexpr Colour black = Colour::hex(0x000000);
inline constexpr Colour grey = Colour::hex(0x808080);
inline constexpr Colour red = Colour::hex(0xff0000);
inline constexpr Colour green = Colour::hex(0x00ff00);
inline constexpr Colour blue = Colour::hex(0x0000ff);
inline constexpr Colour yellow = Colour::hex(0xffff00);
}  // namespace colours

// Keep `t` from 0 to 1, so that each channel stays within a byte. Fractions are cut off: halfway
// from 0 to 255 is 127.
constexpr Colour mix(Colour from, Colour to, double t) {
  const auto channel = [t](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * t); };
  return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

}  // namespace wf
