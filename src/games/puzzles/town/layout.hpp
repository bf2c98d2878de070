#pragma once

#include <vector>

#include "core/vehicles/catalogue.hpp"
#include "games/puzzles/layout_row.hpp"

/// How each of the town's vehicles comes apart. The drawings in content/art/transport are cut to these tables.
namespace wf::puzzles {

/// One row for each part. Picture numbers run against the rows: the last row is "part_0.png".
inline std::vector<LayoutRow> get_puzzle_pack(VehicleType type) {
  // clang-format off
  switch (type) {
    case vehicles::dumper:
      return {{0, {134, 117}, 0}, {0, {-136, 119}, 1}, {2, {173, -6}, 2}, {3, {2, 35}, 3}, {4, {-140, 77}, 3},
              {5, {-104, -68}, 4}};
    case vehicles::flatbed_truck:
      return {{0, {-201, 132}, 0}, {0, {223, 132}, 1}, {2, {31, 108}, 2}, {3, {-83, -17}, 3}, {4, {240, 16}, 3}};
    case vehicles::aerial_platform:
      return {{0, {157, 106}, 0}, {0, {-202, 105}, 1}, {2, {-107, -96}, 2}, {3, {159, -4}, 2}, {4, {-102, 35}, 3},
              {5, {-110, -3}, 4}};
    case vehicles::concrete_pump:
      return {{0, {227, 103}, 0}, {1, {-75, 105}, 1}, {2, {32, 57}, 2}, {3, {191, 1}, 3}, {4, {-126, 50}, 3},
              {5, {-76, -48}, 4}};
    case vehicles::roof_crane:
      return {{0, {-135, 135}, -44}, {0, {175, 135}, -43}, {2, {215, 23}, -42}, {3, {2, 108}, -41},
              {4, {-59, 109}, -40}, {5, {-145, -6}, -40}, {6, {77, -47}, -40}, {7, {-18, -103}, -39}};
    case vehicles::mini_lift:
      return {{0, {-160, 117}, 0}, {1, {37, 109}, 0}, {2, {-61, -23}, 0}, {3, {-80, 24}, 1}, {4, {121, -19}, 2}};
    default: return {};
  }
  // clang-format on
}

/// Where the vehicle stands on the raised lift.
constexpr Vec2 get_transport_position(VehicleType type) {
  switch (type) {
    case vehicles::aerial_platform:
    case vehicles::concrete_pump:
    case vehicles::mini_lift: return {630, 350};
    case vehicles::roof_crane: return {630, 300};
    default: return {630, 325};
  }
}

}  // namespace wf::puzzles
