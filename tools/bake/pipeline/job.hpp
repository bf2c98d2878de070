#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bake/pipeline/content.hpp"
#include "bake/pipeline/error.hpp"

namespace wf::bake {

using Path = std::filesystem::path;

/// The baking of one source. Whatever it reads and writes goes through here, which is how the next bake knows
/// whether to run it again and what to remove. Every member may be called from several threads.
class Job {
 public:
  Job(ContentTree content, Path source, Path keep = {}, std::string version = {})
      : content_(std::move(content)),
        source_(std::move(source)),
        keep_(std::move(keep)),
        version_(std::move(version)) {}

  /// The source, from the content root: "sound/music/town.abc".
  const Path& source() const { return source_; }
  const ContentTree& content() const { return content_; }
  /// A folder of this source's own beside the asset tree, for work that is dear to make again: whatever the job
  /// leaves there is there at its next run. Empty when the bake keeps nothing.
  const Path& keep() const { return keep_; }
  /// Stands for the baker's own code, as `BakeRequest::version` does.
  const std::string& version() const { return version_; }

  /// The bytes of a file, named from the content root or absolutely. Throws SourceError if it cannot be read.
  std::string read(const Path& file);
  /// Declares a file that another program reads for us, and gives its full path.
  Path depend_on(const Path& file);
  /// Whether a file exists. The job runs again when the answer changes.
  bool exists(const Path& file);
  /// The files below a folder of the content whose names end in `suffix`, sorted, from the content root.
  std::vector<Path> list(const Path& folder, const std::string& suffix);

  struct Match {
    Path file;
    std::string line;
  };
  /// The lines that hold `text` in the files that `list` would give. Only a change to those lines runs the job again.
  std::vector<Match> search(const Path& folder, const std::string& suffix, const std::string& text);

  /// Makes an asset. Nothing reaches the disk unless the whole job succeeds.
  void write(const Path& asset, std::string bytes);

  /// What was read, each with the fingerprint it had then.
  const std::map<std::string, std::string>& inputs() const { return inputs_; }
  const std::map<std::string, std::string>& outputs() const { return outputs_; }

 private:
  void note_input(const std::string& input);

  ContentTree content_;
  Path source_;
  Path keep_;
  std::string version_;
  std::mutex mutex_;
  std::map<std::string, std::string> inputs_;
  std::map<std::string, std::string> outputs_;
};

/// The present fingerprint of one of a job's inputs.
std::string fingerprint(const ContentTree& content, const std::string& input);

}  // namespace wf::bake
