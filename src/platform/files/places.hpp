#pragma once

#include <filesystem>

namespace wf {

/// The baked assets that belong to the running program: "assets" beside its "bin" folder.
std::filesystem::path default_assets_folder();
/// The player's own folder for saves and logs.
std::filesystem::path default_save_folder();
/// The sources that the running program was built from; empty when it does not lie among them.
std::filesystem::path project_folder();

}  // namespace wf
