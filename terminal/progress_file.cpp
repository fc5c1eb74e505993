#include "terminal/progress_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <thread>

#include "console/calendar.h"
#include "console/plain_text.h"

namespace terminal {

namespace fs = std::filesystem;

ProgressLocation progressLocation(std::string_view drill, const char* xdgStateHome,
                                  const char* home) {
  const std::string name = std::string(drill) + ".progress";
  // A relative path in XDG_STATE_HOME is not valid and is ignored.
  if (xdgStateHome != nullptr && xdgStateHome[0] == '/') {
    return {fs::path(xdgStateHome) / "geovanta" / name, ""};
  }
  if (home != nullptr && home[0] == '/') {
    return {fs::path(home) / ".local" / "state" / "geovanta" / name, ""};
  }
  return {{}, "neither XDG_STATE_HOME nor HOME names a folder to keep it in"};
}

namespace {

// Reasons of this file's own, beside errno's.
constexpr int kNotARegularFile = -1;
constexpr int kTooLarge = -2;
// Far more than any edition's progress takes.
constexpr std::size_t kLargestFile = 1 << 20;
// How long a save waits for another run's save to end.
constexpr int kLockWaitMs = 5000;

// ", line 3: " or ": ", before a problem's message.
std::string problemPlace(const engine::ProgressProblem& problem) {
  return problem.line > 0 ? ", line " + std::to_string(problem.line) + ": " : ": ";
}

std::string errorText(int error) {
  if (error == kNotARegularFile) return "not a regular file";
  if (error == kTooLarge) return "larger than a progress file can be";
  return std::strerror(error);
}

}  // namespace

namespace {

// The whole file, or the error of opening or reading it; ENOENT when there
// is none. Only a regular file is read (a FIFO would never end).
int readWhole(const fs::path& file, std::string& text) {
  // O_NONBLOCK keeps the open itself from waiting on a FIFO that has no writer, and O_NOCTTY keeps
  // a terminal device from becoming the controlling one. The type is then checked on the open
  // descriptor, so the file checked is the file read.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return errno;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return kNotARegularFile;
  }
  text.clear();
  char buffer[8192];
  int error = 0;
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    // Taken at once, before close() can change errno.
    if (got < 0) error = errno;
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    // Counted from the bytes that arrive rather than from the size fstat gave, so a file growing
    // meanwhile is stopped too. Exactly 1 MiB passes; the text can run over by at most one buffer
    // before the loop ends.
    if (text.size() > kLargestFile) {
      error = kTooLarge;
      break;
    }
  }
  ::close(fd);
  return error;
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

// Makes the folder and any missing folder above it, each 0700 (folders
// that are there already are left as they are).
bool makeFolders(const fs::path& folder, std::string& problem) {
  fs::path made;
  for (const fs::path& part : folder) {
    made /= part;
    // Made 0700 whatever the umask.
    if (::mkdir(made.c_str(), 0700) == 0 && ::chmod(made.c_str(), 0700) == 0) continue;
    int error = errno;
    struct stat status {};
    if (error == EEXIST) {
      if (::stat(made.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) continue;
      error = ENOTDIR;  // something else stands in its place
    }
    problem = "cannot make the folder " + folder.string() + ": " + errorText(error);
    return false;
  }
  return true;
}

// An exclusive flock on <file>.lock, held until the end of its scope.
class Lock {
 public:
  explicit Lock(const fs::path& file) {
    const fs::path lockFile = file.string() + ".lock";
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (fd_ >= 0) ::fchmod(fd_, 0600);  // whatever the umask, for the next run to open
    if (fd_ < 0) {
      problem_ = "cannot open the lock " + lockFile.string() + ": " + errorText(errno);
      return;
    }
    // Another run's save takes milliseconds; one that holds the lock for
    // long (stopped in the middle of a save) must not stop this quiz.
    for (int waited = 0; ::flock(fd_, LOCK_EX | LOCK_NB) != 0;) {
      const int error = errno;
      if (error == EINTR) continue;
      if (error == EWOULDBLOCK && waited < kLockWaitMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        waited += 10;
        continue;
      }
      problem_ = error == EWOULDBLOCK
                     ? "another run has held the lock " + lockFile.string() + " for " +
                           std::to_string(kLockWaitMs / 1000) + " seconds"
                     : "cannot lock " + lockFile.string() + ": " + errorText(error);
      ::close(fd_);
      fd_ = -1;
      return;
    }
  }
  ~Lock() {
    if (fd_ >= 0) ::close(fd_);
  }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

  bool held() const { return fd_ >= 0; }
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  std::string problem_;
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

// Replaces `file` by `text` at once: the old file or the new one, whole,
// whenever the program or the machine stops.
bool replaceFile(const fs::path& file, std::string_view text, std::string& problem) {
  const fs::path temporary = file.string() + ".new";
  const FileSizeSignalIgnored sizeSignal;
  auto failed = [&](const std::string& what, int error) {
    problem = what + ": " + errorText(error);
    ::unlink(temporary.c_str());
    return false;
  };
  const int fd = ::open(temporary.c_str(),
                        O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
  if (fd < 0) {
    problem = "cannot write " + temporary.string() + ": " + errorText(errno);
    return false;
  }
  if (::fchmod(fd, 0600) != 0 || !writeAll(fd, text) || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return failed("cannot write " + temporary.string(), error);
  }
  if (::close(fd) != 0) return failed("cannot write " + temporary.string(), errno);
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    return failed("cannot replace " + file.string(), errno);
  }
  const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0 || ::fsync(folder) != 0) {
    problem = "cannot sync the folder " + file.parent_path().string() + ": " + errorText(errno);
    if (folder >= 0) ::close(folder);
    return false;
  }
  ::close(folder);
  return true;
}

}  // namespace

ProgressFile::ProgressFile(ProgressLocation location, const engine::Edition& edition)
    : location_(std::move(location)), edition_(edition) {}

std::optional<engine::StoredProgress> ProgressFile::loadStored() {
  lastProblem_.clear();
  if (location_.file.empty()) return engine::freshProgress(edition_.nationCount());
  std::string text;
  if (const int error = readWhole(location_.file, text); error != 0) {
    // No file, or no folder for one (the first save will say why).
    if (error == ENOENT || error == ENOTDIR) return engine::freshProgress(edition_.nationCount());
    lastProblem_ = location_.file.string() + ": " + errorText(error);
    return std::nullopt;
  }
  engine::ProgressProblem problem;
  auto read = engine::readProgress(text, edition_, problem);
  if (!read) lastProblem_ = location_.file.string() + problemPlace(problem) + problem.message;
  return read;
}

engine::ProgressStore::Loaded ProgressFile::load() {
  Loaded loaded;
  const auto stored = loadStored();
  loaded.readable = stored.has_value();
  loaded.problem = lastProblem_;
  loaded.progress =
      stored
          ? stored->nations
          : std::vector<engine::NationProgress>(static_cast<std::size_t>(edition_.nationCount()));
  if (stored) loaded.newPerDay = stored->newPerDay;
  return loaded;
}

void ProgressFile::save(int n, const engine::ProgressChange& change) {
  pending_.emplace_back(n, change);
  if (flush()) {
    pending_.clear();
    unsaved_.clear();
  }
}

namespace {

// The stored progress under the lock, all new when there is no file yet;
// nothing, having said why, when it cannot be read.
std::optional<engine::StoredProgress> readStored(const fs::path& file,
                                                 const engine::Edition& edition,
                                                 std::string& problem) {
  std::string text;
  if (const int error = readWhole(file, text); error == ENOENT) {
    return engine::freshProgress(edition.nationCount());
  } else if (error != 0) {
    problem = "cannot read " + file.string() + ": " + errorText(error);
    return std::nullopt;
  }
  engine::ProgressProblem read;
  auto stored = engine::readProgress(text, edition, read);
  if (!stored) {
    // Changed meanwhile into something this program cannot read: left as
    // it is.
    problem = file.string() + " can no longer be read (" +
              (read.line > 0 ? "line " + std::to_string(read.line) + ": " : "") + read.message +
              ")";
  }
  return stored;
}

// `stem` + `suffix` for the first copy, `stem`-2 + `suffix` for the second...
std::string copyName(const std::string& stem, int copy, const std::string& suffix) {
  std::string name = stem;
  if (copy > 1) name += "-" + std::to_string(copy);
  return name += suffix;
}

// Moves `from` to the first copy's name that no file takes; never replaces
// one. The name taken, or "" with errno set.
std::string moveToFreeName(const fs::path& from, const std::string& stem,
                           const std::string& suffix) {
  for (int copy = 1; copy < 1000; ++copy) {
    std::string name = copyName(stem, copy, suffix);
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
      return name;
    }
    if (errno != EEXIST) return "";
  }
  errno = EEXIST;
  return "";
}

// Keeps a file of an earlier version beside the one about to replace it,
// as <file>.v1 (or <file>-2.v1 ... when that is taken): a hard link, so the
// file itself stays until the rename replaces it.
bool keepEarlierVersion(const fs::path& file, int version, std::string& problem) {
  const std::string suffix = ".v" + std::to_string(version);
  for (int copy = 1; copy < 1000; ++copy) {
    const std::string name = file.string() + (copy == 1 ? "" : "-" + std::to_string(copy)) + suffix;
    // link() fails with EEXIST rather than replacing a name, so a copy kept before is never lost.
    // Only that error moves on to the next name: for x.progress at version 1, x.progress.v1 and
    // then x.progress-2.v1. Any other would meet the next name as well.
    if (::link(file.c_str(), name.c_str()) == 0) return true;
    if (errno != EEXIST) break;
  }
  problem = "cannot keep " + file.string() + " beside it as " + file.string() + suffix + ": " +
            errorText(errno);
  return false;
}

// Writes `stored` over `file` as the codec's text, keeping an earlier
// version of it first.
bool storeWhole(const fs::path& file, const engine::StoredProgress& stored,
                const engine::Edition& edition, std::string& problem) {
  const auto text = engine::writeProgress(stored, edition, problem);
  if (!text) return false;
  if (stored.version < engine::kProgressVersion && fs::exists(file) &&
      !keepEarlierVersion(file, stored.version, problem)) {
    return false;
  }
  return replaceFile(file, *text, problem);
}

void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// "Algeria, Angola and 3 more"
std::string someNames(const std::vector<std::string>& names) {
  constexpr std::size_t kNamed = 5;
  std::string text;
  for (std::size_t i = 0; i < names.size() && i < kNamed; ++i) {
    text += (i == 0 ? "" : ", ") + names[i];
  }
  // Seven names give the first five, then " and 2 more"; five or fewer are joined by commas alone.
  if (names.size() > kNamed) text += " and " + std::to_string(names.size() - kNamed) + " more";
  return text;
}

}  // namespace

