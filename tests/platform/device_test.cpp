/*
 * Checks four small parts of the platform layer without a running game: the queue of delayed
 * answers, the pacing of frames, the language taken from a locale name and the parsing of service
 * settings. Time points and settings are written out in the tests, so pacing is checked without
 * waiting and parsing without a file.
 */
#include <gmock/gmock.h>

#include "platform/device/answers.hpp"
#include "platform/device/frame_pacer.hpp"
#include "platform/device/locale.hpp"
#include "platform/services/service_settings.hpp"

namespace wf {
namespace {

using namespace std::chrono_literals;

TEST(Answers, ArriveInOrderAndNeverInTheFrameThatAsked) {
  Answers answers;
  std::string heard;
  // The number counts deliveries: with 2 this is heard in the second deliver(), although it was
  // posted first. 'd' is posted with 0 from inside the first delivery and still waits for the
  // second, where it follows the older 'c'.
  answers.post([&] { heard += 'c'; }, 2);
  answers.post([&] {
    heard += 'a';
    answers.post([&] { heard += 'd'; }, 0);
  });
  answers.post([&] { heard += 'b'; });

  answers.deliver();
  EXPECT_EQ(heard, "ab");
  answers.deliver();
  EXPECT_EQ(heard, "abcd");
}

TEST(FramePacer, KeepsItsBeatAndDoesNotCatchUpAfterAStall) {
  const FramePacer::Clock::time_point zero(100s);
  FramePacer pacer;
  // The first call sets the beat at zero, so at 40 ms a frame the next starts fall at 40 and 80
  // ms. The call at 900 ms is long past the 120 ms then due: it gets 900 itself, and the beat goes
  // on from there to 940.
  pacer.next_start(zero, 0.04);
  EXPECT_EQ(pacer.next_start(zero + 7ms, 0.04), zero + 40ms);
  EXPECT_EQ(pacer.next_start(zero + 71ms, 0.04), zero + 80ms);
  EXPECT_EQ(pacer.next_start(zero + 900ms, 0.04), zero + 900ms);
  EXPECT_EQ(pacer.next_start(zero + 905ms, 0.04), zero + 940ms);
}

TEST(Locale, GivesItsLanguage) {
  EXPECT_EQ(language_of_locale("pt_BR.UTF-8"), "pt");
  EXPECT_EQ(language_of_locale("ZH-Hans"), "zh");
  for (const char* none : {"", "C.UTF-8", "POSIX", "a/"}) EXPECT_FALSE(language_of_locale(none)) << none;
}

TEST(ServiceSettings, AreReadAndEveryFaultIsNamed) {
  const auto settings = ServiceSettings::parse(R"({"ads": "demo", "online": false, "remote": {"menu_lock": 0}})");
  EXPECT_EQ(settings.ads, ServiceSettings::Ads::demo);
  EXPECT_FALSE(settings.online);
  EXPECT_EQ(settings.remote.at("menu_lock"), "0");

  const std::pair<const char*, const char*> faults[] = {
      {"{", "JSON"},
      {"{\n  \"ads\": \"demo\"\n  \"online\": false\n}", "not valid JSON (line 3,"},
      {R"({"adds": "demo"})", "adds"},
      {R"({"ads": "real"})", "ads"},
      {R"({"online": 1})", "online"},
      {R"({"remote": {"menu_lock": []}})", "remote.menu_lock"},
      {R"({"links": {"privacy": 3}})", "links.privacy"},
      {R"({"promotion": {"link": "https://example.org", "life": 1e300}})", "promotion.life"},
  };
  for (const auto& fault : faults) {
    EXPECT_THAT([&] { ServiceSettings::parse(fault.first); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace wf
