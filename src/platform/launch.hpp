#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/device/device.hpp"
#include "platform/files/places.hpp"
#include "platform/services/service_settings.hpp"

namespace wf {

/// What is settled before the game starts.
struct Launch {
  PixelSize size{1280, 720};
  std::uint64_t seed = 1;
  Build build = Build::player;
  std::string language = "en";
  ServiceSettings services;
  std::filesystem::path assets = default_assets_folder();
  std::filesystem::path saves;    ///< without a window, empty stands for a fresh temporary folder
  std::filesystem::path project;  ///< what the desktop build's editors rewrite; empty for nothing
};

}  // namespace wf
