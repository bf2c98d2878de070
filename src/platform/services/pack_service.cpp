/*
 * Tells whether a pack of art or sound can be read, and installs one from the settings' source
 * folder. An accepted request sets pack_ and posts the work, which reads the manifest into files_
 * and then copies one file per posted answer into a holding folder in the save area. Once the last
 * has matched its hash, that folder is renamed into its final place. Success and failure both end
 * in finish, which makes room for the next request.
 */
#include "platform/services/pack_service.hpp"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>
#include "platform/owned.hpp"

namespace wf {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 18> languages{"ar", "de", "es", "fa", "fr", "hi", "id", "it", "nl",
                                                     "pl", "pt", "ro", "ru", "th", "tr", "uk", "vi", "zh"};
constexpr std::string_view language_folder = "sound/";
constexpr std::string_view manifest_file = "manifest.sha256";
/// In the save area. Nothing here can be read as an asset.
constexpr std::string_view unfinished_folder = "unfinished_pack";

// Dots and further slashes are refused, so a name joined to a root cannot climb out of it:
// "sound/de" passes as "de", while "sound/" alone, "a/b" and "../a" fail.
bool is_pack_name(std::string_view name) {
  if (name.starts_with(language_folder)) name.remove_prefix(language_folder.size());
  return !name.empty() && std::ranges::all_of(name, [](char c) { return g_ascii_isalnum(c) || c == '_' || c == '-'; });
}

/// Also through links: what a pack names must really lie in its folder.
bool lies_inside(const Folder& folder, std::string_view path) {
  const auto place = folder.locate(path);
  std::error_code error;
  // The relative path is taken after links are resolved, and error is read last because that call
  // fills it.
  return place && !fs::relative(*place, folder.root(), error).string().starts_with("..") && !error;
}

}  // namespace

// GLib gives lower-case digits and copy_file compares them as text, so a manifest must list
// lower-case hashes.
std::string PackService::hash_of(std::string_view bytes) {
  const Owned<gchar, g_free> digits(
      g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()));
  return digits.get();
}

std::string_view PackService::remote_assets_check(std::string_view pack) const {
  const bool shipped_language =
      pack.starts_with(language_folder) && std::ranges::count(languages, pack.substr(language_folder.size())) != 0;
  return shipped_language || (is_pack_name(pack) && whole(pack)) ? ready : not_ready;
}

// The hashes were checked as the pack was installed, and reading every file would hold up each start by a good part of
// a second; a size costs what a look for the file costs. So a start tells a file cut short, grown or replaced by a
// folder, and the readers of the games take a file damaged within its size as they take any other.
bool PackService::whole(std::string_view pack) const {
  const auto path_of = [pack](std::string_view file) { return fmt::format("{}/{}", pack, file); };
  const auto files = files_listed(ground_.assets.read(path_of(manifest_file)).value_or(""));
  const auto unlike = [&](const File& file) {
    return file.size ? ground_.assets.size_of(path_of(file.path)) != file.size
                     : !ground_.assets.exists(path_of(file.path));
  };
  const auto first_unlike = std::ranges::find_if(files, unlike);
  if (!files.empty() && first_unlike == files.end()) return true;
  // An absent file leaves the pack not ready without a report; one that is there but unlike its
  // entry is reported. The test for an empty list comes first because first_unlike then points at
  // no entry.
  if (!files.empty() && ground_.assets.exists(path_of(first_unlike->path))) {
    const std::string damaged = path_of(first_unlike->path);
    ground_.journal.note(Happening::Type::missing, damaged, "it is not the file that its pack lists");
    ground_.journal.log(
        fmt::format("the pack {} is refused as a whole: {} is not the file that it lists", pack, damaged));
  }
  return false;
}

