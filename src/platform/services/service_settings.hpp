#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace wf {

/// How the outside services are set up for one run: what the `--services` file says.
struct ServiceSettings {
  enum class Ads { none, demo };
  using Texts = std::map<std::string, std::string, std::less<>>;

  /// Both throw `std::runtime_error` with one line that names the fault.
  static ServiceSettings parse(std::string_view json_text);
  static ServiceSettings load(const std::filesystem::path& file);

  Ads ads = Ads::none;
  bool online = true;
  Texts remote;  ///< the remote configuration's values; numbers are held as their text
  Texts links;   ///< web addresses by name
};

}  // namespace wf
