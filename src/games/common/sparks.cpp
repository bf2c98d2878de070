/*
 * Throws one frame's sparks off the rim of a disc, each with a random heading that also settles
 * where on the rim it starts.
 */
#include "games/common/sparks.hpp"

namespace wf {
namespace {

constexpr int sparks_a_frame = 9;

}  // namespace

GrinderSparks::GrinderSparks(Sprite spark)
    : spark_{.sprite = std::move(spark),
             .life = {7, 13},
             .speed = {12, 24},
             .acceleration = -0.8,
             .gravity = {0, 0.5},
             .size = {0.5, 1.1},
             .growth = -0.04,
             .colours = {colours::white, colours::white, Colour::hex(0xff9040)},
             .alphas = {1, 1, 1, 0}} {}

void GrinderSparks::throw_from(Spray& spray, Random& random, Vec2 centre, double radius) const {
  ParticleType spark = spark_;
  for (int i = 0; i < sparks_a_frame; ++i) {
    const double heading = random.real(110, 290);
    spark.direction = spark.angle = heading;
    // The start lies 45 degrees short of the heading: a spark heading 200 leaves the rim at 155.
    spray.particles.burst(spark, centre + polar(radius, heading - 45), 1);
  }
}

}  // namespace wf
