/*
 * Bakes the sources whose inputs, outputs or baker have changed, and keeps a ledger of what each
 * one read and wrote. A run picks the work, bakes it in parallel, looks for outputs with two
 * writers, deletes outputs that no record claims any more and saves the new ledger. before_ holds
 * the ledger as it was loaded. after_ starts with the old records of sources that still exist, and
 * each good bake replaces its own.
 */
#include "bake/pipeline/bakery.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "bake/pipeline/files.hpp"
#include "bake/pipeline/json.hpp"
#include "bake/pipeline/parallel.hpp"

namespace wf::bake {
namespace {

namespace fs = std::filesystem;

/// What the last good bake of one source read and wrote.
struct Record {
  std::string version;
  // From the name of each file read to its fingerprint at that time.
  std::map<std::string, std::string> inputs;
  std::vector<std::string> outputs;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, version, inputs, outputs)

using Ledger = std::map<std::string, Record>;

/// The ledger lies beside the asset tree, which holds nothing but assets, and so does what the jobs keep.
Path ledger_file(const Path& assets) { return (assets / "").lexically_normal().parent_path() += ".ledger"; }
// Both "build/assets" and "build/assets/" give "build/assets.kept": the empty part adds a closing
// slash, which parent_path takes off again.
Path kept_folder(const Path& assets) { return (assets / "").lexically_normal().parent_path() += ".kept"; }

Ledger load_ledger(const Path& file) {
  try {
    // No file counts as an empty ledger, and so does one that does not fit Record. All sources are
    // then baked, and no old output is known to remove.
    return parse_json(read_file(file).value_or("{}")).get<Ledger>();
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}

std::set<std::string> all_outputs(const Ledger& ledger) {
  std::set<std::string> outputs;
  for (const auto& [source, record] : ledger) outputs.insert(record.outputs.begin(), record.outputs.end());
  return outputs;
}

class Bakery {
 public:
  explicit Bakery(const BakeRequest& request) : request_(request), before_(load_ledger(ledger_file(request.assets))) {}

  BakeReport run() {
    choose_work();
    parallel_for(work_.size(), [this](std::size_t index) { bake_source(work_[index].source, *work_[index].kind); });
    // The clash check needs all the new records, and the removal needs them too, or it would
    // delete what other sources now write. The ledger goes last, with the versions that the check
    // cleared.
    report_clashes();
    remove_stale_outputs();
    write_file(ledger_file(request_.assets), nlohmann::json(after_).dump());
    report_.errors.assign(errors_.begin(), errors_.end());
    return report_;
  }

 private:
  struct Work {
    Path source;
    const SourceKind* kind;
  };

  void choose_work() {
    // A source in two of the content's folders is not baked until one of them is gone.
    std::set<Path> clashing;
    for (const Path& file : request_.content.clashes()) {
      const std::string reason =
          "lies both in " + folders_holding(file) + ": it is drawn by hand or written by a script, not both";
      errors_.insert(SourceError(file, 0, reason).what());
      clashing.insert(file);
    }
    for (const Path& source : request_.content.files_below("")) {
      const auto kind =
          std::ranges::find_if(request_.kinds, [&](const SourceKind& each) { return each.matches(source); });
      if (kind == request_.kinds.end()) continue;
      const auto record = before_.find(source);
      // Comes before the filters, so a source that is passed over or fails keeps its old record,
      // and its outputs are not removed as stale. A source that is gone never gets here and loses
      // both.
      if (record != before_.end()) after_.insert(*record);
      if (clashing.contains(source)) continue;
      // A source outside --only is still considered if its last bake read a file that matches.
      if (!wanted(source) && (record == before_.end() || !reads_wanted(record->second))) continue;
      if (record != before_.end() && up_to_date(record->second)) {
        ++report_.unchanged;
      } else {
        // Points into the request's kinds, which must stay in place until the run ends.
        work_.push_back({source, &*kind});
      }
    }
  }

  std::string folders_holding(const Path& file) const {
    std::vector<std::string> holding;
    for (const Path& folder : request_.content.folders()) {
      if (fs::exists(folder / file)) holding.push_back(folder.string());
    }
    return fmt::format("{}", fmt::join(holding, " and "));
  }

  bool wanted(const std::string& source) const {
    const auto named = [&](const std::string& text) { return source.find(text) != std::string::npos; };
    // The text may stand anywhere in the path, not just at its start.
    return request_.only.empty() || std::ranges::any_of(request_.only, named);
  }

  bool reads_wanted(const Record& record) const {
    return std::ranges::any_of(record.inputs, [this](const auto& input) { return wanted(input.first); });
  }

  bool up_to_date(const Record& record) {
    const auto unchanged = [this](const auto& input) {
      // Each input is fingerprinted once per run, however many sources read it. The map has no
      // lock, as only choose_work leads here, before the threads start.
      const auto [known, is_new] = fingerprints_.try_emplace(input.first);
      if (is_new) known->second = fingerprint(request_.content, input.first);
      return known->second == input.second;
    };
    const auto present = [this](const std::string& output) { return fs::exists(request_.assets / output); };
    // The version is compared first, so after a change of baker no file has to be read.
    return record.version == request_.version && std::ranges::all_of(record.inputs, unchanged) &&
           std::ranges::all_of(record.outputs, present);
  }

  // Runs on several threads at once. The baking and writing happen outside the lock, and only the
  // shared results below are guarded. A failure at any step leaves after_ untouched, so the source
  // is tried again next time unless its old record fits once more.
  void bake_source(const Path& source, const SourceKind& kind) {
    Job job(request_.content, source, kept_folder(request_.assets) / source, request_.version);
    Record record{request_.version};
    std::string error;
    try {
      job.depend_on(source);
      kind.bake(job);
      record.inputs = job.inputs();
      for (const auto& [asset, bytes] : job.outputs()) {
        write_file(request_.assets / asset, bytes);
        record.outputs.push_back(asset);
      }
    } catch (const SourceError& fault) {
      // A SourceError already names its file; other exceptions get the source's name in the
      // handler below.
      error = fault.what();
    } catch (const std::exception& fault) {
      error = SourceError(source, 0, fault.what()).what();
    }

    const std::scoped_lock lock(mutex_);
    if (error.empty()) {
      after_[source] = std::move(record);
      ++report_.baked;
    } else {
      errors_.insert(error);
    }
    // Called under the lock, so the counts arrive in order and the callback needs no guard of its
    // own. A slow one holds up the other threads.
    if (request_.on_progress) request_.on_progress(++finished_, int(work_.size()), source);
  }

  void report_clashes() {
    std::map<std::string, std::string> writers;
    for (auto& [source, record] : after_) {
      for (const std::string& output : record.outputs) {
        const auto [first, is_new] = writers.emplace(output, source);
        if (is_new) continue;
        // write_picture makes this file beside the plain one, so the clash is reported once, under
        // the plain name.
        if (!output.ends_with("@2x.png")) {
          errors_.insert(SourceError(source, 0, output + " is also written by " + first->second).what());
        }
        // Nobody knows whose file is on the disk, so both are baked again.
        record.version.clear();
        after_[first->second].version.clear();
      }
    }
  }

  void remove_stale_outputs() const {
    const auto current = all_outputs(after_);
    for (const std::string& output : all_outputs(before_)) {
      // An output that moved from one source to another is still claimed, and so it stays.
      if (current.contains(output)) continue;
      // The file goes, and then each folder that this leaves empty.
      std::error_code not_empty;
      // Paths are relative to the asset tree, so climbing ends with an empty path before the
      // tree's own folder. A folder that still holds something fails to go, which ends the loop
      // without an exception.
      for (Path path = output; !path.empty() && fs::remove(request_.assets / path, not_empty);)
        path = path.parent_path();
    }
  }

  const BakeRequest& request_;
  // Stays as loaded, since remove_stale_outputs compares it with after_.
  const Ledger before_;
  Ledger after_;
  std::map<std::string, std::string> fingerprints_;
  std::vector<Work> work_;
  std::mutex mutex_;
  BakeReport report_;
  std::set<std::string> errors_;  ///< A faulty kit file fails all its users in the same words.
  int finished_ = 0;
};

}  // namespace

BakeReport bake(const BakeRequest& request) {
  for (const Path& folder : request.content.folders()) {
    // Checked before any work: a source that the content does not list loses its record and its
    // outputs, so a mistyped folder could otherwise empty the asset tree.
    if (!fs::is_directory(folder)) throw std::runtime_error(folder.string() + " is not a folder");
  }
  return Bakery(request).run();
}

}  // namespace wf::bake
