#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "storage/state_file.h"

// The folders that state_file.cpp writes into, and the lock it takes
// there: each folder opened once and checked, every name in it reached
// through it (see state_file.h for the rules).
namespace storage::state {

namespace fs = std::filesystem;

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

// A folder opened once: every name in it is reached through it.
struct Folder {
  Descriptor fd;
  fs::path path;
};

enum class Found { kYes, kMissing, kFailed };

// A path and a system error as messages show them.
std::string shown(const fs::path& path);
std::string causeOf(int error);
// "belongs to another user (uid 1000)".
std::string ownerText(uid_t owner);
// Whether `path` is a symbolic link to nothing, and that said of it.
bool isDanglingLink(const fs::path& path);
std::string danglingLink(const fs::path& link);

// Opens `path` as a folder (a folder it links to is the user's choice).
// kMissing when there is none; a link to nothing is a failure, told as such.
Found openFolder(const fs::path& path, Folder& folder, std::string& problem);

// Why a folder is not one to write into, or "" when it is: it belongs to
// the user and cannot be written by group or others.
std::string untrusted(const Folder& folder);

// The first folder above `path` that exists, and the names to make below it
// to reach `path`, in the order they are made; why not, when they are not to
// be made (the home folder, or a folder above it, would be).
struct ToMake {
  fs::path existing;
  std::vector<std::string> names;
};
std::optional<ToMake> foldersToMake(const fs::path& path, const fs::path& home,
                                    std::string& problem);

// Opens the folder, making it and the folders missing above it, each 0700;
// checks every folder written into.
bool openFolderToWrite(const fs::path& path, const fs::path& home, Folder& folder,
                       std::string& problem);

// Where the file is read and replaced: its own name, or the regular file of
// the user's that a symbolic link at its name leads to.
struct Place {
  Folder folder;
  std::string name;
  fs::path path() const { return folder.path / name; }
};

// Where `name` in `folder` is read and replaced (kMissing: nothing there
// yet); a link to a file that is not one to use is a failure, or with
// Trust::kWarn, for what others could have written, a warning.
Found resolve(Folder folder, const std::string& name, StateFile::Trust trust, Place& place,
              std::vector<std::string>& warnings, std::string& problem);

// An exclusive flock on a lock file in the folder, held until the end of
// its scope, waited for at most `wait`. The file is made if missing; one
// that is there is only opened for reading, never written, and used only
// when it is a regular file of the user's.
class Lock {
 public:
  Lock(const Folder& folder, const std::string& name, std::chrono::milliseconds wait);

  bool held() const { return fd_.valid(); }
  const std::string& problem() const { return problem_; }

 private:
  bool open(const Folder& folder, const std::string& name, const fs::path& path);
  void fail(std::string problem);

  Descriptor fd_;
  std::string problem_;
};

}  // namespace storage::state
