/*
 * Feeds damaged pictures, skeletons and shaders to the loaders and checks that each failure is
 * noted by name and leaves the program running. Every bad file is a sound one with a single spot
 * changed, or a sound picture with bad settings beside it. A fresh studio for each bad picture or
 * skeleton keeps the list of missing names down to that one case.
 */
#include <gmock/gmock.h>

#include "engine/graphics/studio.hpp"

namespace wf {
namespace {

using testing::ElementsAre;

// Changes the first match only. If the old text is absent, find gives npos and replace throws, so
// a pair that no longer fits the crane cannot pass unnoticed.
std::string replaced(std::string text, std::string_view old, std::string_view with) {
  return text.replace(text.find(old), old.size(), with);
}

TEST(LoadingTest, ABadPictureIsNotedAsMissing) {
  const std::string sound = ring_png(32);
  // Overwrites bytes in place. In a PNG the width starts at byte 16, the height at 20, and the
  // colour type is byte 25; a 1 at byte 22 turns 32 rows into 288.
  const auto patched = [&](std::size_t at, std::string_view bytes) {
    return std::string(sound).replace(at, bytes.size(), bytes);
  };
  struct Case {
    const char* fault;
    std::string file;
    std::string meta = "{}";
  };
  for (const Case& bad : {Case{"empty", ""},
                          {"cut off", sound.substr(0, sound.size() / 2)},
                          {"absurd width", patched(16, "\x7f\xff")},
                          {"more rows than pixels", patched(22, "\x01")},
                          {"unknown colour type", patched(25, "\x09")},
                          {"damaged pixels", patched(60, "noise")},
                          {"more frames than columns", sound, R"({"frames": 33})"},
                          {"absurd count of frames", sound, R"({"frames": 1e30})"},
                          {"half an origin", sound, R"({"origin": [1]})"},
                          {"not JSON", sound, "frames"}}) {
    Studio studio;
    studio.put("picture.meta", bad.meta);
    EXPECT_FALSE(studio.picture(bad.file)) << bad.fault;
    // The picture's name is noted even when the fault lies in its settings.
    EXPECT_THAT(studio.missing(), ElementsAre("picture.png")) << bad.fault;
  }
}

TEST(LoadingTest, ABadSkeletonIsNotedAsMissing) {
  // Indices must point at something that exists, and a parent must come before its child: bone 1
  // may name neither itself nor bone 2. The rectangle moved to x 59 would end at 71 on a page 64
  // wide.
  const std::vector<std::pair<const char*, const char*>> faults{
      {R"("skeleton": 1)", R"("skeleton": 2)"},
      {R"("animations": [)", R"("animations": )"},
      {R"("crane.0.png")", R"("../crane.0.png")"},
      {R"("crane.0.png")", R"("absent.png")"},
      {R"("page": 0)", R"("page": 1)"},
      {"[49, 1, 12, 12]", "[59, 1, 12, 12]"},
      {R"("parent": 0)", R"("parent": 2)"},
      {R"("parent": 0)", R"("parent": 1)"},
      {R"("x": 20)", R"("x": 1e999)"},
      {R"("x": 20)", R"("x": "far")"},
      {R"("bone": 0)", R"("bone": -1)"},
      {R"("picture": 1)", R"("picture": 2)"},
      {R"("frames": 10)", R"("frames": 0)"},
      {"[[0, 0], [10, 180]]", "[[10, 0], [0, 180]]"},
      {"[[0, 0], [10, 180]]", "[]"},
      {R"("slot": 1, "channel")", R"("slot": 2, "channel")"},
  };
  for (const auto& [sound, bad] : faults) {
    Studio studio;
    // Pages are looked up beside the skeleton. The studio also has a crane.0.png one folder up, so
    // the "../" case fails for leaving the folder and not for want of a file.
    studio.put("sub/crane.0.png", png({64, 16}, white_pixel));
    studio.put("sub/crane.json", replaced(std::string(crane_json), sound, bad));
    EXPECT_FALSE(studio.graphics.load_skeleton("sub/crane.json")) << bad;
    EXPECT_THAT(studio.missing(), ElementsAre("sub/crane.json")) << bad;
  }
}

TEST(LoadingTest, ABadShaderIsNotedOnceAndDrawingGoesOn) {
  Studio studio(Rendering::on_demand);
  studio.put("shaders/broken.frag", "void main() { nonsense }");
  for (const char* name : {"broken", "absent", "broken"}) {
    studio.frame([&](Canvas& canvas) {
      // Held until the drawing ends, so the fill happens while the failed shader is in use and
      // must still come out red.
      const auto shader = canvas.shader(name);
      canvas.fill({0, 0, 10, 10}, {colours::red});
    });
    EXPECT_EQ(studio.pixel(5, 5), red_pixel);
  }
  EXPECT_THAT(studio.missing(), ElementsAre("shaders/broken", "shaders/absent"));
}

}  // namespace
}  // namespace wf
