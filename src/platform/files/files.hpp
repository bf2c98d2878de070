#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

/// How a write went. True when it succeeded.
struct [[nodiscard]] WriteResult {
  std::string error;
  explicit operator bool() const { return error.empty(); }
};

/// A folder whose files are named by relative paths. A path that would leave the folder names nothing.
class Folder {
 public:
  explicit Folder(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  /// Where the file lies on disk, whether it exists or not.
  std::optional<std::filesystem::path> locate(std::string_view path) const;
  bool exists(std::string_view path) const;
  std::optional<std::string> read(std::string_view path) const;
  /// The names in a sub-folder, sorted.
  std::vector<std::string> list(std::string_view folder) const;

 private:
  std::filesystem::path root_;
};

/// A folder that the game writes: the save area, or the project's sources under a developer's editor.
class WritableFolder : public Folder {
 public:
  enum class WriteStep { create, write, flush, rename, flush_folder };

  using Folder::Folder;

  /// Replaces the whole file, making its folders as needed. Whatever happens, the file is the old one or the new one;
  /// once this has succeeded, the new one stays after a power cut. A folder in the file's place is kept aside first.
  /// A failure to flush the folder is reported, though the new file is then in place.
  WriteResult write(std::string_view path, std::string_view bytes);
  WriteResult append(std::string_view path, std::string_view bytes);
  WriteResult remove(std::string_view path);
  /// Renames a damaged file, or a folder in a file's place, so that the next write does not destroy what could still
  /// be rescued.
  WriteResult keep_aside(std::string_view path);
  /// Removes what the writes of killed games left behind in the folder itself. A write does so for its own file.
  void remove_abandoned_drafts() const;

  /// Asked before each step of a write; true makes that step fail. For tests.
  std::function<bool(WriteStep)> fail_at;
  /// Whether a write waits for the disk. Only a folder that will be thrown away may do without.
  bool durable = true;
};

/// Whether a game can keep its saves in a folder, which is made if it is missing: `usable` when files can be read
/// there, `writable` when they can be written too; otherwise `reason` says why not.
struct SaveFolderCheck {
  bool usable = false;
  bool writable = false;
  std::string reason;
};
SaveFolderCheck check_save_folder(const std::filesystem::path& folder);

/// The folder of the save area whose files are laid under the shipped assets.
inline constexpr std::string_view installed_packs_folder = "packs";

/// The baked assets, with the packs that were installed later laid under them.
class Assets {
 public:
  explicit Assets(Folder shipped, std::optional<Folder> installed = {});

  std::optional<std::filesystem::path> locate(std::string_view path) const;
  bool exists(std::string_view path) const;
  /// The size in bytes of a file, as one look at the disk finds it; none for a folder or nothing.
  std::optional<std::uintmax_t> size_of(std::string_view path) const;
  std::optional<std::string> read(std::string_view path) const;
  std::vector<std::string> list(std::string_view folder) const;

 private:
  const Folder& holder_of(std::string_view path) const;

  Folder shipped_;
  std::optional<Folder> installed_;
};

}  // namespace wf
