#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace wf::bake {

using Path = std::filesystem::path;

/// The sources, laid out alike in one or more folders: the project's own first, then those that scripts write at
/// bake time. Each file lies in one of them; a path that two hold is a fault, which the bake reports.
class ContentTree {
 public:
  ContentTree(std::vector<Path> folders);
  /// A tree of one folder.
  ContentTree(Path folder) : ContentTree(std::vector{std::move(folder)}) {}

  const std::vector<Path>& folders() const { return folders_; }
  /// Where a file named from the content root lies: in the first folder that holds it, else in the first folder.
  /// An absolute path stays as it is.
  Path locate(const Path& file) const;
  /// The files below a folder of the content whose names end in `suffix`, from all the folders, sorted and relative
  /// to `folder`, each once. Hidden files are left out.
  std::vector<Path> files_below(const Path& folder, std::string_view suffix = "") const;
  /// The files, named from the content root, that more than one folder holds.
  std::vector<Path> clashes() const;

 private:
  std::vector<Path> folders_;
};

}  // namespace wf::bake
