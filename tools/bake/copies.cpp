/*
 * Recognises two kinds of source by path and copies them byte for byte: files under "data" or
 * "text", and the fonts that a list names.
 */
#include "bake/copies.hpp"

#include <sstream>

namespace wf::bake {

bool is_plain_data(const Path& file) { return *file.begin() == "data" || *file.begin() == "text"; }

void copy_plain_data(Job& job) {
  const Path& file = job.source();
  // "data/a/b.json" goes to "a/b.json", while "text/b.txt" keeps its folder.
  job.write(*file.begin() == "data" ? file.lexically_relative("data") : file, job.read(file));
}

bool is_font_list(const Path& file) { return file == "fonts.txt"; }

void copy_fonts(Job& job) {
  std::istringstream list(job.read(job.source()));
  int line_number = 0;
  for (std::string line; std::getline(list, line);) {
    ++line_number;
    std::string installed, name;
    // Splits at white space, so neither the path nor the optional new name may contain any.
    std::istringstream(line) >> installed >> name;
    if (installed.empty() || installed.starts_with('#')) continue;
    if (!job.exists(installed)) throw SourceError(job.source(), line_number, installed + " is not installed");
    job.write("fonts" / (name.empty() ? Path(installed).filename() : Path(name)), job.read(installed));
  }
}

}  // namespace wf::bake
