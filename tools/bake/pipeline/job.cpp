/*
 * Records what a job depends on and collects its assets in memory. Each look at the content first
 * notes an input with its present fingerprint and only then uses the disk, so a file changed in
 * between differs from its record at the next comparison. A fingerprint is worked out from the
 * input's text and the content tree alone, so it can be made again later without the job.
 */
#include "bake/pipeline/job.hpp"

#include <fmt/format.h>

#include "bake/pipeline/files.hpp"

namespace wf::bake {
namespace {

namespace fs = std::filesystem;

/// An input that stands for a listing is written "folder*suffix", and one for a search "folder*suffix*text".
constexpr char listing_mark = '*';

std::vector<Job::Match> matches(const ContentTree& content, const Path& folder, const std::string& suffix,
                                const std::string& text) {
  std::vector<Job::Match> found;
  for (const Path& file : content.files_below(folder, suffix)) {
    const std::string bytes = read_file(content.locate(folder / file)).value_or("");
    for (auto at = bytes.find(text); at != bytes.npos; at = bytes.find(text, at + 1)) {
      // On the first line rfind gives npos, and npos + 1 wraps to 0. On a last line without a
      // newline the count is huge and substr clips it.
      const auto start = bytes.rfind('\n', at) + 1;
      found.push_back({folder / file, bytes.substr(start, bytes.find('\n', at) - start)});
    }
  }
  return found;
}

std::string listing(const ContentTree& content, const Path& folder, const std::string& query) {
  std::string text;
  if (const auto mark = query.find(listing_mark); mark != query.npos) {
    for (const auto& [file, line] : matches(content, folder, query.substr(0, mark), query.substr(mark + 1))) {
      // No line numbers go in, so text added above a match leaves the digest as it was.
      text += file.string() + line + '\n';
    }
  } else {
    for (const Path& file : content.files_below(folder, query)) text += file.string() + '\n';
  }
  return text;
}

}  // namespace

std::string fingerprint(const ContentTree& content, const std::string& input) {
  // "rig*.json*wheel" splits here into the folder "rig" and the query ".json*wheel", which listing
  // splits again at the second mark.
  if (const auto mark = input.find(listing_mark); mark != std::string::npos) {
    return digest(listing(content, input.substr(0, mark), input.substr(mark + 1)));
  }
  const Path file = content.locate(input);
  // A missing file has a fingerprint too, so its later appearance counts as a change.
  if (!fs::is_regular_file(file)) return "absent";
  // Installed files are large and change only with their package.
  if (Path(input).is_absolute()) {
    return fmt::format("{} {}", fs::file_size(file), fs::last_write_time(file).time_since_epoch().count());
  }
  return digest(read_file(file).value_or(""));
}

void Job::note_input(const std::string& input) {
  const std::scoped_lock lock(mutex_);
  // The first fingerprint stands. Replacing it at a later read would hide a change made while the
  // job ran.
  if (!inputs_.contains(input)) inputs_[input] = fingerprint(content_, input);
}

Path Job::depend_on(const Path& file) {
  // The normal form makes "a/./b" and "a/b" one input.
  note_input(file.lexically_normal());
  return content_.locate(file);
}

std::string Job::read(const Path& file) {
  auto bytes = read_file(depend_on(file));
  if (!bytes) throw SourceError(source_, 0, "cannot read " + file.string());
  return *std::move(bytes);
}

bool Job::exists(const Path& file) { return fs::is_regular_file(depend_on(file)); }

std::vector<Path> Job::list(const Path& folder, const std::string& suffix) {
  note_input(folder.string() + listing_mark + suffix);
  auto files = content_.files_below(folder, suffix);
  for (Path& file : files) file = folder / file;
  return files;
}

std::vector<Job::Match> Job::search(const Path& folder, const std::string& suffix, const std::string& text) {
  note_input(folder.string() + listing_mark + suffix + listing_mark + text);
  return matches(content_, folder, suffix, text);
}

void Job::write(const Path& asset, std::string bytes) {
  const Path path = asset.lexically_normal();
  // Normalising has turned "a/../../b" into "../b", so a look at the first part is enough.
  if (path.empty() || path.is_absolute() || *path.begin() == "..") {
    throw SourceError(source_, 0, fmt::format("\"{}\" lies outside the asset tree", asset.string()));
  }
  const std::scoped_lock lock(mutex_);
  if (!outputs_.emplace(path, std::move(bytes)).second) {
    throw SourceError(source_, 0, fmt::format("writes {} twice", path.string()));
  }
}

}  // namespace wf::bake
