#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <ostream>
#include <string>

#include "drive/driver.hpp"

/// For tests that play the game. Their folder's CMakeLists.txt is one line: `wheelford_tests(wash wf_drive)`.
namespace wf {

namespace screens {
inline constexpr PixelSize tablet{1024, 768};      // 4:3
inline constexpr PixelSize wide{1280, 720};        // 16:9
inline constexpr PixelSize long_phone{1680, 720};  // 21:9
inline constexpr std::array all{tablet, wide, long_phone};
/// The shapes at which a room's picture is judged: 4:3 small and large, 16:9, and the widest phone.
inline constexpr std::array framing{PixelSize{960, 720}, tablet, wide, PixelSize{2400, 1080}};
}  // namespace screens

inline std::ostream& operator<<(std::ostream& out, PixelSize size) { return out << size.width << 'x' << size.height; }

/// Expects that every asset loaded, that every sound asked for exists and that no handler faulted.
inline void expect_clean(const Driver& game) {
  EXPECT_THAT(game.names(Happening::Type::log), Not(Contains(testing::StartsWith("there is no sound"))));
  EXPECT_THAT(game.missing(), testing::IsEmpty());
  EXPECT_THAT(game.faults(), testing::IsEmpty());
}

/// Pixels where nothing was drawn: the cleared screen, which no picture of the house style uses.
inline int bare_pixels(const Image& screen) {
  int bare = 0;
  for (int y = 0; y < screen.size.height; ++y) {
    for (int x = 0; x < screen.size.width; ++x) {
      const std::uint8_t* pixel = screen.at(x, y);
      bare += pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
    }
  }
  return bare;
}

/// What of this process is in memory now.
inline double resident_mebibytes() {
  long mapped = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> mapped >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Runs `test(Driver&)` on a fresh game at each screen shape, and expects each run to be clean.
template <class Test>
void on_every_screen(const Test& test, Launch launch = {}) {
  for (const PixelSize size : screens::all) {
    SCOPED_TRACE(testing::Message() << "at " << size);
    launch.size = size;
    Driver game(launch);
    test(game);
    expect_clean(game);
  }
}

}  // namespace wf
