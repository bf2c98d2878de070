/*
 * Resolves content paths against an ordered list of folders, where the earliest folder that holds
 * a file wins. The disk is asked at each call and nothing is cached, so files that scripts write
 * during a bake are found too.
 */
#include "bake/pipeline/content.hpp"

#include <algorithm>
#include <stdexcept>

#include "bake/pipeline/files.hpp"

namespace wf::bake {

namespace fs = std::filesystem;

ContentTree::ContentTree(std::vector<Path> folders) : folders_(std::move(folders)) {
  // locate falls back on the first folder, so the list must not be empty.
  if (folders_.empty()) throw std::invalid_argument("the content needs a folder");
}

Path ContentTree::locate(const Path& file) const {
  if (file.is_absolute()) return file;
  for (const Path& folder : folders_) {
    if (fs::exists(folder / file)) return folder / file;
  }
  return folders_.front() / file;
}

std::vector<Path> ContentTree::files_below(const Path& folder, std::string_view suffix) const {
  std::vector<Path> files;
  for (const Path& root : folders_) {
    for (Path& file : bake::files_below(root / folder, suffix)) files.push_back(std::move(file));
  }
  // unique drops only neighbours, so the sort has to come first.
  std::ranges::sort(files);
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}

std::vector<Path> ContentTree::clashes() const {
  std::vector<Path> all;
  for (const Path& root : folders_) {
    for (Path& file : bake::files_below(root)) all.push_back(std::move(file));
  }
  std::ranges::sort(all);
  std::vector<Path> twice;
  for (auto at = std::adjacent_find(all.begin(), all.end()); at != all.end();
       at = std::adjacent_find(at + 1, all.end())) {
    // A path in three folders makes two adjacent pairs but is still named once.
    if (twice.empty() || twice.back() != *at) twice.push_back(*at);
  }
  return twice;
}

}  // namespace wf::bake
