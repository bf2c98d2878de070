#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/service_ground.hpp"

namespace wf {

enum class AdFormat { banner, inter, reward };

struct AdReport {
  enum class Kind {
    loaded,
    no_fill,
    impression,
    shown,
    not_shown,
    rewarded,
    closed,
    age_gate,     ///< the consent flow wants the user's age
    consent_get,  ///< the consent state can be read
  };

  Kind kind;
  AdFormat format = AdFormat::banner;
};

/// Where the banner stands. The numbers are those of the games' tables.
enum class BannerPos { none, top_left, top_centre, bottom_left, bottom_right };

/// The ad mediation service. Unless the settings ask for the demo ads, it never has anything to show.
/// Every report comes in a later frame than the call that led to it.
class AdService {
 public:
  static constexpr int frames_of_a_clip = 150;
  static constexpr int oldest_child = 13;  ///< in years

  explicit AdService(const ServiceGround& ground) : ground_(ground) {}

  void listen(std::function<void(const AdReport&)> listener) { listeners_.push_back(std::move(listener)); }
  /// Starts the consent flow. Nothing loads until there is a key.
  void initialise(std::string_view app_key);
  /// Whether an ad can ever come in this run.
  bool serves() const { return ground_.settings.ads == ServiceSettings::Ads::demo; }

  /// "child" or "adult"; empty until there has been an age.
  std::string consent() const;
  void set_user_age(int years);

  /// A new banner is hidden.
  void add_banner();
  void remove_banner() { banner_loaded_ = banner_visible_ = false; }
  void set_banner_visible(bool visible);
  bool banner_loaded() const { return banner_loaded_; }
  bool banner_on_display() const { return banner_visible_; }
  /// In pixels; nothing until the first banner has loaded.
  PixelSize banner_size() const { return banner_size_; }
  BannerPos banner_position = BannerPos::none;

  void load_interstitial();
  void show_interstitial();
  bool rewarded_ready() const { return has_fill(); }
  void show_rewarded() { play(AdFormat::reward); }

  /// The demo ad that fills the screen now.
  std::optional<AdFormat> playing() const { return playing_; }

 private:
  bool has_fill() const { return serves() && initialised_ && ground_.device.online(); }
  void play(AdFormat format);
  void report_later(AdReport news);
  void report(AdReport news) const;

  ServiceGround ground_;
  std::vector<std::function<void(const AdReport&)>> listeners_;
  bool initialised_ = false;
  bool banner_loaded_ = false;
  bool banner_visible_ = false;
  PixelSize banner_size_;
  bool interstitial_loaded_ = false;
  std::optional<AdFormat> playing_;
};

}  // namespace wf
