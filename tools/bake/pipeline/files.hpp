#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wf::bake {

using Path = std::filesystem::path;

std::optional<std::string> read_file(const Path& file);
/// Makes the folders on the way. Throws if the file cannot be written whole.
void write_file(const Path& file, std::string_view bytes);
/// The files below `folder` whose names end in `suffix`, sorted and relative to it. Hidden files are left out.
std::vector<Path> files_below(const Path& folder, std::string_view suffix = "");
/// A short text that changes when the bytes do.
std::string digest(std::string_view bytes);

}  // namespace wf::bake
