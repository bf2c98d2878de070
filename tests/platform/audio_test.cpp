#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/audio/limiter.hpp"
#include "platform/audio/speakers.hpp"
#include "platform/files/temporary_folder.hpp"

namespace wf {
namespace {

constexpr int rate = 44100;
/// Of the mix: what a tone loses to the limiter is at most this much of the ceiling.
constexpr float least_kept = 0.85f;

struct Tone {
  float left;
  float right = left;
  double hertz = 440;
};

/// Interleaved left and right samples: so many seconds of each tone in turn. A tone starts at its crest.
std::vector<float> tones(std::initializer_list<std::pair<Tone, double>> parts) {
  std::vector<float> samples;
  for (const auto& [tone, seconds] : parts) {
    for (int at = 0; at < seconds * rate; ++at) {
      const auto wave = static_cast<float>(std::cos(2 * std::numbers::pi * tone.hertz * at / rate));
      samples.insert(samples.end(), {tone.left * wave, tone.right * wave});
    }
  }
  return samples;
}

/// Limits the samples in pieces of the size that a sound device asks for.
std::vector<float> limited(std::vector<float> samples) {
  Limiter limiter(rate);
  constexpr std::size_t piece = 2 * 1024;
  for (std::size_t at = 0; at < samples.size(); at += piece) {
    limiter.process(std::span(samples).subspan(at, std::min(piece, samples.size() - at)));
  }
  return samples;
}

float peak(std::span<const float> samples) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

TEST(Limiter, HoldsEveryPeakAtTheCeiling) {
  std::vector<float> spike = tones({{{0}, 0.2}});
  spike[rate / 5] = -4;
  const struct {
    std::string_view name;
    std::vector<float> samples;
  } cases[] = {
      {"a lone spike", spike},
      {"a loud tone", tones({{{2}, 1}})},
      {"a low loud hum", tones({{{1.5f, 1.5f, 40}, 1}})},
      {"a quiet tone that turns loud", tones({{{0.5f}, 0.3}, {{1.6f}, 0.3}})},
      {"one loud side", tones({{{0.1f, 3}, 0.5}})},
  };

  for (const auto& [name, samples] : cases) {
    const std::vector<float> out = limited(samples);
    EXPECT_LE(peak(out), Limiter::ceiling) << name;
    EXPECT_GE(peak(out), least_kept * Limiter::ceiling) << name;
  }
}

TEST(Limiter, LeavesWhatStaysUnderTheCeilingAsItWasAndRecovers) {
  const std::vector<float> in = tones({{{0.8f, -0.6f}, 0.5}, {{1.5f, 0.2f}, 0.2}, {{0.8f, -0.6f}, 2}});
  const std::vector<float> out = limited(in);
  const auto late = std::ranges::find_if(out, [](float sample) { return sample != 0; }) - out.begin();
  ASSERT_LT(late, 2 * rate / 100);
  ASSERT_EQ(late % 2, 0);
  /// The samples of that stretch of the input, and of the output as it comes a moment later.
  const auto stretch = [&](const std::vector<float>& samples, double from, double to, std::ptrdiff_t delay = 0) {
    return std::span(samples).subspan(2 * static_cast<std::size_t>(from * rate) + delay,
                                      2 * static_cast<std::size_t>((to - from) * rate));
  };

  EXPECT_THAT(stretch(out, 0, 0.49, late), testing::ElementsAreArray(stretch(in, 0, 0.49)));
  EXPECT_THAT(stretch(out, 2.2, 2.69, late), testing::ElementsAreArray(stretch(in, 2.2, 2.69)));
  // Where the mix is too loud it is turned down whole, both sides alike, and keeps its shape: it is not clipped.
  const auto loud_in = stretch(in, 0.55, 0.65);
  const auto loud_out = stretch(out, 0.55, 0.65, late);
  float most_amiss = 0;
  for (std::size_t at = 0; at < loud_in.size(); ++at) {
    most_amiss = std::max(most_amiss, std::abs(loud_out[at] - loud_in[at] * Limiter::ceiling / 1.5f));
  }
  EXPECT_LT(most_amiss, 0.005);
}

TEST(Speakers, HoldTheMixUnderTheCeilingHoweverMuchPlaysAtOnce) {
  const TemporaryFolder folder;
  const auto tone = folder.path() / "tone.ogg";
  ASSERT_EQ(std::system(fmt::format("sox -n -r 44100 -c 1 '{}' synth 1 sine 440 vol 0.25", tone.string()).c_str()), 0);
  Speakers speakers(Speakers::Output::loopback);
  ASSERT_TRUE(speakers.audible());

  for (AudioDevice::Channel channel = 1; channel <= 8; ++channel) speakers.start(channel, tone, false);
  speakers.update();
  std::vector<float> heard;
  for (const std::int16_t sample : speakers.listen(Speakers::loopback_rate / 2)) heard.push_back(sample / 32768.0f);
  EXPECT_LE(peak(heard), Limiter::ceiling);
  EXPECT_GE(peak(heard), least_kept * Limiter::ceiling);
}

}  // namespace
}  // namespace wf
