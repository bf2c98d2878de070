#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace wf {

/// How the outside services are set up for one run: what the `--services` file says.
struct ServiceSettings {
  enum class Ads { none, demo };
  /// How the demo interstitial misbehaves, to rehearse what a real one may do.
  enum class AdTrouble { none, fails, silent, late };
  enum class Update { unknown, available, latest };
  using Texts = std::map<std::string, std::string, std::less<>>;

  struct Promotion {
    std::string link;
    std::string image;  ///< a picture of the assets
    double life = 5;    ///< seconds
    double pause = 10;
    bool playing = false;  ///< it plays an ad in place of opening its link
  };

  /// Both throw `std::runtime_error` with one line that names the fault.
  static ServiceSettings parse(std::string_view json_text);
  static ServiceSettings load(const std::filesystem::path& file);

  Ads ads = Ads::none;
  bool online = true;
  Texts remote;  ///< the remote configuration's values; numbers are held as their text
  Texts links;   ///< web addresses by name
  AdTrouble ad_trouble = AdTrouble::none;
  std::string app_key = "000000000";  ///< the ad service's
  std::string app_key_ios = "000000000";
  std::filesystem::path pack_source;  ///< where missing packs can be installed from; empty for nowhere
  bool rating_prompt = false;
  Update update = Update::unknown;
  std::optional<Promotion> promotion;
};

}  // namespace wf
