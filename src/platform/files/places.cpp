/*
 * Works out the program's folders from the place of its executable and from the environment, and
 * makes none of them.
 */
#include "platform/files/places.hpp"

#include <cstdlib>
#include <system_error>

namespace wf {
namespace {

namespace fs = std::filesystem;

fs::path build_folder() {
  std::error_code error;
  // /games/w/bin/run gives /games/w: the first parent drops the file's name, the second its
  // folder.
  return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
}

fs::path path_in_variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

fs::path default_assets_folder() { return build_folder() / "assets"; }

fs::path default_save_folder() {
  const fs::path data = path_in_variable("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME counts as unset, so that the saves don't depend on the working
  // folder.
  return (data.is_absolute() ? data : path_in_variable("HOME") / ".local/share") / "wheelford";
}

fs::path project_folder() {
  const fs::path folder = build_folder().parent_path();
  std::error_code error;
  return fs::is_directory(folder / "content", error) ? folder : fs::path();
}

}  // namespace wf
