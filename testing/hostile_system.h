#pragma once

// What the system around a program can do to it that a test cannot simply
// set up: system calls that fail (a disk that fails to sync), files of
// another user, a process that runs as another user.

#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <vector>

namespace testing_support {

// Debian's `nobody`, the user a test gives files to and becomes.
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNogroup = 65534;

// Whether this process may give files away and become another user.
inline bool canChangeUsers() {
  return ::geteuid() == 0;
}

// Gives `path` (not a link it is) to nobody; false when not allowed.
inline bool giveToNobody(const std::filesystem::path& path) {
  return ::lchown(path.c_str(), kNobody, kNogroup) == 0;
}

// From now on this process is nobody, for good; false when it cannot be.
inline bool becomeNobody() {
  return ::setgroups(0, nullptr) == 0 && ::setresgid(kNogroup, kNogroup, kNogroup) == 0 &&
         ::setresuid(kNobody, kNobody, kNobody) == 0;
}

// From now on every call of the given system calls, in this process and
// the programs it starts, fails with `error`; false when the kernel filters
// no system calls. Only for a child of the test: it cannot be undone.
inline bool failSystemCalls(const std::vector<long>& numbers, int error) {
  std::vector<sock_filter> filter;
  filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
  for (const long number : numbers) {
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(number), 0, 1));
    filter.push_back(BPF_STMT(
        BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA)));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace testing_support
