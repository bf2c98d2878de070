// The welding stage's cracks, as the baker lays them on the vehicles that the room shows.

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "bake/pipeline/files.hpp"
#include "bake/studio.hpp"

namespace wf::bake {
namespace {

const Path baked = WHEELFORD_ASSETS;

/// Every number of each row line of a table, by the row's key.
std::map<std::string, std::vector<double>> table_numbers(const Path& file) {
  std::map<std::string, std::vector<double>> rows;
  const std::regex key(R"re(^\s*case "([^"]+)":(.*)$)re");
  const std::regex number(R"(-?\d+(\.\d+)?)");
  std::istringstream lines(read_file(file).value());
  for (std::string line; std::getline(lines, line);) {
    std::smatch row;
    if (!std::regex_match(line, row, key)) continue;
    const std::string data = row[2].str().substr(0, row[2].str().find("; return variants"));
    auto& numbers = rows[row[1].str()];
    for (auto it = std::sregex_iterator(data.begin(), data.end(), number); it != std::sregex_iterator(); ++it)
      numbers.push_back(std::stod(it->str()));
  }
  return rows;
}

/// The hue in degrees of a plainly coloured pixel, or a negative number for one that is grey, dark or not opaque.
double hue(std::uint32_t pixel) {
  const double r = (pixel >> 16 & 255) / 255.0, g = (pixel >> 8 & 255) / 255.0, b = (pixel & 255) / 255.0;
  const double high = std::max({r, g, b}), low = std::min({r, g, b});
  if ((pixel >> 24) < 250 || high <= 0.35 || (high - low) / high <= 0.35) return -1;
  const double span = high - low;
  const double sixth = high == r   ? std::fmod((g - b) / span + 6, 6)
                       : high == g ? (b - r) / span + 2
                                   : (r - g) / span + 4;
  return sixth * 60;
}

double hue_turn(double a, double b) {
  const double turn = std::abs(a - b);
  return std::min(turn, 360 - turn);
}

/// The cracks whose vehicle has no room for their paint within the torch's reach, and what they lie on instead.
struct Short {
  std::string vehicle;
  std::set<int> variants;
  bool on_a_wrong_bulbs_colour;  ///< the metal there looks more like another bulb's colour
};
// Every vehicle has room for each of its paints within reach.
const std::vector<Short> short_of_room{};
/// Whether the vehicle's rig draws that crack by hand.
bool drawn_by_hand(const std::string& vehicle, int variant) {
  const auto manifest = nlohmann::json::parse(
      read_file(baked / "trains_game/transport/puzzle" / vehicle / "vehicle.json").value_or("{}"), nullptr, false);
  return manifest.is_object() &&
         manifest.contains(nlohmann::json::json_pointer("/games/weld/drawn/" + std::to_string(variant)));
}

constexpr std::array<std::array<std::uint32_t, 3>, 6> combinations{{{0xFFCE0F, 0x007AE6, 0x08A600},
                                                                    {0x007AE6, 0x08A600, 0xE80F25},
                                                                    {0xFFCE0F, 0x08A600, 0xE80F25},
                                                                    {0xFFCE0F, 0xE80F25, 0x007AE6},
                                                                    {0x007AE6, 0xE80F25, 0xFFCE0F},
                                                                    {0x08A600, 0x956FBF, 0xE0772C}}};

TEST(WeldingCracks, LieOnTheirPaintAsTheRoomShowsTheVehicleOrOnMetalNoWrongBulbMatches) {
  const auto seams = table_numbers(baked / "welding/seams.table");
  const auto paints = table_numbers(baked / "welding/paint.table");
  ASSERT_FALSE(paints.empty());
  for (const auto& [vehicle, paint] : paints) {
    SCOPED_TRACE(vehicle);
    ASSERT_GE(paint.size(), 24U);
    ASSERT_EQ(seams.at(vehicle).size(), 48U);
    // The room stands the vehicle on the first frame of this animation.
    const Skeleton skeleton = load_skeleton(baked / "trains_game/transport/animations" / (vehicle + "_garage.json"));
    const Pose pose(skeleton, "wash_action", 1);
    const Picture figure = pose.render(pose.bounds());
    const auto shortfall = std::ranges::find(short_of_room, vehicle, &Short::vehicle);
    for (int variant = 0; variant < 6; ++variant) {
      if (drawn_by_hand(vehicle, variant)) continue;
      const auto entry = paint.begin() + 4 * variant;
      const std::uint32_t colour =
          std::uint32_t(entry[0]) << 16 | std::uint32_t(entry[1]) << 8 | std::uint32_t(entry[2]);
      const double own = hue(0xFF000000 | colour);
      const auto& offered = combinations.at(std::size_t(entry[3]));
      // The seam's points every 5 px, as the stage stands the vehicle at (512, 288).
      int on_own = 0, on_wrong = 0, samples = 0;
      const auto seam = seams.at(vehicle).begin() + 8 * variant;
      for (int k = 0; k < 3; ++k) {
        const Point from{seam[2 * k], seam[2 * k + 1]}, to{seam[2 * k + 2], seam[2 * k + 3]};
        const int steps = std::max(1, int(std::hypot(to.x - from.x, to.y - from.y) / 5));
        for (int i = 0; i < steps; ++i, ++samples) {
          const double t = double(i) / steps;
          const double there =
              hue(colour_at(figure, {from.x + (to.x - from.x) * t - 512, from.y + (to.y - from.y) * t - 288}));
          if (there < 0) continue;
          on_own += hue_turn(there, own) < 22;
          on_wrong += std::ranges::any_of(offered, [&](std::uint32_t other) {
            return other != colour && hue_turn(there, hue(0xFF000000 | other)) < hue_turn(there, own);
          });
        }
      }
      const double own_share = double(on_own) / samples, wrong_share = double(on_wrong) / samples;
      if (shortfall != short_of_room.end() && shortfall->variants.contains(variant)) {
        EXPECT_LT(own_share, 0.8) << variant << ": its paint has found room, and it is short no more";
        EXPECT_EQ(wrong_share > 0.5, shortfall->on_a_wrong_bulbs_colour) << variant;
        continue;
      }
      EXPECT_GE(own_share, 0.8) << variant << " lies on its paint";
      EXPECT_LE(wrong_share, 0.1) << variant;
    }
  }
}

}  // namespace
}  // namespace wf::bake
