/*
 * Moves whole files between disk and memory, lists folders and makes digests. A failed read gives
 * an empty optional, while a failed write throws.
 */
#include "bake/pipeline/files.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace wf::bake {

namespace fs = std::filesystem;

std::optional<std::string> read_file(const Path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A read that comes up short sets the fail bit, so a file that shrank since it was measured
  // gives nullopt, not padded bytes.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

void write_file(const Path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Without the flush, an error on the buffered bytes would arise only in the destructor, which
  // swallows it.
  if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) throw std::runtime_error("cannot write " + file.string());
}

std::vector<Path> files_below(const Path& folder, std::string_view suffix) {
  std::vector<Path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (name.ends_with(suffix) && !name.starts_with('.') && entry.is_regular_file()) {
      files.push_back(entry.path().lexically_relative(folder));
    }
  }
  std::ranges::sort(files);
  return files;
}

std::string digest(std::string_view bytes) { return fmt::format("{:016x}", std::hash<std::string_view>{}(bytes)); }

}  // namespace wf::bake
