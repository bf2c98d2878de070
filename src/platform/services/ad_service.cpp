/*
 * Plays the part of an ad service: a load posts an answer for some frames later, which sets the
 * state and tells the listeners. Whether a load finds an ad is decided when that answer comes due,
 * so going offline in between gives no_fill. Full-screen ads go through play(), which lets one run
 * at a time.
 */
#include "platform/services/ad_service.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wf {
namespace {

using enum AdReport::Kind;
using Trouble = ServiceSettings::AdTrouble;

/// Only the kind of user is kept, never the age.
constexpr std::string_view consent_file = "ad_consent.txt";

constexpr int frames_to_load = 5;
constexpr int frames_of_a_late_answer = 450;

/// The usual 320 by 50, on a screen that counts as 1024 across.
PixelSize banner_for(PixelSize window) {
  // A window of 1280 by 720 takes the smaller of 1.25 and about 1.252, which gives a banner of 400
  // by 63, as 62.5 rounds up. Turning the screen changes nothing.
  const double across = std::max(window.width, window.height);
  const double down = std::min(window.width, window.height);
  const double density = std::min(across / 1024, down / 575);
  return {static_cast<int>(std::lround(320 * density)), static_cast<int>(std::lround(50 * density))};
}

}  // namespace

void AdService::initialise(std::string_view app_key) {
  initialised_ = !app_key.empty();
  if (!initialised_) return;
  if (serves()) report_later({consent().empty() ? age_gate : consent_get});
  // The rewarded clip is never asked for: it loads by itself.
  ground_.answers.post([this] { report({has_fill() ? loaded : no_fill, AdFormat::reward}); }, frames_to_load);
}

std::string AdService::consent() const {
  const auto stored = ground_.saves.read(consent_file);
  // Any other content counts as no answer, so initialise() asks for the age again.
  return stored == "child" || stored == "adult" ? *stored : "";
}

void AdService::set_user_age(int years) {
  // An age of 13 is still a child's, 14 an adult's. The report depends on the write, because
  // consent() reads the file.
  if (ground_.saves.write(consent_file, years > oldest_child ? "adult" : "child")) report_later({consent_get});
}

void AdService::add_banner() {
  ground_.answers.post(
      [this] {
        banner_loaded_ = has_fill();
        banner_visible_ = banner_visible_ && banner_loaded_;
        if (banner_loaded_) banner_size_ = banner_for(ground_.device.window_size());
        report({banner_loaded_ ? loaded : no_fill, AdFormat::banner});
      },
      frames_to_load);
}

void AdService::set_banner_visible(bool visible) {
  // Showing a banner that has not loaded is forgotten, not kept for later. An impression counts
  // only the change from hidden to visible.
  const bool was_visible = std::exchange(banner_visible_, visible && banner_loaded_);
  if (banner_visible_ && !was_visible) report_later({impression, AdFormat::banner});
}

void AdService::load_interstitial() {
  ground_.answers.post(
      [this] {
        interstitial_loaded_ = has_fill();
        report({interstitial_loaded_ ? loaded : no_fill, AdFormat::inter});
      },
      frames_to_load);
}

void AdService::show_interstitial() {
  const Trouble trouble = ground_.settings.ad_trouble;
  // The loaded ad is used up even when showing it fails, so the next show needs a new load.
  if (!std::exchange(interstitial_loaded_, false) || trouble == Trouble::fails) {
    report_later({not_shown, AdFormat::inter});
  } else if (trouble == Trouble::late) {
    // A late answer skips the shown report and sends only closed; with silent trouble no report
    // comes at all.
    ground_.answers.post([this] { report({closed, AdFormat::inter}); }, frames_of_a_late_answer);
  } else if (trouble != Trouble::silent) {
    play(AdFormat::inter);
  }
}

void AdService::play(AdFormat format) {
  if (playing_ || !has_fill()) return report_later({not_shown, format});
  playing_ = format;
  report_later({shown, format});
  ground_.answers.post(
      [this, format] {
        // Cleared before the reports, so that a listener can start the next clip from within one.
        playing_.reset();
        if (format == AdFormat::reward) report({rewarded, format});
        report({closed, format});
      },
      frames_of_a_clip);
}

void AdService::report_later(AdReport news) {
  ground_.answers.post([this, news] { report(news); });
}

void AdService::report(AdReport news) const {
  for (const auto& listener : listeners_) listener(news);
}

}  // namespace wf
