#include "storage/state_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

#include "console/plain_text.h"
#include "storage/state_folder.h"

namespace storage {

namespace fs = std::filesystem;

std::string shownPath(const fs::path& path) {
  return console::printable(path.native(), kShownPathBytes);
}

namespace {

using state::causeOf;
using state::danglingLink;
using state::Descriptor;
using state::Folder;
using state::foldersToMake;
using state::Found;
using state::isDanglingLink;
using state::Lock;
using state::openFolder;
using state::openFolderToWrite;
using state::OwnerOnlyUmask;
using state::ownerText;
using state::Place;
using state::resolve;
using state::shown;
using state::untrusted;

// SIGXFSZ ignored while a file is written, so that a file-size limit makes
// the write fail instead of ending the program.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &saved_);
  }
  ~FileSizeSignalIgnored() { ::sigaction(SIGXFSZ, &saved_, nullptr); }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction saved_ {};
};

StateFile::Read refused(std::string problem) {
  StateFile::Read read;
  read.kind = StateFile::Read::kRefused;
  read.problem = std::move(problem);
  return read;
}

// The file whole: only a regular file of the user's, never waiting on what
// is planted there (a FIFO).
StateFile::Read readAt(const Place& place, StateFile::Trust trust, std::size_t mostBytes,
                       StateFile::Read read) {
  const Descriptor fd(::openat(place.folder.fd.get(), place.name.c_str(),
                               O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
  if (!fd.valid()) {
    const int error = errno;
    if (error == ENOENT) return read;
    if (error == ELOOP) return refused(shown(place.path()) + " is a symbolic link, not followed");
    return refused("cannot read " + shown(place.path()) + ": " + causeOf(error));
  }
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) {
    const int error = errno;
    return refused("cannot read " + shown(place.path()) + ": " + causeOf(error));
  }
  if (!S_ISREG(status.st_mode)) return refused(shown(place.path()) + " is not a regular file");
  if (status.st_uid != ::geteuid()) {
    const std::string foreign = shown(place.path()) + " " + ownerText(status.st_uid);
    if (trust == StateFile::Trust::kRequired) return refused(foreign);
    read.warnings.push_back(foreign);
  }
  read.text.clear();
  char buffer[8192];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    const int error = errno;
    if (got < 0 && error == EINTR) continue;
    if (got < 0) return refused("cannot read " + shown(place.path()) + ": " + causeOf(error));
    if (got == 0) break;
    read.text.append(buffer, static_cast<std::size_t>(got));
    if (read.text.size() > mostBytes) {
      read.kind = StateFile::Read::kTooLarge;
      read.text.clear();
      return read;
    }
  }
  read.kind = StateFile::Read::kText;
  read.target = place.path();
  return read;
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t put = ::write(fd, text.data(), text.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      if (put == 0) errno = EIO;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// The temporary names of a save in the folder: <name>.new-<pid>, then with
// "-1", "-2" ... after it, past names that something else has taken.
constexpr int kTemporaryNames = 100;
std::string temporaryName(const std::string& name, int attempt) {
  std::string temporary = name + ".new-" + std::to_string(::getpid());
  if (attempt > 0) temporary += "-" + std::to_string(attempt);
  return temporary;
}

// A temporary name with a save's digits after it.
bool isTemporaryOf(std::string_view entry, const std::string& name) {
  const std::string prefix = name + ".new-";
  if (!entry.starts_with(prefix) || entry.size() == prefix.size()) return false;
  return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(prefix.size()), entry.end(),
                     [](char ch) { return (ch >= '0' && ch <= '9') || ch == '-'; });
}

// The temporary files that saves killed before their rename left, regular
// files of the user's: under the lock no other save is under way.
void removeLeftTemporaries(const Folder& folder, const std::string& name) {
  const int fd = ::dup(folder.fd.get());
  DIR* const entries = fd < 0 ? nullptr : ::fdopendir(fd);
  if (entries == nullptr) {
    if (fd >= 0) ::close(fd);
    return;
  }
  ::rewinddir(entries);
  std::vector<std::string> left;
  while (const dirent* entry = ::readdir(entries)) {
    if (!isTemporaryOf(entry->d_name, name)) continue;
    struct stat status {};
    if (::fstatat(folder.fd.get(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) {
      left.emplace_back(entry->d_name);
    }
  }
  ::closedir(entries);
  for (const std::string& temporary : left) ::unlinkat(folder.fd.get(), temporary.c_str(), 0);
}

// Keeps the file beside itself as <name><keepAs> (or <name>-2<keepAs> ...
// when that is taken): a hard link in its folder. The name made, or "",
// having said why, when none could be.
std::string keepBeside(const Place& place, const std::string& keepAs, std::string& problem) {
  int error = EEXIST;
  for (int copy = 1; copy < 1000 && error == EEXIST; ++copy) {
    std::string name = place.name + (copy == 1 ? "" : "-" + std::to_string(copy)) + keepAs;
    if (::linkat(place.folder.fd.get(), place.name.c_str(), place.folder.fd.get(), name.c_str(),
                 0) == 0) {
      return name;
    }
    error = errno;
  }
  problem = "cannot keep " + shown(place.path()) + " beside it as " +
            shown(place.path().string() + keepAs) + ": " + causeOf(error);
  return "";
}

// A new file of `text`, synced, under a temporary name nobody has taken:
// that name, or "" having said why (nothing left behind then).
std::string writeTemporary(const Place& place, std::string_view text, std::string& problem) {
  std::string temporary;
  Descriptor fd;
  int error = 0;
  for (int attempt = 0; attempt < kTemporaryNames && !fd.valid(); ++attempt) {
    temporary = temporaryName(place.name, attempt);
    const OwnerOnlyUmask ownerOnly;
    fd = Descriptor(::openat(
        place.folder.fd.get(), temporary.c_str(),
        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600));
    error = errno;
    if (!fd.valid() && error != EEXIST) break;
  }
  const std::string cannotWrite = "cannot write " + shown(place.folder.path / temporary);
  if (!fd.valid()) {
    problem = cannotWrite + ": " +
              (error == EEXIST ? std::string("every temporary name is taken") : causeOf(error));
    return "";
  }
  struct stat status {};
  int cause = ::fstat(fd.get(), &status) != 0 ? errno : S_ISREG(status.st_mode) ? 0 : EINVAL;
  if (cause == 0 && (!writeAll(fd.get(), text) || ::fdatasync(fd.get()) != 0)) cause = errno;
  if (!fd.close() && cause == 0) cause = errno;
  if (cause == 0) return temporary;
  problem = cannotWrite + ": " + causeOf(cause);
  ::unlinkat(place.folder.fd.get(), temporary.c_str(), 0);
  return "";
}

// Writes the new text under a new name nobody has taken and renames it
// over the file: the old file or the new one, whole, whenever the program
// or the machine stops. The data is synced before the rename (fdatasync:
// the data and what finds it) and the folder after it (fsync: the rename).
// The file of before is kept beside it first when asked (`replacement.keepAs`
// and a file there); a failure takes back every name made.
StateFile::Saved replaceAt(const Place& place, const StateFile::Replacement& replacement,
                           bool fileThere) {
  StateFile::Saved saved;
  const FileSizeSignalIgnored sizeSignal;
  const std::string temporary = writeTemporary(place, replacement.text, saved.problem);
  if (temporary.empty()) return saved;
  const int folder = place.folder.fd.get();
  std::string kept;
  if (fileThere && !replacement.keepAs.empty()) {
    kept = keepBeside(place, replacement.keepAs, saved.problem);
    if (kept.empty()) {
      ::unlinkat(folder, temporary.c_str(), 0);
      return saved;
    }
  }
  if (::renameat(folder, temporary.c_str(), folder, place.name.c_str()) != 0) {
    const int error = errno;
    saved.problem = "cannot replace " + shown(place.path()) + ": " + causeOf(error);
    ::unlinkat(folder, temporary.c_str(), 0);
    if (!kept.empty()) ::unlinkat(folder, kept.c_str(), 0);
    return saved;
  }
  removeLeftTemporaries(place.folder, place.name);
  if (::fsync(folder) != 0) {
    const int error = errno;
    saved.outcome = StateFile::Saved::kSavedUnsynced;
    saved.problem = "cannot sync the folder " + shown(place.folder.path) + ": " + causeOf(error);
    return saved;
  }
  saved.outcome = StateFile::Saved::kSaved;
  return saved;
}

// Renames `from` to `to` in the folder, unless something is at `to`
// already (errno EEXIST then): a file put aside before is never lost. Where
// the file system cannot rename so, a second name then the first one
// taken away.
bool renameWithoutReplacing(const Folder& folder, const std::string& from, const std::string& to) {
  const int fd = folder.fd.get();
  if (::renameat2(fd, from.c_str(), fd, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  return ::linkat(fd, from.c_str(), fd, to.c_str(), 0) == 0 && ::unlinkat(fd, from.c_str(), 0) == 0;
}

// What stands at `name` in the folder, of `status` (not followed), when it
// is not a regular file nor a link to one: "… is a folder, not a regular
// file"; "" when it is.
std::string whatIsNotAFile(const Folder& folder, const std::string& name,
                           const struct stat& status) {
  const std::string path = shown(folder.path / name);
  if (S_ISREG(status.st_mode)) return "";
  if (S_ISLNK(status.st_mode)) {
    struct stat target {};
    if (::fstatat(folder.fd.get(), name.c_str(), &target, 0) != 0) {
      return errno == ENOENT ? danglingLink(folder.path / name)
                             : path + " is a symbolic link that cannot be followed";
    }
    if (S_ISREG(target.st_mode)) return "";
    return path + " is a symbolic link to what is not a regular file";
  }
  const char* kind = S_ISDIR(status.st_mode)    ? "a folder"
                     : S_ISFIFO(status.st_mode) ? "a FIFO"
                     : S_ISSOCK(status.st_mode) ? "a socket"
                     : S_ISCHR(status.st_mode)  ? "a character device"
                     : S_ISBLK(status.st_mode)  ? "a block device"
                                                : "something else";
  return path + " is " + kind + ", not a regular file";
}

}  // namespace

StateFile::StateFile(fs::path file, fs::path home, std::size_t mostBytes,
                     std::chrono::milliseconds lockWait)
    : file_(std::move(file)), home_(std::move(home)), mostBytes_(mostBytes), lockWait_(lockWait) {}

StateFile::Read StateFile::read(Trust trust) const {
  Read read;
  Folder folder;
  std::string problem;
  switch (openFolder(file_.parent_path(), folder, problem)) {
    case Found::kFailed:
      return refused(problem);
    case Found::kMissing:
      // Nothing stored yet. A folder to be made in one that others can
      // write would not be used: better told before than at the first save.
      if (const auto toMake = foldersToMake(file_.parent_path(), home_, problem);
          toMake && trust == Trust::kRequired &&
          openFolder(toMake->existing, folder, problem) == Found::kYes) {
        if (std::string why = untrusted(folder); !why.empty()) {
          return refused("cannot make the folder " + shown(file_.parent_path()) + ": " + why);
        }
      }
      return read;
    case Found::kYes:
      break;
  }
  if (std::string why = untrusted(folder); !why.empty()) {
    if (trust == Trust::kRequired) return refused(why);
    read.warnings.push_back(why);
  }
  Place place;
  switch (
      resolve(std::move(folder), file_.filename().string(), trust, place, read.warnings, problem)) {
    case Found::kFailed:
      return refused(problem);
    case Found::kMissing:
      return read;
    case Found::kYes:
      break;
  }
  return readAt(place, trust, mostBytes_, std::move(read));
}

StateFile::Saved StateFile::update(const Change& change) const {
  Saved saved;
  Folder folder;
  if (!openFolderToWrite(file_.parent_path(), home_, folder, saved.problem)) return saved;
  const Lock lock(folder, file_.filename().string() + ".lock", lockWait_);
  if (!lock.held()) {
    saved.problem = lock.problem();
    return saved;
  }
  Place place;
  std::vector<std::string> warnings;
  if (resolve(std::move(folder), file_.filename().string(), Trust::kRequired, place, warnings,
              saved.problem) == Found::kFailed) {
    return saved;
  }
  const Read stored = readAt(place, Trust::kRequired, mostBytes_, {});
  if (stored.kind == Read::kRefused) {
    saved.problem = stored.problem;
    return saved;
  }
  const auto replacement = change(stored, saved.problem);
  if (!replacement) return saved;
  return replaceAt(place, *replacement, stored.kind != Read::kNone);
}

StateFile::MovedAside StateFile::moveAside(std::string_view suffix) const {
  MovedAside moved;
  Folder folder;
  switch (openFolder(file_.parent_path(), folder, moved.problem)) {
    case Found::kFailed:
      // A folder that links to nothing holds nothing.
      moved.outcome =
          isDanglingLink(file_.parent_path()) ? MovedAside::kNothing : MovedAside::kUnknown;
      return moved;
    case Found::kMissing:
      moved.outcome = MovedAside::kNothing;
      return moved;
    case Found::kYes:
      break;
  }
  if (moved.problem = untrusted(folder); !moved.problem.empty()) return moved;
  const std::string name = file_.filename().string();
  struct stat status {};
  if (::fstatat(folder.fd.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    const int error = errno;
    if (error == ENOENT) {
      moved.outcome = MovedAside::kNothing;
    } else {
      moved.outcome = MovedAside::kUnknown;
      moved.problem = "cannot look at " + shown(file_) + ": " + causeOf(error);
    }
    return moved;
  }
  if (moved.problem = whatIsNotAFile(folder, name, status); !moved.problem.empty()) {
    moved.outcome = MovedAside::kNotAFile;
    return moved;
  }
  const Lock lock(folder, name + ".lock", lockWait_);
  if (!lock.held()) {
    moved.problem = lock.problem();
    return moved;
  }
  const std::string aside = name + std::string(suffix);
  if (!renameWithoutReplacing(folder, name, aside)) {
    const int error = errno;
    moved.outcome = error == ENOENT   ? MovedAside::kNothing
                    : error == EEXIST ? MovedAside::kTaken
                                      : MovedAside::kFailed;
    moved.problem =
        "cannot move " + shown(file_) + " to " + shown(folder.path / aside) + ": " + causeOf(error);
    return moved;
  }
  if (::fsync(folder.fd.get()) != 0) {
    const int error = errno;
    moved.outcome = MovedAside::kUnsynced;
    moved.problem = "cannot sync the folder " + shown(folder.path) + ": " + causeOf(error);
    return moved;
  }
  moved.outcome = MovedAside::kMoved;
  return moved;
}

}  // namespace storage
