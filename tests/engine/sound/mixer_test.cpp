/*
 * Advances a mixer frame by frame on a headless platform and checks when sounds end, hold, give
 * way to others or fail to load, once with a Vorbis tone and once with an Opus one. The fixture
 * makes the tone with outside tools, so sox and opusenc must be installed. Time moves only when a
 * test advances the mixer, by a thirtieth of a second a frame. The last test mixes through
 * loopback speakers instead and measures the samples that come out.
 */
#include "engine/sound/mixer.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

#include "platform/audio/speakers.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/host.hpp"

namespace wf {
namespace {

constexpr double frame = 1.0 / 30;

/// Assets with one built-in sound, "tone": a second of sine at a quarter of full level, in Vorbis as effects are, or in
/// Opus as voices are.
class Sounds : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(assets.path() / "builtin");
    const auto file = assets.path() / "builtin/tone.ogg";
    const auto wave = assets.path() / "tone.wav";
    const std::string make =
        GetParam() == "vorbis"
            ? fmt::format("sox -n -r 44100 -c 1 '{}' synth 1 sine 440 vol 0.25", file.string())
            : fmt::format("sox -n -r 48000 -c 1 -b 16 '{0}' synth 1 sine 440 vol 0.25 && opusenc --quiet '{0}' '{1}'",
                          wave.string(), file.string());
    ASSERT_EQ(std::system(make.c_str()), 0);
  }
  void run(int frames) {
    for (int done = 0; done < frames; ++done) mixer.advance(frame);
  }

  // The order matters: the host is given the folder's path and the mixer the host's platform, so
  // each is built before the next and outlives it.
  TemporaryFolder assets;
  HeadlessPlatform host{{.assets = assets.path()}};
  Mixer mixer{host.platform()};
};

// The tone lasts 30 frames. At pitch 2 it is over after 15, which leaves find only the plain one,
// at 0.5 s. The loop's fade from 1 to 0 is halfway by then; silent after 30 frames, it still plays
// on, and 45 frames wrap it to 1.5 - 1 = 0.5 s.
TEST_P(Sounds, LastExactlyAsLongAsGameTimeSays) {
  const Sound plain = mixer.play("tone");
  const Sound quick = mixer.play("tone");
  const Sound looping = mixer.stream("builtin/tone.ogg", {.loop = true});
  quick.set_pitch(2);
  looping.set_gain(0, 1);

  run(15);
  EXPECT_FALSE(quick);
  EXPECT_NEAR(mixer.find("tone").position(), 0.5, 1e-9);
  EXPECT_NEAR(looping.gain(), 0.5, 1e-9);
  run(14);
  EXPECT_TRUE(plain);
  run(1);
  EXPECT_FALSE(plain);
  EXPECT_EQ(looping.gain(), 0);
  run(15);
  EXPECT_NEAR(looping.position(), 0.5, 1e-9);
  EXPECT_EQ(mixer.stream_count(), 1);
  EXPECT_THAT(host.names(Happening::Type::sound), testing::ElementsAre("tone", "tone", "builtin/tone"));
}

// Started after pause_all, the second tone runs out within the 40 frames, and stopping it once
// more does no harm. The held one has not moved meanwhile: three frames after resuming it stands
// at 3 / 30 = 0.1 s.
TEST_P(Sounds, PausingAllHoldsOnlyWhatWasPlaying) {
  const Sound held = mixer.play("tone");
  mixer.pause_all();
  const Sound later = mixer.play("tone");
  run(40);
  EXPECT_TRUE(held.paused());
  EXPECT_FALSE(later);

  mixer.resume_all();
  later.stop();
  run(3);
  EXPECT_NEAR(held.position(), 0.1, 1e-9);
}

TEST_P(Sounds, TheLowestPriorityGivesWayWhenChannelsRunOut) {
  const Sound music = mixer.play("tone", {.priority = 1});
  // Counts from 1 because the music already holds a channel, so this fills them exactly.
  for (int more = 1; more < Mixer::channels; ++more) mixer.play("tone");
  EXPECT_TRUE(music);
  EXPECT_TRUE(mixer.play("tone", {.priority = 20}));
  EXPECT_FALSE(music);
  EXPECT_FALSE(mixer.play("tone", {.priority = 1}));
}

TEST_P(Sounds, ABrokenFileIsReportedAsMissing) {
  WritableFolder folder(assets.path());
  const std::string whole = *folder.read("builtin/tone.ogg");
  std::string flipped = whole;
  // One changed bit keeps the length, but the checksum of its Ogg page no longer fits.
  flipped[whole.size() - 100] ^= 1;
  const std::string broken[] = {"", "no sound at all", whole.substr(0, 200), whole.substr(0, whole.size() - 10),
                                flipped};

  for (const std::string& bytes : broken) {
    // The five lengths differ, so each broken file gets a name of its own. Each is tried twice but
    // reported once, which with "absent" makes 5 + 1 reports.
    const std::string file = std::to_string(bytes.size()) + ".ogg";
    ASSERT_TRUE(folder.write(file, bytes));
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_FALSE(mixer.stream(file)) << file;
  }
  EXPECT_FALSE(mixer.play("absent"));
  EXPECT_EQ(host.names(Happening::Type::missing).size(), std::size(broken) + 1);
}

TEST_P(Sounds, AreReallyMixedAndComeBackAfterAStall) {
  Speakers speakers(Speakers::Output::loopback);
  ASSERT_TRUE(speakers.audible());
  const Host real({.assets = assets.path()}, host.device(), speakers, Journal());
  Mixer heard(real.platform());
  /// The loudest sample in the last of that many frames.
  const auto peak_after = [&](int frames) {
    std::vector<std::int16_t> samples;
    for (int done = 0; done < frames; ++done) {
      heard.advance(frame);
      speakers.update();
      samples = speakers.listen(Speakers::loopback_rate / 30);
    }
    return std::ranges::max(samples) / 32768.0;
  };
  constexpr double tolerance = 0.02;

  heard.play("tone");
  heard.play("tone", {.gain = 0.5});
  // 0.25 + 0.5 * 0.25 = 0.375, read in frame 29 while both tones still sound; four frames later
  // they are over.
  EXPECT_NEAR(peak_after(29), 0.375, tolerance);
  EXPECT_NEAR(peak_after(4), 0, tolerance);

  const Sound music = heard.play("tone", {.loop = true});
  EXPECT_NEAR(peak_after(140), 0.25, tolerance);
  // Draws five seconds of sound without advancing a frame, which is the stall; the loop must be
  // heard again within three frames.
  speakers.listen(5 * Speakers::loopback_rate);
  EXPECT_NEAR(peak_after(3), 0.25, tolerance);
  music.pause();
  EXPECT_NEAR(peak_after(3), 0, tolerance);
  music.resume();
  EXPECT_NEAR(peak_after(3), 0.25, tolerance);
  speakers.set_suspended(true);
  EXPECT_NEAR(peak_after(3), 0, tolerance);
  speakers.set_suspended(false);
  music.stop();
  EXPECT_NEAR(peak_after(3), 0, tolerance);
}

INSTANTIATE_TEST_SUITE_P(Codecs, Sounds, testing::Values("vorbis", "opus"),
                         [](const auto& codec) { return codec.param; });

}  // namespace
}  // namespace wf
