/*
 * Opens or makes the folder that holds the state, finds where the file really is, and takes an
 * advisory lock, reporting failures as message text rather than throwing its own errors.
 * openFolderToWrite tries openFolder first; only when nothing is there does foldersToMake plan the
 * missing names and makeBelow create them, and untrusted has the last word on the result. resolve
 * then takes over the open Folder and hands back a Place, in another folder when a symbolic link
 * leads there. Descriptors are passed on by move, so a check made on an open folder still holds
 * for the names later reached through it. Lock is separate and needs a folder that is already
 * open.
 */
#include "storage/state_folder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace storage::state {

std::string shown(const fs::path& path) {
  return shownPath(path);
}

std::string causeOf(int error) {
  return std::strerror(error);
}

namespace {

// What a symbolic link holds, as written in it.
std::string linkText(const fs::path& link) {
  // readlink adds no terminating zero, so the string is built from the returned length.
  char text[PATH_MAX];
  const ssize_t length = ::readlink(link.c_str(), text, sizeof text);
  return length < 0 ? std::string("?") : std::string(text, static_cast<std::size_t>(length));
}

bool isLink(const fs::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::string modeText(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

// `path` without a trailing separator and without "." and ".." where they
// can be taken out.
fs::path normal(const fs::path& path) {
  fs::path clean = path.lexically_normal();
  // "/a/b/" stays "/a/b/" when normalized and has an empty filename, so its parent "/a/b" is
  // taken. The root has no relative part and is left alone, as it has no shorter form.
  if (clean.has_relative_path() && clean.filename().empty()) clean = clean.parent_path();
  return clean;
}

// Whether `path` is `folder` or lies within it, by their parts.
bool within(const fs::path& path, const fs::path& folder) {
  // Comparing part by part keeps "/home/ann2" from counting as within "/home/ann", which a plain
  // prefix test would allow. The test is on the text only: links are not resolved.
  const fs::path inside = normal(path);
  const fs::path outer = normal(folder);
  auto at = inside.begin();
  for (const fs::path& part : outer) {
    if (at == inside.end() || *at != part) return false;
    ++at;
  }
  return true;
}

// Makes the folders `names` one in the other, each 0700, from `folder`,
// each made in a folder checked first; `folder` is the last of them then.
bool makeBelow(Folder& folder, const std::vector<std::string>& names, const std::string& cannot,
               std::string& problem) {
  for (const std::string& name : names) {
    // The parent is checked before a name is made in it. The last folder made is not checked in
    // this loop; openFolderToWrite does that afterwards.
    if (std::string why = untrusted(folder); !why.empty()) {
      problem = cannot + why;
      return false;
    }
    {
      const OwnerOnlyUmask ownerOnly;
      // EEXIST is accepted because another run may have made the folder since it was found
      // missing. It is then opened and checked like one made here.
      if (::mkdirat(folder.fd.get(), name.c_str(), 0700) != 0 && errno != EEXIST) {
        const int error = errno;
        problem = cannot + causeOf(error);
        return false;
      }
    }
    // O_NOFOLLOW makes this fail if a link stands at the name, so the walk cannot be led out of
    // the parent just checked.
    const int fd =
        ::openat(folder.fd.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
      const int error = errno;
      problem = cannot + causeOf(error);
      return false;
    }
    // The new path is built before the assignment, which then closes the parent's descriptor.
    folder = {Descriptor(fd), folder.path / name};
  }
  return true;
}

Found followLink(const fs::path& link, StateFile::Trust trust, Place& place,
                 std::vector<std::string>& warnings, std::string& problem) {
  char resolved[PATH_MAX];
  // realpath resolves the links along the whole way, so the folder opened below is the real one
  // holding the target, and a replacement renamed there leaves the link itself alone.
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
    // openFolder leaves `problem` untouched for kMissing, so an empty text means the target's
    // folder went away after realpath found it.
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
  // The target is looked at again without following links: one that appears at this name after
  // realpath fails the regular file test. This is refused under kWarn too, which relaxes only
  // ownership and folder permissions.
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

}  // namespace

bool isDanglingLink(const fs::path& path) {
  struct stat status {};
  // lstat finds the link while stat finds nothing behind it. Other errors, such as a target that
  // may not be reached, do not count as dangling.
  return isLink(path) && ::stat(path.c_str(), &status) != 0 && errno == ENOENT;
}

std::string danglingLink(const fs::path& link) {
  return shown(link) + " is a symbolic link to " + shown(linkText(link)) + ", which does not exist";
}

std::string ownerText(uid_t owner) {
  return "belongs to another user (uid " + std::to_string(owner) + ")";
}

Found openFolder(const fs::path& path, Folder& folder, std::string& problem) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
  if (fd >= 0) {
    folder = {Descriptor(fd), path};
    return Found::kYes;
  }
  const int error = errno;
  // Without this case a link to nothing would be reported as kMissing, and the caller would go on
  // to make a folder at a name already taken.
  if (error == ENOENT && isLink(path)) {
    problem = "the folder " + danglingLink(path);
    return Found::kFailed;
  }
  // A file in the way of a folder holds no state either.
  if (error == ENOENT || error == ENOTDIR) return Found::kMissing;
  problem = "cannot open the folder " + shown(path) + ": " + causeOf(error);
  return Found::kFailed;
}

std::string untrusted(const Folder& folder) {
  struct stat status {};
  // The open descriptor is examined, not the path, so the answer is about the very folder that
  // names will be made in, even if the path has since been renamed.
  if (::fstat(folder.fd.get(), &status) != 0) {
    const int error = errno;
    return "cannot look at the folder " + shown(folder.path) + ": " + causeOf(error);
  }
  if (status.st_uid != ::geteuid())
    return "the folder " + shown(folder.path) + " " + ownerText(status.st_uid);
  // One of the two bits is enough: mode 0775 is refused for its group bit, 0755 passes.
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    return "the folder " + shown(folder.path) + " can be written by others than its owner (mode " +
           modeText(status.st_mode) + ")";
  }
  return "";
}

std::optional<ToMake> foldersToMake(const fs::path& path, const fs::path& home,
                                    std::string& problem) {
  const std::string cannot = "cannot make the folder " + shown(path) + ": ";
  ToMake made{normal(path), {}};
  // Climbs from `path` until something exists. With only /home/ann there, /home/ann/.local/state
  // yields the names "state", ".local", reversed at the end into the order they are made in.
  for (struct stat status{}; ::stat(made.existing.c_str(), &status) != 0;) {
    const int error = errno;
    if (error == ENOENT && isLink(made.existing)) {
      problem = cannot + danglingLink(made.existing);
      return std::nullopt;
    }
    // The root and the empty path are their own parents, so this also ends the climb when nothing
    // exists, for instance at the end of a relative path.
    if (error != ENOENT || made.existing == made.existing.parent_path()) {
      problem = cannot + causeOf(error);
      return std::nullopt;
    }
    // True when the missing folder is the home folder or one above it. With home /home/ann, a
    // missing /home/ann or /home stops here, while a missing /home/ann/.local is noted to be made.
    if (!home.empty() && within(home, made.existing)) {
      problem = cannot + "the home folder " + shown(home) + " does not exist";
      return std::nullopt;
    }
    made.names.push_back(made.existing.filename().string());
    made.existing = made.existing.parent_path();
  }
  std::reverse(made.names.begin(), made.names.end());
  return made;
}

bool openFolderToWrite(const fs::path& path, const fs::path& home, Folder& folder,
                       std::string& problem) {
  const Found found = openFolder(path, folder, problem);
  if (found == Found::kFailed) return false;
  if (found == Found::kMissing) {
    const auto toMake = foldersToMake(path, home, problem);
    if (!toMake) return false;
    const std::string cannot = "cannot make the folder " + shown(path) + ": ";
    if (openFolder(toMake->existing, folder, problem) != Found::kYes) {
      // Reached when a file stands where the folder should be: openFolder calls that kMissing
      // without a message, while stat in foldersToMake counts it as existing.
      if (problem.empty()) problem = cannot + causeOf(ENOTDIR);
      return false;
    }
    if (!makeBelow(folder, toMake->names, cannot, problem)) return false;
  }
  // Covers both a folder that was there already and the last one made by makeBelow.
  problem = untrusted(folder);
  return problem.empty();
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
    // The place is filled in even when nothing is there, so that the caller knows where a new file
    // belongs.
    place = {std::move(folder), name};
    return Found::kMissing;
  }
  if (S_ISLNK(status.st_mode)) return followLink(path, trust, place, warnings, problem);
  place = {std::move(folder), name};
  // Says only that something other than a link has this name; its kind and owner are not checked
  // here, unlike those of a link's target.
  return Found::kYes;
}

