#include "terminal/progress_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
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

std::string errorText(int error) {
  if (error == kNotARegularFile) return "not a regular file";
  if (error == kTooLarge) return "larger than a progress file can be";
  return std::strerror(error);
}

std::string progressLine(const engine::NationProgress& progress, std::string_view name) {
  return std::to_string(progress.box) + " " +
         (progress.box == 0 ? std::string("-") : console::isoDate(progress.due)) + " " +
         std::string(name);
}

// One nation's line: its progress and name, or what is wrong with it.
bool readLine(std::string_view line, engine::NationProgress& progress, std::string_view& name,
              std::string& problem) {
  const std::size_t boxEnd = line.find(' ');
  const std::size_t dueEnd = boxEnd == std::string_view::npos ? boxEnd : line.find(' ', boxEnd + 1);
  if (dueEnd == std::string_view::npos || dueEnd + 1 >= line.size()) {
    problem = "expected a box, a due day and a nation's name";
    return false;
  }
  const std::string_view box = line.substr(0, boxEnd);
  const std::string_view due = line.substr(boxEnd + 1, dueEnd - boxEnd - 1);
  name = line.substr(dueEnd + 1);
  if (box.size() != 1 || box[0] < '0' || box[0] - '0' > engine::kTopBox) {
    problem = "the box \"" + std::string(box) + "\" is not 0 to 5";
    return false;
  }
  progress.box = box[0] - '0';
  if (progress.box == 0) {
    if (due != "-") {
      problem = "a new nation (box 0) has \"-\" as its due day";
      return false;
    }
    progress.due = 0;
    return true;
  }
  const auto day = console::dayFromIsoDate(due);
  if (!day) {
    problem = "the due day \"" + std::string(due) + "\" is not a date as YYYY-MM-DD";
    return false;
  }
  progress.due = *day;
  return true;
}

}  // namespace

std::optional<ProgressText> readProgressText(std::string_view text, const engine::Edition& edition,
                                             ProgressTextProblem& problem) {
  auto fault = [&problem](int line, std::string message) {
    problem = {line, std::move(message)};
    return std::nullopt;
  };
  if (text.empty()) return fault(1, "the file is empty");

  std::map<std::string_view, int> nations;
  for (int n = 1; n <= edition.nationCount(); ++n) {
    nations.emplace(edition.nations[static_cast<std::size_t>(n - 1)].name, n);
  }
  std::map<std::string_view, int> seenOn;

  ProgressText read;
  read.progress.resize(static_cast<std::size_t>(edition.nationCount()));
  int number = 0;
  bool ended = false;
  for (std::size_t at = 0; at < text.size();) {
    ++number;
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) return fault(number, "cut short: the line has no end");
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (!console::isPlainText(line))
      return fault(number, "holds a character that is not plain text");
    if (number == 1) {
      const std::string prefix = std::string(kProgressFormat) + " ";
      const std::string_view version =
          line.substr(0, prefix.size()) == prefix ? line.substr(prefix.size()) : "";
      if (version.empty() || version.size() > 6 ||
          version.find_first_not_of("0123456789") != std::string_view::npos) {
        return fault(number, "not a progress file of geovanta (the first line is not \"" + prefix +
                                 std::to_string(kProgressVersion) + "\")");
      }
      const int found = std::stoi(std::string(version));
      if (found > kProgressVersion) {
        return fault(number, "format version " + std::to_string(found) +
                                 " is newer than this program reads (" +
                                 std::to_string(kProgressVersion) + ")");
      }
      if (found != kProgressVersion) {
        return fault(number, "format version " + std::to_string(found) + " is not known");
      }
      continue;
    }
    if (ended) return fault(number, "text after the end line");
    if (line == "end") {
      ended = true;
      continue;
    }
    engine::NationProgress progress;
    std::string_view name;
    std::string message;
    if (!readLine(line, progress, name, message)) return fault(number, message);
    if (const auto seen = seenOn.find(name); seen != seenOn.end()) {
      return fault(number, std::string(name) + " is named twice (also on line " +
                               std::to_string(seen->second) + ")");
    }
    seenOn.emplace(name, number);
    const auto nation = nations.find(name);
    if (nation == nations.end()) {
      read.lines.push_back({0, std::string(line)});
    } else {
      read.lines.push_back({nation->second, ""});
      read.progress[static_cast<std::size_t>(nation->second - 1)] = progress;
    }
  }
  if (!ended) return fault(number + 1, "cut short: the end line is missing");
  return read;
}

