/*
 * Measures and renders real sentences in several scripts with the default assets, and then texts
 * that are empty, broken or huge. The checks work on sizes and on the sum of the coverage values,
 * so no reference pictures are needed.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "platform/files/places.hpp"
#include "platform/text/text_renderer.hpp"

namespace wf {
namespace {

class Text : public testing::Test {
 protected:
  // Must stay above the renderer, which is built from it: members are constructed in the order of
  // their declaration.
  Assets assets{Folder(default_assets_folder())};
  TextRenderer text{assets};
};

// Adds up the coverage along the four edges; 0 means that no glyph touches the border and so none
// looks cut off. Corners are counted twice, which does not matter to a check against 0.
int ink_on_the_border(const TextPicture& picture) {
  const auto [width, height] = picture.size;
  int ink = 0;
  for (int x = 0; x < width; ++x) ink += picture.coverage[x] + picture.coverage[(height - 1) * width + x];
  for (int y = 0; y < height; ++y) ink += picture.coverage[y * width] + picture.coverage[y * width + width - 1];
  return ink;
}

TEST_F(Text, EveryScriptHasItsGlyphsAndWrapsWithoutClipping) {
  const std::pair<const char*, const char*> sentences[] = {
      {"en", "Let's wash the big yellow truck together!"},
      {"ru", "Давай вместе помоем большой жёлтый грузовик!"},
      {"ar", "هيا نغسل الشاحنة الصفراء الكبيرة معًا!"},
      {"fa", "بیا با هم کامیون زرد بزرگ را بشوییم!"},
      {"hi", "चलो मिलकर बड़े पीले ट्रक को धोते हैं!"},
      {"th", "มาล้างรถบรรทุกสีเหลืองคันใหญ่ด้วยกันเถอะ"},
      {"vi", "Chúng mình cùng rửa chiếc xe tải màu vàng nhé!"},
      {"zh", "我们一起来洗这辆黄色的大卡车吧！"},
  };
  for (const auto& [language, sentence] : sentences) {
    SCOPED_TRACE(language);
    const TextStyle wrapped{.size = 30, .max_width = 200, .language = language};
    EXPECT_TRUE(text.has_glyphs(sentence, wrapped));
    const PixelSize size = text.measure(sentence, wrapped);
    EXPECT_LE(size.width, 202);
    // More than one and a half times the height of the unwrapped sentence shows that the text
    // really broke into further lines.
    EXPECT_GT(size.height, 1.5 * text.measure(sentence, {.size = 30, .language = language}).height);

    const TextPicture picture = text.render(sentence, wrapped, 2);
    ASSERT_EQ(picture.size, (PixelSize{2 * size.width, 2 * size.height}));
    // As much ink as 2000 pixels at 255 each, so a blank or nearly blank picture fails.
    EXPECT_GT(std::accumulate(picture.coverage.begin(), picture.coverage.end(), 0), 255 * 2000);
    EXPECT_EQ(ink_on_the_border(picture), 0);
  }
  // An Egyptian hieroglyph, to show that has_glyphs() can also answer no.
  EXPECT_FALSE(text.has_glyphs("𓀀", {}));
}

TEST_F(Text, EmptyBrokenAndHugeTextsStillGiveAPicture) {
  // Nothing at all, bytes that are not valid UTF-8, and a line far too wide: even the first must
  // have some width, and the last must stay within 4096.
  for (const std::string& odd : {std::string(), std::string("\xff\xfe"), std::string(5000, 'W')}) {
    const TextPicture picture = text.render(odd, {});
    EXPECT_GT(picture.size.width, 0);
    EXPECT_LE(picture.size.width, 4096);
    EXPECT_EQ(std::ssize(picture.coverage), picture.size.width * picture.size.height);
  }
}

}  // namespace
}  // namespace wf