namespace {

std::string waitText(std::chrono::milliseconds wait) {
  const auto ms = wait.count();
  // 1500 gives "1500 milliseconds", 1000 "1 second" and 5000 "5 seconds".
  if (ms % 1000 != 0) return std::to_string(ms) + " milliseconds";
  return std::to_string(ms / 1000) + (ms == 1000 ? " second" : " seconds");
}

}  // namespace

Lock::Lock(const Folder& folder, const std::string& name, std::chrono::milliseconds wait) {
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
  // LOCK_NB makes flock return at once instead of blocking, which lets the loop keep its deadline.
  // The lock lasts as long as the descriptor stays open.
  while (::flock(fd_.get(), LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    if (error == EWOULDBLOCK && std::chrono::steady_clock::now() < until) {
      // A wait shorter than 10 ms sleeps only for its own length. With a wait of zero the lock is
      // tried once and then given up.
      std::this_thread::sleep_for(std::min(std::chrono::milliseconds(10), wait));
      continue;
    }
    fail(error == EWOULDBLOCK
             ? "another run has held the lock " + shown(path) + " for " + waitText(wait)
             : "cannot lock " + shown(path) + ": " + causeOf(error));
    return;
  }
}

bool Lock::open(const Folder& folder, const std::string& name, const fs::path& path) {
  // O_NONBLOCK keeps the open from hanging when a FIFO has the lock's name; the constructor's
  // regular file test then turns it down.
  constexpr int kFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  // Made here, or there already; one removed in between is made again.
  int error = 0;
  for (int tries = 0; tries < 3; ++tries) {
    {
      const OwnerOnlyUmask ownerOnly;
      // O_EXCL also fails with EEXIST on a symbolic link, even one to nothing. The second open
      // then meets it with O_NOFOLLOW and reports ELOOP.
      fd_ = Descriptor(::openat(folder.fd.get(), name.c_str(), kFlags | O_CREAT | O_EXCL, 0600));
      error = errno;
    }
    if (fd_.valid()) return true;
    if (error != EEXIST) break;
    fd_ = Descriptor(::openat(folder.fd.get(), name.c_str(), kFlags));
    error = errno;
    if (fd_.valid()) return true;
    // ENOENT means the file was removed between the two opens, so the loop starts over, three
    // times at most.
    if (error != ENOENT) break;
  }
  fail(error == ELOOP ? "the lock " + shown(path) + " is a symbolic link, not followed"
                      : "cannot open the lock " + shown(path) + ": " + causeOf(error));
  return false;
}

void Lock::fail(std::string problem) {
  problem_ = std::move(problem);
  // Closing the descriptor makes held() false, which is how a caller learns of the failure.
  fd_ = Descriptor();
}

}  // namespace storage::state
