#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/service_ground.hpp"

namespace wf {

struct PackEvent {
  enum class Status { download, complete, error };

  Status status;
  std::size_t downloaded_size = 0;  ///< in files
  std::size_t total_size = 0;
};

/// The packs of art and sound. A game's pack is a folder of the assets; a language's is "sound/" and its code.
/// One that did not ship with the game is installed from the settings' source folder, a file a frame, and only becomes
/// readable once every file has matched the pack's "manifest.sha256". The journal notes each request for a download,
/// "start" or "refused", and how each download ended, "complete" or "error".
class PackService {
 public:
  static constexpr std::string_view ready = R"({"r":"ready"})";
  static constexpr std::string_view not_ready = R"({"r":"not_ready"})";
  static constexpr std::string_view started = R"({"r":"start"})";
  static constexpr std::string_view refused = R"({"r":"error"})";

  explicit PackService(const ServiceGround& ground) : ground_(ground) {}

  /// `ready` or `not_ready`. A game's pack is ready when its manifest and every file that this lists are there, each of
  /// the size that it lists. One that is there but unlike its list is refused as a whole, and the file is reported.
  std::string_view remote_assets_check(std::string_view pack) const;
  /// `started` or `refused`. One download runs at a time.
  std::string_view remote_assets_download(std::string_view pack);
  /// The packs in a folder: under "./sound/", the languages beside English.
  std::vector<std::string> remote_assets_find(std::string_view folder) const;

  std::function<void(const PackEvent&)> on_event;

  struct File {
    std::string hash;
    std::optional<std::uintmax_t> size;  ///< none on a line of a pack installed before sizes were listed
    std::string path;
  };

  /// A manifest's lines are a file's hash, its size in bytes and its path: "<sha256> <size>  <path>"; a pack installed
  /// before sizes were listed has lines of "<sha256>  <path>". Empty when the manifest is cut off.
  static std::vector<File> files_listed(const std::string& manifest);
  /// The hash by which a manifest lists a file of these bytes.
  static std::string hash_of(std::string_view bytes);

 private:
  bool whole(std::string_view pack) const;
  bool read_manifest();
  void copy_file(std::size_t index);
  bool move_into_place();
  void finish(PackEvent::Status status);
  void discard_unfinished();

  ServiceGround ground_;
  std::string pack_;  ///< empty while no download runs
  std::vector<File> files_;
};

}  // namespace wf