std::vector<PackService::File> PackService::files_listed(const std::string& manifest) {
  std::istringstream lines(manifest);
  std::vector<File> files;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    // "<hash> <size>  <path>", or "<hash>  <path>" without the size.
    const auto gap = line.find(' ');
    if (gap == std::string::npos || gap + 2 >= line.size()) return {};
    File file{line.substr(0, gap), std::nullopt, {}};
    std::size_t path_at = gap + 2;
    if (line[gap + 1] != ' ') {
      std::uintmax_t size = 0;
      const char* end = line.data() + line.size();
      // In "ab 12  x" the gap is at 2, the number ends before 5 and the path starts at 7. Three
      // characters must remain after the number: two spaces and at least one of the path. One bad
      // line voids the whole list.
      const auto [after, fault] = std::from_chars(line.data() + gap + 1, end, size);
      if (fault != std::errc() || end - after < 3 || after[0] != ' ' || after[1] != ' ') return {};
      file.size = size;
      path_at = static_cast<std::size_t>(after - line.data()) + 2;
    }
    file.path = line.substr(path_at);
    files.push_back(std::move(file));
  }
  return files;
}

std::vector<std::string> PackService::remote_assets_find(std::string_view folder) const {
  if (folder != "./sound/") return {};
  return {languages.begin(), languages.end()};
}

std::string_view PackService::remote_assets_download(std::string_view pack) {
  const fs::path& source = ground_.settings.pack_source;
  if (!pack_.empty() || source.empty() || !is_pack_name(pack) || !ground_.device.online()) {
    ground_.journal.note(Happening::Type::pack, pack, "refused");
    return refused;
  }
  ground_.journal.note(Happening::Type::pack, pack, "start");
  // Set before the work is posted, so that a second request made in the meantime is refused.
  pack_ = pack;
  ground_.answers.post([this] {
    // The holding folder is later moved as a whole, so files left by an interrupted download would
    // end up in this pack.
    discard_unfinished();
    read_manifest() ? copy_file(0) : finish(PackEvent::Status::error);
  });
  return started;
}

bool PackService::read_manifest() {
  const Folder source(ground_.settings.pack_source / pack_);
  const std::string manifest = source.read(manifest_file).value_or("");
  files_ = files_listed(manifest);
  if (files_.empty()) return false;
  // The manifest is copied last and must still have the hash taken here, so a change to it during
  // the download ends in an error. A pack of three files counts four in the progress events.
  files_.push_back({hash_of(manifest), manifest.size(), std::string(manifest_file)});
  return std::ranges::all_of(files_, [&](const File& file) { return lies_inside(source, file.path); });
}

void PackService::copy_file(std::size_t index) {
  using enum PackEvent::Status;
  if (index == files_.size()) return finish(move_into_place() ? complete : error);
  const File& file = files_[index];
  const auto bytes = Folder(ground_.settings.pack_source / pack_).read(file.path);
  if (!bytes || (file.size && bytes->size() != *file.size) || hash_of(*bytes) != file.hash) return finish(error);
  if (!ground_.saves.write(fmt::format("{}/{}", unfinished_folder, file.path), *bytes)) return finish(error);
  ground_.answers.post([this, index] { copy_file(index + 1); });
  if (on_event) on_event({download, index + 1, files_.size()});
}

// The error of the last step decides, as each call sets it anew. The rename itself fails when the
// parent folder is absent or the old pack still holds files.
bool PackService::move_into_place() {
  const fs::path place = ground_.saves.root() / installed_packs_folder / pack_;
  std::error_code error;
  fs::remove_all(place, error);  // what is left of an earlier copy
  fs::create_directories(place.parent_path(), error);
  fs::rename(ground_.saves.root() / unfinished_folder, place, error);
  return !error;
}

void PackService::finish(PackEvent::Status status) {
  if (status == PackEvent::Status::error) ground_.journal.log(fmt::format("the pack {} could not be installed", pack_));
  ground_.journal.note(Happening::Type::pack, pack_, status == PackEvent::Status::complete ? "complete" : "error");
  discard_unfinished();
  // Cleared before the event goes out, so that a listener can request the next pack from within
  // it.
  pack_.clear();
  if (on_event) on_event({status});
}

void PackService::discard_unfinished() {
  std::error_code ignored;
  fs::remove_all(ground_.saves.root() / unfinished_folder, ignored);
}

}  // namespace wf