bool ProgressFile::flush() {
  if (location_.file.empty()) {
    unsaved_ = location_.problem;
    return false;
  }
  if (!makeFolders(location_.file.parent_path(), unsaved_)) return false;
  const Lock lock(location_.file);
  if (!lock.held()) {
    unsaved_ = lock.problem();
    return false;
  }
  auto stored = readStored(location_.file, edition_, unsaved_);
  if (!stored) return false;
  for (const auto& [n, change] : pending_) {
    auto& nation = stored->nations[static_cast<std::size_t>(n - 1)];
    nation = engine::changed(nation, change);
  }
  return storeWhole(location_.file, *stored, edition_, unsaved_);
}

FileOutcome forgetProgress(const ProgressLocation& location, int today) {
  if (location.file.empty()) return {false, "no progress to forget: " + location.problem};
  std::error_code error;
  if (!fs::exists(location.file, error)) {
    return {true, "no progress to forget in " + location.file.string()};
  }
  const Lock lock(location.file);
  if (!lock.held()) return {false, lock.problem()};
  const std::string aside =
      moveToFreeName(location.file, location.file.string() + "." + console::isoDate(today), ".old");
  if (aside.empty()) {
    return {false, "cannot move " + location.file.string() + " aside: " + errorText(errno)};
  }
  syncFolder(location.file.parent_path());
  return {true, "progress put aside in " + aside + "; the next learn run starts afresh"};
}

