#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace wf::bake {

/// A fault in a source, worded "file:line: reason". Line 0 means the file as a whole.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::filesystem::path& file, int line, const std::string& reason)
      : std::runtime_error(file.string() + ":" + std::to_string(line > 0 ? line : 1) + ": " + reason) {}
};

}  // namespace wf::bake