std::string writeProgressText(const ProgressText& progress, const engine::Edition& edition) {
  std::string text = std::string(kProgressFormat) + " " + std::to_string(kProgressVersion) + "\n";
  std::vector<bool> written(static_cast<std::size_t>(edition.nationCount()), false);
  auto nationLine = [&](int n) {
    const auto k = static_cast<std::size_t>(n - 1);
    written[k] = true;
    return progressLine(progress.progress[k], edition.nations[k].name) + "\n";
  };
  for (const ProgressText::Line& line : progress.lines) {
    text += line.nation == 0 ? line.text + "\n" : nationLine(line.nation);
  }
  for (int n = 1; n <= edition.nationCount(); ++n) {
    if (!written[static_cast<std::size_t>(n - 1)]) text += nationLine(n);
  }
  return text + "end\n";
}

namespace {

// The whole file, or the error of opening or reading it; ENOENT when there
// is none. Only a regular file is read (a FIFO would never end).
int readWhole(const fs::path& file, std::string& text) {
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
    if (got < 0) error = errno;
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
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

engine::ProgressStore::Loaded ProgressFile::load() {
  Loaded loaded;
  loaded.progress.resize(static_cast<std::size_t>(edition_.nationCount()));
  if (location_.file.empty()) {
    loaded.readable = true;  // nothing stored; the saves will say why not
    return loaded;
  }
  std::string text;
  if (const int error = readWhole(location_.file, text); error != 0) {
    // No file, or no folder for one (the first save will say why).
    loaded.readable = error == ENOENT || error == ENOTDIR;
    if (!loaded.readable) loaded.problem = location_.file.string() + ": " + errorText(error);
    return loaded;
  }
  ProgressTextProblem problem;
  const auto read = readProgressText(text, edition_, problem);
  if (!read) {
    loaded.problem =
        location_.file.string() + ", line " + std::to_string(problem.line) + ": " + problem.message;
    return loaded;
  }
  loaded.readable = true;
  loaded.progress = read->progress;
  return loaded;
}

void ProgressFile::save(int n, const engine::ProgressChange& change) {
  pending_.emplace_back(n, change);
  if (flush()) {
    pending_.clear();
    unsaved_.clear();
  }
}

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
  std::string text;
  ProgressText stored;
  if (const int error = readWhole(location_.file, text); error == ENOENT) {
    stored.progress.resize(static_cast<std::size_t>(edition_.nationCount()));
  } else if (error != 0) {
    unsaved_ = "cannot read " + location_.file.string() + ": " + errorText(error);
    return false;
  } else {
    ProgressTextProblem problem;
    auto read = readProgressText(text, edition_, problem);
    if (!read) {
      // Changed meanwhile into something this program cannot read: left as
      // it is.
      unsaved_ = location_.file.string() + " can no longer be read (line " +
                 std::to_string(problem.line) + ": " + problem.message + ")";
      return false;
    }
    stored = std::move(*read);
  }
  for (const auto& [n, change] : pending_) {
    auto& nation = stored.progress[static_cast<std::size_t>(n - 1)];
    nation = engine::changed(nation, change);
  }
  return replaceFile(location_.file, writeProgressText(stored, edition_), unsaved_);
}

ForgetOutcome forgetProgress(const ProgressLocation& location) {
  if (location.file.empty()) return {false, "no progress to forget: " + location.problem};
  std::error_code error;
  if (!fs::exists(location.file, error)) {
    return {true, "no progress to forget in " + location.file.string()};
  }
  const Lock lock(location.file);
  if (!lock.held()) return {false, lock.problem()};
  const fs::path aside = location.file.string() + ".old";
  if (::rename(location.file.c_str(), aside.c_str()) != 0) {
    return {false, "cannot move " + location.file.string() + " to " + aside.string() + ": " +
                       errorText(errno)};
  }
  const int folder =
      ::open(location.file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return {true, "progress put aside in " + aside.string() + "; the next learn run starts afresh"};
}

}  // namespace terminal
