/*
 * Measures the shipped .ogg files and small effects made on the spot from recipe text. effect_of
 * takes a text from parsing to samples, and clicks_at_seam judges the join of a loop for shipped
 * and fresh sounds alike. Faults in a recipe are expected as a SourceError whose message names the
 * file and line.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bake/pipeline/error.hpp"
#include "bake/pipeline/files.hpp"
#include "bake/sound/effects/effect.hpp"
#include "bake/sound/ogg.hpp"
#include "bake/sound/signal/loudness.hpp"

namespace wf::bake::sound {
namespace {

// Only the last recipe in the text becomes sound; those before it are in the book for it to use.
// The text must hold at least one recipe, as back() is taken without a check.
Samples effect_of(const std::string& text) {
  const auto recipes = parse_recipes(text, "test.sfx");
  RecipeBook book;
  book.add(recipes);
  book.check_uses(recipes.back());
  return make_effect(book, recipes.back());
}

/// A click is a sharper kink at the seam than any in the sound around it.
bool clicks_at_seam(Samples loop) {
  constexpr std::size_t reach = 2000;
  constexpr float encoder_noise = 0.008F;
  // The last 2000 samples move to the front, so the old end sits at index 1999 and the old start
  // at 2000. The loop below reads up to index 4000, so a sound needs at least 4001 samples.
  std::rotate(loop.begin(), loop.end() - reach, loop.end());
  float at_seam = 0, around = 0;
  for (std::size_t i = 1; i < 2 * reach; ++i) {
    // Only the second differences centred on 1999 and 2000 span the seam; the other 3997 tell how
    // sharp the sound is by itself.
    float& sharpest = i == reach - 1 || i == reach ? at_seam : around;
    sharpest = std::max(sharpest, std::abs(loop[i - 1] - 2 * loop[i] + loop[i + 1]));
  }
  return at_seam > 1.5F * around + encoder_noise;
}

TEST(BakedSounds, NoneClipsOrClicks) {
  const Path assets = WHEELFORD_ASSETS;
  const auto files = files_below(assets, ".ogg");
  ASSERT_FALSE(files.empty());
  for (const Path& file : files) {
    SCOPED_TRACE(file.string());
    const auto [channels, rate, loops] = decode_ogg(read_file(assets / file).value());
    for (const Samples& channel : channels) {
      EXPECT_LT(peak(channel), from_decibels(-1));
      EXPECT_NEAR(std::accumulate(channel.begin(), channel.end(), 0.0) / channel.size(), 0, 0.003);
      if (loops) {
        EXPECT_FALSE(clicks_at_seam(channel));
      } else {
        EXPECT_LT(std::max(std::abs(channel.front()), std::abs(channel.back())), 0.01);
      }
    }
  }
}

TEST(BakedSounds, MusicEndsOnItsLastBarLine) {
  const auto music = decode_ogg(read_file(Path(WHEELFORD_ASSETS) / "builtin/snd_menu_bg.ogg").value());
  // 128 beats at 104 a minute last 73.846 seconds.
  EXPECT_NEAR(seconds_of(music.channels[0].size()), 32 * 4 * 60.0 / 104, 0.001);
}

// The game waits for a voice line to end, so Opus's frames and its resampling must not lengthen or shorten it.
TEST(Speech, DecodesAsLongAsItWasSpoken) {
  constexpr int rate = 22050;
  for (const std::size_t length : {1, 2645, 22050, 31337}) {
    Samples speech(length);
    for (std::size_t i = 0; i < length; ++i) speech[i] = 0.3F * static_cast<float>(std::sin(0.1 * i));
    const auto decoded = decode_ogg(encode_speech(speech, rate));
    ASSERT_EQ(decoded.channels.size(), 1);
    EXPECT_EQ(decoded.rate, opus_rate);
    EXPECT_NEAR(static_cast<double>(decoded.channels[0].size()), static_cast<double>(length) * opus_rate / rate, 1)
        << length;
  }
}

TEST(Effects, LoopsCloseWhateverTheirLayersDo) {
  // Neither the 0.7-second hum nor a pitch of 333.3 fits a whole number of times into the
  // one-second loop, and the layer at 0.9 lasting 0.5 runs past its end.
  for (const char* layer :
       {"sine pitch=333.3", "sine pitch=200,470 vibrato=3.3 tremolo=2.6 fm=1.37", "saw pitch=97.7 low=300 q=8",
        "sine pitch=333 volume=0,1", "sine pitch=301 at=0.9 len=0.5", "use hum shift=1.3", "use hum"}) {
    const Samples loop = effect_of(std::string("part hum loop=0.7\nsine pitch=251\nsound a loop=1 room=0.2\n") + layer);
    EXPECT_EQ(loop.size(), sample_count(1)) << layer;
    EXPECT_FALSE(clicks_at_seam(loop)) << layer;
  }
  // A loop cut 110 samples short must be caught, or the checks above would prove nothing.
  Samples cut = effect_of("sound a loop=1\nsine pitch=100");
  cut.resize(cut.size() - 110);
  EXPECT_TRUE(clicks_at_seam(cut));
}

TEST(Effects, ComeOutAtTheirLevelAndTheSameEachTime) {
  const std::string layers = "\nnoise band=900 len=0.1 gain=-30 repeat=3 every=0.1 jitter=1\nmarimba gain=-25";
  const Samples effect = effect_of("sound a level=-6" + layers);
  EXPECT_NEAR(loudness(effect), from_decibels(effect_loudness - 6), 0.001);
  // The jittered noise must not depend on the run or on the recipe's name, so sounds a and b
  // encode to the same bytes.
  EXPECT_EQ(encode_ogg({effect}, false), encode_ogg({effect_of("sound b level=-6" + layers)}, false));
}

TEST(Effects, AFaultNamesItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"sound a\n\nkazoo len=1", "test.sfx:3: \"kazoo\" is no kind"},
      {"sound a\nsine pitch=F#4 len=1 pich=3 # sharp", "test.sfx:2: this line takes no setting \"pich\""},
      {"sound a\nsine pitch=440,0 len=1", "test.sfx:2: \"0\" is not a number from"},
      {"sound a\nnoise", "test.sfx:2: outside a loop this needs a len"},
      {"sound a\nuse b", "test.sfx:2: \"b\" is in neither"},
      {"sound a\nuse a", "test.sfx:1: this recipe uses itself"},
      {"sound a\nnoise len=1 volume=0", "test.sfx:2: this layer is silent"},
      {"sound ../a", "test.sfx:1: a name is a path below"},
  };
  for (const auto& [text, complaint] : cases) {
    EXPECT_THAT([&] { effect_of(text); }, testing::ThrowsMessage<SourceError>(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace wf::bake::sound
