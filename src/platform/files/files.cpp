/*
 * Keeps file access below a root folder: `locate` turns a caller's path into a place there, or
 * refuses it. A write goes to a draft beside its target, which is then renamed over it, so that a
 * reader finds the old bytes or the new ones, not a mixture. `Assets` looks through up to two such
 * folders, the shipped one first. Failed writes come back as results whose text is mostly made
 * from errno, so a failure must be reported before another call changes it.
 */
#include "platform/files/files.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fstream>
#include <system_error>
#include <utility>

namespace wf {
namespace {

namespace fs = std::filesystem;

/// A file descriptor that closes itself.
class OpenFile {
 public:
  // The mode counts only when the flags include O_CREAT. O_CLOEXEC keeps the descriptor out of
  // programs that this one starts.
  OpenFile(const fs::path& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (is_open()) ::close(descriptor_);
  }

  bool is_open() const { return descriptor_ >= 0; }
  bool flush() const { return ::fsync(descriptor_) == 0; }
  bool write(std::string_view bytes) const {
    // The system may take only part of the bytes, so the rest is offered again. An interrupted
    // call is repeated; one that takes nothing counts as a failure, or the loop might not end.
    while (!bytes.empty()) {
      const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

 private:
  int descriptor_;
};

// The default argument is evaluated at each call, so it picks up the errno of that moment.
WriteResult failure(std::string_view action, std::string_view path, int error = errno) {
  return {fmt::format("cannot {} {}: {}", action, path, std::generic_category().message(error))};
}

WriteResult outside(std::string_view path) { return {fmt::format("{} lies outside its folder", path)}; }

/// Makes the folders that a file needs, and gives the outermost one that it made; empty when all were there.
fs::path make_folders_for(const fs::path& file) {
  fs::path outermost_missing;
  std::error_code error;
  // Climbs until a folder exists. With `saves` there and `saves/a/b` not, the file `saves/a/b/x`
  // gives `saves/a`.
  for (fs::path folder = file.parent_path(); !folder.empty() && !fs::exists(folder, error);
       folder = folder.parent_path()) {
    outermost_missing = folder;
    // A root is its own parent, and would keep the loop going forever.
    if (folder == folder.parent_path()) break;
  }
  std::error_code shows_when_the_file_is_opened;
  fs::create_directories(file.parent_path(), shows_when_the_file_is_opened);
  return outermost_missing;
}

/// Waits until the folder's list of names is on the disk, so that a file renamed into it stays after a power cut.
bool flush_folder(const fs::path& folder) {
  const OpenFile opened(folder, O_RDONLY | O_DIRECTORY);
  return opened.is_open() && opened.flush();
}

bool is_folder(const fs::path& place) {
  std::error_code error;
  // A link to a folder does not count as one, since `rename` can replace the link itself.
  return fs::is_directory(fs::symlink_status(place, error));
}

/// Each process has its own, so that two games on one folder cannot mix their bytes.
fs::path draft_of(const fs::path& file, pid_t writer) { return fmt::format("{}.{}.tmp", file.string(), writer); }

/// Removes the drafts in the folder whose writers were killed: of one file, or of all when none is given.
void remove_drafts_of_killed_writers(const fs::path& folder, const fs::path* file = nullptr) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    const fs::path& draft = entry->path();
    // `a.sav.42.tmp` comes apart as `a.sav` and `.42`: one `stem` drops `.tmp`, the next drops the
    // number.
    const fs::path written = draft.parent_path() / draft.stem().stem();
    const std::string number = draft.stem().extension().string();
    pid_t writer = 0;
    if (!number.empty()) std::from_chars(number.data() + 1, number.data() + number.size(), writer);
    // Putting the name together again and comparing weeds out lookalikes such as `a.sav.042.tmp`
    // and `a.sav.42.bak`. A number of zero or less must not reach `kill`, where it would mean a
    // group of processes.
    if (writer <= 0 || draft != draft_of(written, writer) || (file && written != *file)) continue;
    // Signal 0 is not delivered; it only asks whether the process exists. Any error but ESRCH,
    // such as EPERM for another user's process, leaves the draft alone.
    if (::kill(writer, 0) != 0 && errno == ESRCH) ::unlink(draft.c_str());
  }
}

}  // namespace

Folder::Folder(fs::path root) : root_(std::move(root)) {}

std::optional<fs::path> Folder::locate(std::string_view path) const {
  // System calls stop at a null byte, so the name opened would be shorter than the one checked.
  if (path.find('\0') != std::string_view::npos) return {};
  // Normalizing moves any `..` that is left to the front: `a/../b` becomes `b`, and `a/../../b`
  // becomes `../b`. So looking at the first part is enough.
  const fs::path relative = fs::path(path).lexically_normal();
  // An absolute path has to be refused here, because joining it with `/` would replace the root.
  // An empty path passes and means the root itself.
  if (relative.has_root_path() || (!relative.empty() && *relative.begin() == "..")) return {};
  return root_ / relative;
}

bool Folder::exists(std::string_view path) const {
  const auto place = locate(path);
  std::error_code error;
  return place && fs::exists(*place, error);
}

std::optional<std::string> Folder::read(std::string_view path) const {
  const auto place = locate(path);
  if (!place) return {};
  std::error_code error;
  const auto size = fs::file_size(*place, error);
  if (error) return {};
  std::string bytes(size, '\0');
  std::ifstream file(*place, std::ios::binary);
  // The whole size must arrive, so a file that shrank in between gives nothing rather than a part.
  // An empty file gives an empty string, which is not the same as no result.
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return {};
  return bytes;
}

std::vector<std::string> Folder::list(std::string_view folder) const {
  std::vector<std::string> names;
  const auto place = locate(folder);
  if (!place) return names;
  std::error_code error;
  // A folder that is missing or cannot be read gives the end iterator at once, and so an empty
  // list.
  for (fs::directory_iterator entry(*place, error), end; entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Looks only at the root's own entries. Drafts deeper down go when their file is next written.
void WritableFolder::remove_abandoned_drafts() const { remove_drafts_of_killed_writers(root()); }

WriteResult WritableFolder::write(std::string_view path, std::string_view bytes) {
  const auto place = locate(path);
  if (!place) return outside(path);
  // A folder where the file belongs was never written by the game: it is kept as a damaged file would be.
  if (is_folder(*place)) {
    if (const WriteResult kept = keep_aside(path); !kept) return kept;
  }
  const fs::path made = make_folders_for(*place);
  remove_drafts_of_killed_writers(place->parent_path(), &*place);
  const fs::path draft = draft_of(*place, ::getpid());

  // `fail_at` can make a step fail on purpose. It is asked before the real work, which is then
  // skipped, and EIO gives the message a cause.
  const auto allowed = [this](WriteStep step) {
    if (!fail_at || !fail_at(step)) return true;
    errno = EIO;
    return false;
  };
  const auto give_up = [&](std::string_view action) {
    // The message is made before the draft is unlinked, since that call may change errno.
    WriteResult result = failure(action, path);
    ::unlink(draft.c_str());
    return result;
  };

  if (!allowed(WriteStep::create)) return give_up("create");
  const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.is_open()) return give_up("create");
  if (!allowed(WriteStep::write) || !file.write(bytes)) return give_up("write");
  // The bytes must reach the disk before the rename does, or a power cut could leave the new name
  // on an incomplete file.
  if (!allowed(WriteStep::flush) || (durable && !file.flush())) return give_up("flush");
  if (!allowed(WriteStep::rename) || ::rename(draft.c_str(), place->c_str()) != 0) return give_up("replace");
  // The new file is in place; until its folder is on the disk too, a power cut could still take it away.
  if (!durable) return {};
  // So must be each folder that this write made, in the folder that holds it.
  const fs::path last = (made.empty() ? *place : made).parent_path();
  // If `a/b` was made for `a/b/x`, this flushes `a/b`, then `a`, then the folder holding `a`. If
  // nothing was made, only the file's own folder is flushed.
  for (fs::path folder = place->parent_path();; folder = folder.parent_path()) {
    if (!allowed(WriteStep::flush_folder) || !flush_folder(folder.empty() ? "." : folder)) {
      // The draft has already become the file, so there is nothing to unlink, and the new content
      // stays although the write reports failure.
      return failure("flush the folder of", path);
    }
    if (folder == last || folder.empty() || folder == folder.parent_path()) break;
  }
  return {};
}

// Adds straight to the file, without a draft or a flush, so a failure partway leaves the bytes
// already added.
WriteResult WritableFolder::append(std::string_view path, std::string_view bytes) {
  const auto place = locate(path);
  if (!place) return outside(path);
  make_folders_for(*place);
  const OpenFile file(*place, O_WRONLY | O_CREAT | O_APPEND);
  if (!file.is_open() || !file.write(bytes)) return failure("add to", path);
  return {};
}

WriteResult WritableFolder::remove(std::string_view path) {
  const auto place = locate(path);
  if (!place) return outside(path);
  std::error_code error;
  // A file that is not there is no error, so removing it twice succeeds both times.
  fs::remove(*place, error);
  return error ? failure("remove", path, error.value()) : WriteResult{};
}

WriteResult WritableFolder::keep_aside(std::string_view path) {
  const auto place = locate(path);
  if (!place) return outside(path);
  std::string aside = fmt::format("{}.damaged", path);
  // Tries `x.damaged`, then `x.damaged2`, `x.damaged3` and so on, because `rename` would replace
  // an earlier kept file.
  for (int number = 2; exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
  if (::rename(place->c_str(), (root() / aside).c_str()) != 0) return failure("rename", path);
  return {};
}

SaveFolderCheck check_save_folder(const fs::path& folder) {
  std::error_code error;
  // The first test does not follow links, so a link that leads nowhere is reported as not a
  // folder.
  if (fs::exists(fs::symlink_status(folder, error)) && !fs::is_directory(folder, error)) {
    return {.reason = "it is not a folder"};
  }
  fs::create_directories(folder, error);
  if (error) return {.reason = "it cannot be made: " + error.message()};
  const fs::path probe = draft_of(folder / "probe", ::getpid());
  // Making a file is the real test of whether the folder can be written. O_EXCL insists on a new
  // one, so an existing file is never opened in its place.
  const OpenFile file(probe, O_WRONLY | O_CREAT | O_EXCL);
  if (file.is_open()) {
    ::unlink(probe.c_str());
    return {.usable = true, .writable = true};
  }
  // Saved at once, because building the message may change errno, and the value is needed again
  // below.
  const int refusal = errno;
  const std::string reason = "no file can be made in it: " + std::generic_category().message(refusal);
  // A folder that may be read but not written still holds the saves of earlier runs to play from.
  const bool read_only = refusal == EROFS || refusal == EACCES || refusal == EPERM;
  return {.usable = read_only, .reason = reason};
}

Assets::Assets(Folder shipped, std::optional<Folder> installed)
    : shipped_(std::move(shipped)), installed_(std::move(installed)) {}

const Folder& Assets::holder_of(std::string_view path) const {
  // The installed folder answers only for what the shipped one lacks. When neither has the path,
  // the shipped one is chosen, and its `read` gives nothing.
  return installed_ && !shipped_.exists(path) && installed_->exists(path) ? *installed_ : shipped_;
}

std::optional<fs::path> Assets::locate(std::string_view path) const { return holder_of(path).locate(path); }

bool Assets::exists(std::string_view path) const {
  return shipped_.exists(path) || (installed_ && installed_->exists(path));
}

std::optional<std::string> Assets::read(std::string_view path) const { return holder_of(path).read(path); }

std::optional<std::uintmax_t> Assets::size_of(std::string_view path) const {
  for (const Folder* folder : {&shipped_, installed_ ? &*installed_ : nullptr}) {
    const auto place = folder ? folder->locate(path) : std::nullopt;
    struct stat found {};
    if (!place || ::stat(place->c_str(), &found) != 0) continue;
    // A folder of that name ends the search instead of passing on to the installed files, which
    // agrees with the choice `holder_of` makes.
    if (!S_ISREG(found.st_mode)) return std::nullopt;
    return static_cast<std::uintmax_t>(found.st_size);
  }
  return std::nullopt;
}

std::vector<std::string> Assets::list(std::string_view folder) const {
  std::vector<std::string> names = shipped_.list(folder);
  if (!installed_) return names;
  for (std::string& name : installed_->list(folder)) names.push_back(std::move(name));
  // `unique` drops only equal neighbours, so the joined lists are sorted first; a name in both
  // folders then appears once.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace wf
