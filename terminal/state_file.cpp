#include "terminal/state_file.h"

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

namespace terminal {

namespace fs = std::filesystem;

std::string shownPath(const fs::path& path) {
  std::string shown = path.string();
  for (char& ch : shown) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 || byte == 0x7f) ch = '?';
  }
  if (shown.size() <= kShownPathBytes) return shown;
  std::size_t cut = kShownPathBytes;
  // Not inside a character of several bytes.
  while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xc0) == 0x80) --cut;
  return shown.substr(0, cut) + "...";
}

namespace {

// Far more than any state of the program takes.
constexpr std::size_t kLargestFile = 1 << 20;

std::string shown(const fs::path& path) {
  return shownPath(path);
}

std::string causeOf(int error) {
  return std::strerror(error);
}

// An open descriptor, closed at the end of its scope.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { reset(); }
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes it, telling whether the close went well (a write's last error).
  bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_ = -1;
};

// Files and folders made while it lives are made with exactly the mode
// asked for, whatever the umask (the program has one thread).
class OwnerOnlyUmask {
 public:
  OwnerOnlyUmask() : found_(::umask(077)) {}
  ~OwnerOnlyUmask() { ::umask(found_); }
  OwnerOnlyUmask(const OwnerOnlyUmask&) = delete;
  OwnerOnlyUmask& operator=(const OwnerOnlyUmask&) = delete;