FileOutcome importProgress(const ProgressLocation& location, const engine::Edition& edition,
                           const fs::path& other) {
  std::string text;
  if (const int error = readWhole(other, text); error != 0) {
    return {false, "cannot read " + other.string() + ": " + errorText(error)};
  }
  engine::ProgressProblem problem;
  const auto theirs = engine::readProgress(text, edition, problem);
  if (!theirs) {
    return {false, "cannot import " + other.string() + problemPlace(problem) + problem.message};
  }
  if (location.file.empty()) return {false, "nowhere to import to: " + location.problem};
  std::string failure;
  if (!makeFolders(location.file.parent_path(), failure)) return {false, failure};
  const Lock lock(location.file);
  if (!lock.held()) return {false, lock.problem()};
  auto mine = readStored(location.file, edition, failure);
  if (!mine) return {false, failure};
  const engine::MergeOutcome merged = engine::mergeProgress(*mine, *theirs, edition);
  if ((!merged.taken.empty() || !merged.added.empty() ||
       mine->version < engine::kProgressVersion) &&
      !storeWhole(location.file, *mine, edition, failure)) {
    return {false, failure};
  }
  std::string message = "imported " + other.string() + " into " + location.file.string() + ": ";
  if (merged.taken.empty() && merged.added.empty()) {
    message += "nothing changed, every nation in it was answered as late here";
  } else {
    message += std::to_string(merged.taken.size()) +
               (merged.taken.size() == 1 ? " nation" : " nations") + " answered later there";
    if (!merged.taken.empty()) message += " (" + someNames(merged.taken) + ")";
    if (!merged.added.empty()) {
      message += ", " + std::to_string(merged.added.size()) +
                 " kept that this edition does not "
                 "hold (" +
                 someNames(merged.added) + ")";
    }
    message += "; " + std::to_string(merged.unchanged) + " left as they were here";
  }
  return {true, message};
}

}  // namespace terminal