 private:
  mode_t found_;
};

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

// What a symbolic link holds, as written in it.
std::string linkText(const fs::path& link) {
  char text[PATH_MAX];
  const ssize_t length = ::readlink(link.c_str(), text, sizeof text);
  return length < 0 ? std::string("?") : std::string(text, static_cast<std::size_t>(length));
}

bool isLink(const fs::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

bool isDanglingLink(const fs::path& path) {
  struct stat status {};
  return isLink(path) && ::stat(path.c_str(), &status) != 0 && errno == ENOENT;
}

std::string danglingLink(const fs::path& link) {
  return shown(link) + " is a symbolic link to " + shown(linkText(link)) + ", which does not exist";
}

std::string ownerText(uid_t owner) {
  return "belongs to another user (uid " + std::to_string(owner) + ")";
}

std::string modeText(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

// A folder opened once: every name in it is reached through it.
struct Folder {
  Descriptor fd;
  fs::path path;
};

enum class Found { kYes, kMissing, kFailed };

// Opens `path` as a folder (a folder it links to is the user's choice).
// kMissing when there is none; a link to nothing is a failure, told as such.
Found openFolder(const fs::path& path, Folder& folder, std::string& problem) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
  if (fd >= 0) {
    folder = {Descriptor(fd), path};
    return Found::kYes;
  }
  const int error = errno;
  if (error == ENOENT && isLink(path)) {
    problem = "the folder " + danglingLink(path);
    return Found::kFailed;
  }
  // A file in the way of a folder holds no state either.
  if (error == ENOENT || error == ENOTDIR) return Found::kMissing;
  problem = "cannot open the folder " + shown(path) + ": " + causeOf(error);
  return Found::kFailed;
}

// Why a folder is not one to write into, or "" when it is.
std::string untrusted(const Folder& folder) {
  struct stat status {};
  if (::fstat(folder.fd.get(), &status) != 0) {
    const int error = errno;
    return "cannot look at the folder " + shown(folder.path) + ": " + causeOf(error);
  }
  if (status.st_uid != ::geteuid()) return "the folder " + shown(folder.path) + " " + ownerText(status.st_uid);
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    return "the folder " + shown(folder.path) + " can be written by others than its owner (mode " +
           modeText(status.st_mode) + ")";
  }
  return "";
}

// `path` without a trailing separator and without "." and ".." where they
// can be taken out.
fs::path normal(const fs::path& path) {
  fs::path clean = path.lexically_normal();
  if (clean.has_relative_path() && clean.filename().empty()) clean = clean.parent_path();
  return clean;
}

// Whether `path` is `folder` or lies within it, by their parts.
bool within(const fs::path& path, const fs::path& folder) {
  const fs::path inside = normal(path);
  const fs::path outer = normal(folder);
  auto at = inside.begin();
  for (const fs::path& part : outer) {
    if (at == inside.end() || *at != part) return false;
    ++at;
  }
  return true;
}

// The first folder above `path` that exists, and the names to make below it
// to reach `path`, the nearest first; why not, when they are not to be made.
struct ToMake {
  fs::path existing;
  std::vector<std::string> names;
};
std::optional<ToMake> foldersToMake(const fs::path& path, const fs::path& home,
                                    std::string& problem) {
  const std::string cannot = "cannot make the folder " + shown(path) + ": ";
  ToMake made{normal(path), {}};
  for (struct stat status {}; ::stat(made.existing.c_str(), &status) != 0;) {
    const int error = errno;
    if (error == ENOENT && isLink(made.existing)) {
      problem = cannot + danglingLink(made.existing);
      return std::nullopt;
    }
    if (error != ENOENT || made.existing == made.existing.parent_path()) {
      problem = cannot + causeOf(error);
      return std::nullopt;
    }
    if (!home.empty() && within(home, made.existing)) {
      problem = cannot + "the home folder " + shown(home) + " does not exist";
      return std::nullopt;
    }
    made.names.push_back(made.existing.filename().string());
    made.existing = made.existing.parent_path();
  }
  return made;
}

// Opens the folder, making it and the folders missing above it, each 0700;
// checks every folder written into.
bool openFolderToWrite(const fs::path& path, const fs::path& home, Folder& folder,
                       std::string& problem) {
  const Found found = openFolder(path, folder, problem);
  if (found == Found::kFailed) return false;
  if (found == Found::kMissing) {
    const auto toMake = foldersToMake(path, home, problem);
    if (!toMake) return false;
    const std::string cannot = "cannot make the folder " + shown(path) + ": ";
    if (openFolder(toMake->existing, folder, problem) != Found::kYes) {
      if (problem.empty()) problem = cannot + causeOf(ENOTDIR);
      return false;
    }
    for (auto name = toMake->names.rbegin(); name != toMake->names.rend(); ++name) {
      if (std::string why = untrusted(folder); !why.empty()) {
        problem = cannot + why;
        return false;
      }
      {
        const OwnerOnlyUmask ownerOnly;
        if (::mkdirat(folder.fd.get(), name->c_str(), 0700) != 0 && errno != EEXIST) {
          const int error = errno;
          problem = cannot + causeOf(error);
          return false;
        }
      }
      const int fd =
          ::openat(folder.fd.get(), name->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (fd < 0) {
        const int error = errno;
        problem = cannot + causeOf(error);
        return false;
      }
      folder = {Descriptor(fd), folder.path / *name};
    }
  }
  problem = untrusted(folder);
  return problem.empty();
}

// Where the file is read and replaced: its own name, or the regular file of
// the user's that a symbolic link at its name leads to.
struct Place {
  Folder folder;
  std::string name;
  fs::path path() const { return folder.path / name; }
};

Found followLink(const fs::path& link, StateFile::Trust trust, Place& place,
                 std::vector<std::string>& warnings, std::string& problem) {
  char resolved[PATH_MAX];
  if (::realpath(link.c_str(), resolved) == nullptr) {
    const int error = errno;
    problem = error == ENOENT
                  ? danglingLink(link)
                  : "cannot follow the symbolic link " + shown(link) + ": " + causeOf(error);
    return Found::kFailed;
  }
  const fs::path target = resolved;
  const std::string leadsTo = shown(link) + " is a symbolic link to " + shown(target) + ", ";
  Folder folder;
  if (openFolder(target.parent_path(), folder, problem) != Found::kYes) {
    if (problem.empty()) problem = danglingLink(link);
    return Found::kFailed;
  }
  if (const std::string why = untrusted(folder); !why.empty()) {
    if (trust == StateFile::Trust::kRequired) {
      problem = leadsTo + "and " + why;
      return Found::kFailed;
    }
    warnings.push_back(leadsTo + "and " + why);
  }
  struct stat status {};
  const std::string name = target.filename().string();
  if (name.empty() || ::fstatat(folder.fd.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(status.st_mode)) {
    problem = leadsTo + "which is not a regular file";
    return Found::kFailed;
  }
  if (status.st_uid != ::geteuid()) {
    if (trust == StateFile::Trust::kRequired) {
      problem = leadsTo + "which " + ownerText(status.st_uid);
      return Found::kFailed;
    }
    warnings.push_back(leadsTo + "which " + ownerText(status.st_uid));
  }
  place = {std::move(folder), name};
  return Found::kYes;
}

Found resolve(Folder folder, const std::string& name, StateFile::Trust trust, Place& place,
              std::vector<std::string>& warnings, std::string& problem) {
  struct stat status {};
  const fs::path path = folder.path / name;
  if (::fstatat(folder.fd.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    const int error = errno;
    if (error != ENOENT) {
      problem = "cannot look at " + shown(path) + ": " + causeOf(error);
      return Found::kFailed;
    }
    place = {std::move(folder), name};
    return Found::kMissing;
  }
  if (S_ISLNK(status.st_mode)) return followLink(path, trust, place, warnings, problem);
  place = {std::move(folder), name};
  return Found::kYes;
}

StateFile::Read refused(std::string problem) {
  StateFile::Read read;
  read.kind = StateFile::Read::kRefused;
  read.problem = std::move(problem);
  return read;
}

// The file whole: only a regular file of the user's, never waiting on what
// is planted there (a FIFO).
StateFile::Read readAt(const Place& place, StateFile::Trust trust, StateFile::Read read) {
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
    if (read.text.size() > kLargestFile) {
      read.kind = StateFile::Read::kTooLarge;
      read.text.clear();
      read.problem = shown(place.path()) + " is larger than " + std::to_string(kLargestFile) +
                     " bytes, more than the program ever keeps";
      return read;
    }
  }
  read.kind = StateFile::Read::kText;
  return read;
}

std::string waitText(std::chrono::milliseconds wait) {
  const auto ms = wait.count();
  if (ms % 1000 != 0) return std::to_string(ms) + " milliseconds";
  return std::to_string(ms / 1000) + (ms == 1000 ? " second" : " seconds");
}

// An exclusive flock on a lock file in the folder, held until the end of
// its scope. The file is made if missing; one that is there is only opened
// for reading, never written, and used only when it is a regular file of
// the user's.
class Lock {
 public:
  Lock(const Folder& folder, const std::string& name, std::chrono::milliseconds wait) {
    const fs::path path = folder.path / name;
    if (!open(folder, name, path)) return;
    struct stat status {};
    if (::fstat(fd_.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
      fail("the lock " + shown(path) + " is not a regular file");
      return;
    }
    if (status.st_uid != ::geteuid()) {
      fail("the lock " + shown(path) + " " + ownerText(status.st_uid));
      return;
    }
    // Another run's save takes milliseconds; one that holds the lock for
    // long (stopped in the middle of a save) must not stop this run.
    const auto until = std::chrono::steady_clock::now() + wait;
    while (::flock(fd_.get(), LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      if (error == EINTR) continue;
      if (error == EWOULDBLOCK && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::min(std::chrono::milliseconds(10), wait));
        continue;
      }
      fail(error == EWOULDBLOCK
               ? "another run has held the lock " + shown(path) + " for " + waitText(wait)
               : "cannot lock " + shown(path) + ": " + causeOf(error));
      return;
    }
  }

  bool held() const { return fd_.valid(); }
  const std::string& problem() const { return problem_; }

 private:
  bool open(const Folder& folder, const std::string& name, const fs::path& path) {
    constexpr int kFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    // Made here, or there already; one removed in between is made again.
    int error = 0;
    for (int tries = 0; tries < 3; ++tries) {
      {
        const OwnerOnlyUmask ownerOnly;
        fd_ = Descriptor(::openat(folder.fd.get(), name.c_str(), kFlags | O_CREAT | O_EXCL, 0600));
        error = errno;
      }
      if (fd_.valid()) return true;
      if (error != EEXIST) break;
      fd_ = Descriptor(::openat(folder.fd.get(), name.c_str(), kFlags));
      error = errno;
      if (fd_.valid()) return true;
      if (error != ENOENT) break;
    }
    fail(error == ELOOP ? "the lock " + shown(path) + " is a symbolic link, not followed"
                        : "cannot open the lock " + shown(path) + ": " + causeOf(error));
    return false;
  }

  void fail(std::string problem) {
    problem_ = std::move(problem);
    fd_ = Descriptor();
  }

  Descriptor fd_;
  std::string problem_;
};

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

// Writes `text` under a new name nobody has taken and renames it over the
// file: the old file or the new one, whole, whenever the program or the
// machine stops. The data is synced before the rename (fdatasync: the data
// and what finds it) and the folder after it (fsync: the rename).
StateFile::Saved replaceAt(const Place& place, std::string_view text) {
  StateFile::Saved saved;
  const FileSizeSignalIgnored sizeSignal;
  std::string temporary;
  Descriptor fd;
  int error = 0;
  for (int attempt = 0; attempt < kTemporaryNames && !fd.valid(); ++attempt) {
    temporary = temporaryName(place.name, attempt);
    const OwnerOnlyUmask ownerOnly;
    fd = Descriptor(::openat(place.folder.fd.get(), temporary.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC |
                                 O_NOCTTY,
                             0600));
    error = errno;
    if (!fd.valid() && error != EEXIST) break;
  }
  const std::string cannotWrite = "cannot write " + shown(place.folder.path / temporary);
  if (!fd.valid()) {
    saved.problem = cannotWrite + ": " +
                    (error == EEXIST ? std::string("every temporary name is taken") : causeOf(error));
    return saved;
  }
  const auto failed = [&](const std::string& what, int cause) {
    saved.problem = what + ": " + causeOf(cause);
    ::unlinkat(place.folder.fd.get(), temporary.c_str(), 0);
    return saved;
  };
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return failed(cannotWrite, errno);
  if (!S_ISREG(status.st_mode)) return failed(cannotWrite, EINVAL);
  if (!writeAll(fd.get(), text) || ::fdatasync(fd.get()) != 0) return failed(cannotWrite, errno);
  if (!fd.close()) return failed(cannotWrite, errno);
  if (::renameat(place.folder.fd.get(), temporary.c_str(), place.folder.fd.get(),
                 place.name.c_str()) != 0) {
    error = errno;
    return failed("cannot replace " + shown(place.path()), error);
  }
  removeLeftTemporaries(place.folder, place.name);
  if (::fsync(place.folder.fd.get()) != 0) {
    error = errno;
    saved.outcome = StateFile::Saved::kSavedUnsynced;
    saved.problem = "cannot sync the folder " + shown(place.folder.path) + ": " + causeOf(error);
    return saved;
  }
  saved.outcome = StateFile::Saved::kSaved;
  return saved;
}

}  // namespace

StateFile::StateFile(fs::path file, fs::path home, std::chrono::milliseconds lockWait)
    : file_(std::move(file)), home_(std::move(home)), lockWait_(lockWait) {}

fs::path StateFile::lockFile() const {
  return file_.string() + ".lock";
}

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
  switch (resolve(std::move(folder), file_.filename().string(), trust, place, read.warnings,
                  problem)) {
    case Found::kFailed:
      return refused(problem);
    case Found::kMissing:
      return read;
    case Found::kYes:
      break;
  }
  return readAt(place, trust, std::move(read));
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
  const Read stored = readAt(place, Trust::kRequired, {});
  if (stored.kind == Read::kRefused) {
    saved.problem = stored.problem;
    return saved;
  }
  const auto text = change(stored, saved.problem);
  if (!text) return saved;
  return replaceAt(place, *text);
}

StateFile::MovedAside StateFile::moveAside(std::string_view suffix) const {
  MovedAside moved;
  Folder folder;
  switch (openFolder(file_.parent_path(), folder, moved.problem)) {
    case Found::kFailed:
      // A folder that links to nothing holds nothing.
      moved.outcome = isDanglingLink(file_.parent_path()) ? MovedAside::kNothing
                                                          : MovedAside::kUnknown;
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
  const Lock lock(folder, name + ".lock", lockWait_);
  if (!lock.held()) {
    moved.problem = lock.problem();
    return moved;
  }
  const std::string aside = name + std::string(suffix);
  if (::renameat(folder.fd.get(), name.c_str(), folder.fd.get(), aside.c_str()) != 0) {
    const int error = errno;
    moved.outcome = error == ENOENT ? MovedAside::kNothing : MovedAside::kFailed;
    moved.problem = "cannot move " + shown(file_) + " to " + shown(folder.path / aside) + ": " +
                    causeOf(error);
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

}  // namespace terminal
