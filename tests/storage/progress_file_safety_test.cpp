// The progress file among hostile or failing surroundings: names planted
// where the program reads and writes, folders others can write, symbolic
// links, a home folder that is not there, syncs that fail, and what each
// message then says.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "editions/editions.h"
#include "engine/learn_scheduler.h"
#include "storage/progress_file.h"
#include "testing/file_text.h"
#include "testing/hostile_system.h"

namespace {

namespace fs = std::filesystem;
using engine::NationProgress;
using storage::ProgressFile;
using storage::ProgressLocation;

constexpr int kDay = 20458;  // 2026-01-05
const engine::Edition& europe = editions::europeClassic;
// Short, so that a lock that is never given up costs the test little.
constexpr std::chrono::milliseconds kWait{50};

using testing_support::readAll;
using testing_support::writeAll;

// What stands at a name, without following a link, and what it holds.
struct Standing {
  fs::file_type type = fs::file_type::not_found;
  unsigned mode = 0;
  uid_t owner = 0;
  std::string text;  // a regular file's
  std::string link;  // a link's
  bool operator==(const Standing&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Standing& at) {
    return out << "type " << static_cast<int>(at.type) << ", mode " << std::oct << at.mode
               << std::dec << ", owner " << at.owner << ", " << testing::PrintToString(at.text)
               << (at.link.empty() ? "" : " -> " + at.link);
  }
};

Standing standing(const fs::path& path) {
  Standing at;
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return at;
  at.type = fs::symlink_status(path).type();
  at.mode = status.st_mode & 07777;
  at.owner = status.st_uid;
  if (S_ISREG(status.st_mode)) at.text = readAll(path);
  if (S_ISLNK(status.st_mode)) at.link = fs::read_symlink(path).string();
  return at;
}

// A file of the first version, Albania in box `albaniaBox`, due on
// 2026-01-08: read as a nation whose interval is that box's.
std::string progressText(int albaniaBox) {
  std::string text = "geovanta progress 1\n";
  text += std::to_string(albaniaBox) + " 2026-01-08 Albania\n";
  return text + "end\n";
}

// Met for the first time on `day`, and answered right.
NationProgress metRight(int day) {
  return {1, day + 1, day, day};
}

// The interval of a box of the first version's boxes.
int intervalOfBox(int box) {
  return box == 2 ? 3 : box == 3 ? 7 : 0;
}

// Runs `body` in a child process (which may then fail system calls or be
// another user for good); its exit status, or -1 when it did not exit.
int inChild(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) std::_Exit(body());
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

class ProgressSafetyTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string name = "geovanta-safety-" + std::to_string(getpid()) + "-" +
                       testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    dir_ = fs::temp_directory_path() / name;
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  }
  void TearDown() override {
    std::error_code error;
    fs::permissions(dir_ / "geovanta", fs::perms::owner_all, error);
    fs::remove_all(dir_, error);
  }
  ProgressLocation location() const {
    return storage::progressLocation("europe.progress", dir_.c_str(), nullptr);
  }
  fs::path folder() const { return dir_ / "geovanta"; }
  fs::path file() const { return folder() / "europe.progress"; }

  fs::path dir_;
};

// What is planted, and where: at the file's own name, at its lock's, or at
// the name a save in this process tries first for its new file.
enum class At { kFile, kLock, kTemporary };
enum class Planted {
  kFifo,
  kHardLink,       // to a file of the user's elsewhere
  kForeign,        // a file of another user
  kLinkToScript,   // a symbolic link to a file of the user's elsewhere
  kLinkToNothing,  // a symbolic link to a name where nothing is
  kLinkToForeign,  // a symbolic link to another user's file
  kLinkToFifo,     // a symbolic link to a FIFO elsewhere
};

struct PlantedName {
  const char* name;
  At at;
  Planted what;
  // Why the save is refused, "{name}" standing for the planted name and
  // "{target}" for what a link there leads to; "" when the save goes through
  // as if nothing were there.
  const char* refused;
  friend void PrintTo(const PlantedName& planted, std::ostream* out) { *out << planted.name; }
};

class PlantedNameTest : public ProgressSafetyTest, public testing::WithParamInterface<PlantedName> {
 protected:
  fs::path plantedAt() const {
    switch (GetParam().at) {
      case At::kFile:
        return file();
      case At::kLock:
        return file().string() + ".lock";
      case At::kTemporary:
        break;
    }
    return file().string() + ".new-" + std::to_string(getpid());
  }

  // Plants it; the file elsewhere it leads to, if any.
  fs::path plant() const {
    const fs::path at = plantedAt();
    fs::path elsewhere = dir_ / "elsewhere";
    // At the file's name, a file elsewhere holds progress; at the other
    // names, a script that nothing must change.
    writeAll(elsewhere, GetParam().at == At::kFile ? progressText(2) : "#!/bin/sh\necho hello\n");
    fs::permissions(elsewhere, fs::perms::owner_all | fs::perms::group_read);
    switch (GetParam().what) {
      case Planted::kFifo:
        EXPECT_EQ(mkfifo(at.c_str(), 0600), 0);
        return {};
      case Planted::kHardLink:
        fs::create_hard_link(elsewhere, at);
        return elsewhere;
      case Planted::kForeign:
        writeAll(at, GetParam().at == At::kFile ? progressText(3) : "another user's\n");
        EXPECT_TRUE(testing_support::giveToNobody(at));
        return {};
      case Planted::kLinkToScript:
        fs::create_symlink(elsewhere, at);
        return elsewhere;
      case Planted::kLinkToNothing:
        fs::create_symlink(dir_ / "nothing", at);
        return dir_ / "nothing";
      case Planted::kLinkToForeign:
        EXPECT_TRUE(testing_support::giveToNobody(elsewhere));
        fs::create_symlink(elsewhere, at);
        return elsewhere;
      case Planted::kLinkToFifo:
        EXPECT_EQ(mkfifo((dir_ / "fifo").c_str(), 0600), 0);
        fs::create_symlink(dir_ / "fifo", at);
        return dir_ / "fifo";
    }
    return {};
  }
};

bool needsAnotherUser(Planted what) {
  return what == Planted::kForeign || what == Planted::kLinkToForeign;
}

// Nothing planted is obeyed: the save either goes through as if nothing
// were there, or is refused saying why; the planted name and whatever it
// leads to are left exactly as they were, no read or write waits on a
// FIFO, and the progress file is the user's alone.
TEST_P(PlantedNameTest, IsNeverObeyed) {
  const PlantedName& planted = GetParam();
  if (needsAnotherUser(planted.what) && !testing_support::canChangeUsers()) {
    GTEST_SKIP() << "giving a file to another user takes root";
  }
  fs::create_directories(folder());
  fs::permissions(folder(), fs::perms::owner_all);
  const fs::path target = plant();
  const Standing plantedBefore = standing(plantedAt());
  const Standing targetBefore = standing(target);

  ProgressFile progress(location(), europe, kWait);
  const auto loaded = progress.load();
  progress.save(2, {true, kDay});  // Andorra

  std::string refused = planted.refused;
  for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{name}", plantedAt()},
                                    {"{target}", target.string()}}) {
    for (std::size_t at = refused.find(mark); at != std::string::npos; at = refused.find(mark)) {
      refused.replace(at, mark.size(), value);
    }
  }
  EXPECT_EQ(progress.unsaved(), refused);
  EXPECT_EQ(standing(target), targetBefore) << "what the planted name leads to";
  if (!refused.empty()) {
    EXPECT_EQ(standing(plantedAt()), plantedBefore) << "the planted name";
    if (planted.at == At::kFile) {
      EXPECT_FALSE(loaded.readable);
      EXPECT_EQ(loaded.problem, refused);
      EXPECT_FALSE(progress.textIsWrong());
    }
    return;
  }
  if (planted.at == At::kTemporary && planted.what != Planted::kHardLink) {
    EXPECT_EQ(standing(plantedAt()), plantedBefore) << "the planted name";
  }
  const Standing saved = standing(file());
  EXPECT_EQ(saved.type, fs::file_type::regular);
  EXPECT_EQ(saved.mode, 0600u);
  EXPECT_EQ(saved.owner, geteuid());
  const auto again = ProgressFile(location(), europe).load();
  ASSERT_TRUE(again.readable) << again.problem;
  EXPECT_EQ(again.progress[1], metRight(kDay));
  // A hard link's progress is read; the other name keeps the old text.
  const int albania = planted.at == At::kFile && planted.what == Planted::kHardLink ? 2 : 0;
  EXPECT_EQ(again.progress[0].interval, intervalOfBox(albania));
}

INSTANTIATE_TEST_SUITE_P(
    Names, PlantedNameTest,
    testing::Values(
        PlantedName{"FifoAtTheFile", At::kFile, Planted::kFifo, "{name} is not a regular file"},
        PlantedName{"HardLinkAtTheFile", At::kFile, Planted::kHardLink, ""},
        PlantedName{"ForeignFileAtTheFile", At::kFile, Planted::kForeign,
                    "{name} belongs to another user (uid 65534)"},
        PlantedName{"LinkToNothingAtTheFile", At::kFile, Planted::kLinkToNothing,
                    "{name} is a symbolic link to {target}, which does not exist"},
        PlantedName{"LinkToForeignAtTheFile", At::kFile, Planted::kLinkToForeign,
                    "{name} is a symbolic link to {target}, which belongs to another user (uid "
                    "65534)"},
        PlantedName{"LinkToFifoAtTheFile", At::kFile, Planted::kLinkToFifo,
                    "{name} is a symbolic link to {target}, which is not a regular file"},
        PlantedName{"FifoAtTheLock", At::kLock, Planted::kFifo,
                    "the lock {name} is not a regular file"},
        PlantedName{"HardLinkAtTheLock", At::kLock, Planted::kHardLink, ""},
        PlantedName{"ForeignFileAtTheLock", At::kLock, Planted::kForeign,
                    "the lock {name} belongs to another user (uid 65534)"},
        PlantedName{"LinkAtTheLock", At::kLock, Planted::kLinkToScript,
                    "the lock {name} is a symbolic link, not followed"},
        PlantedName{"LinkToNothingAtTheLock", At::kLock, Planted::kLinkToNothing,
                    "the lock {name} is a symbolic link, not followed"},
        PlantedName{"FifoAtTheTemporaryName", At::kTemporary, Planted::kFifo, ""},
        PlantedName{"HardLinkAtTheTemporaryName", At::kTemporary, Planted::kHardLink, ""},
        PlantedName{"ForeignFileAtTheTemporaryName", At::kTemporary, Planted::kForeign, ""},
        PlantedName{"LinkAtTheTemporaryName", At::kTemporary, Planted::kLinkToScript, ""},
        PlantedName{"LinkToNothingAtTheTemporaryName", At::kTemporary, Planted::kLinkToNothing,
                    ""}),
    [](const testing::TestParamInfo<PlantedName>& param) { return std::string(param.param.name); });

// A progress file that links to a file of the user's, as a dotfile manager
// makes it: read through the link, and the file it leads to replaced in its
// own folder, so that the link stays a link.
TEST_F(ProgressSafetyTest, ALinkToTheUsersOwnFileIsKeptAndItsTargetReplaced) {
  const fs::path dotfiles = dir_ / "dotfiles";
  fs::create_directories(dotfiles);
  fs::create_directories(folder());
  const fs::path target = dotfiles / "europe.progress";
  writeAll(target, progressText(2));
  fs::create_symlink(target, file());

  ProgressFile progress(location(), europe, kWait);
  const auto loaded = progress.load();
  ASSERT_TRUE(loaded.readable) << loaded.problem;
  EXPECT_EQ(loaded.progress[0].interval, intervalOfBox(2));
  progress.save(1, {true, kDay});
  progress.save(2, {true, kDay});
  EXPECT_EQ(progress.unsaved(), "");
  EXPECT_EQ(standing(file()).link, target.string());
  const auto again = ProgressFile(location(), europe).load();
  EXPECT_EQ(again.progress[0].last, kDay);
  EXPECT_EQ(again.progress[1], metRight(kDay));
  // The temporary files went to the target's folder and are gone, the file
  // of the first version is kept beside the target, and the lock stays
  // beside the link.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dotfiles)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"europe.progress", "europe.progress.v1"}));
  EXPECT_EQ(readAll(dotfiles / "europe.progress.v1"), progressText(2));
  EXPECT_TRUE(fs::exists(file().string() + ".lock"));

  // Into a folder that others can write, the link is not followed.
  fs::permissions(dotfiles, fs::perms::all);
  const std::string refused = file().string() + " is a symbolic link to " + target.string() +
                              ", and the folder " + dotfiles.string() +
                              " can be written by others than its owner (mode 0777)";
  EXPECT_EQ(ProgressFile(location(), europe).load().problem, refused);
  const std::string before = readAll(target);
  progress.save(3, {true, kDay});
  EXPECT_EQ(progress.unsaved(), refused);
  EXPECT_EQ(readAll(target), before);
}

// A progress folder that is not the user's alone. The learn mode does not
// use it (load refuses, saying why and naming it); --progress reads it and
// warns; nothing is saved or put aside in it.
struct OpenFolder {
  const char* name;
  fs::perms mode;
  bool foreign;
  const char* why;  // after the folder's name
};

class OpenFolderTest : public ProgressSafetyTest, public testing::WithParamInterface<OpenFolder> {};

TEST_P(OpenFolderTest, IsNotUsed) {
  const OpenFolder& open = GetParam();
  if (open.foreign && !testing_support::canChangeUsers()) {
    GTEST_SKIP() << "giving a folder to another user takes root";
  }
  fs::create_directories(folder());
  writeAll(file(), progressText(2));
  fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(folder(), open.mode);
  if (open.foreign) {
    ASSERT_TRUE(testing_support::giveToNobody(folder()));
  }
  const std::string why = "the folder " + folder().string() + " " + open.why;

  ProgressFile progress(location(), europe, kWait);
  const auto loaded = progress.load();
  EXPECT_FALSE(loaded.readable);
  EXPECT_EQ(loaded.problem, why);
  EXPECT_FALSE(progress.textIsWrong());

  std::vector<std::string> warnings;
  const auto shown = progress.inspect(warnings);
  ASSERT_TRUE(shown.has_value()) << progress.lastProblem();
  EXPECT_EQ(shown->nations[0].interval, intervalOfBox(2));
  EXPECT_EQ(warnings, std::vector<std::string>{why});

  progress.save(1, {true, kDay});
  EXPECT_EQ(progress.unsaved(), why);
  const storage::FileOutcome forgot = storage::forgetProgress(location(), kDay);
  EXPECT_FALSE(forgot.ok);
  EXPECT_EQ(forgot.message, "progress not put aside: " + why);
  EXPECT_EQ(readAll(file()), progressText(2));
  EXPECT_FALSE(fs::exists(file().string() + ".lock"));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, OpenFolderTest,
    testing::Values(OpenFolder{"AnotherUsers", fs::perms::owner_all, true,
                               "belongs to another user (uid 65534)"},
                    OpenFolder{"AnotherUsersOpenToAll", fs::perms::all, true,
                               "belongs to another user (uid 65534)"},
                    OpenFolder{"WritableByTheGroup", fs::perms::owner_all | fs::perms::group_all,
                               false, "can be written by others than its owner (mode 0770)"},
                    OpenFolder{"WritableByAll", fs::perms::all, false,
                               "can be written by others than its owner (mode 0777)"},
                    OpenFolder{"WritableByAllButSticky", fs::perms::all | fs::perms::sticky_bit,
                               false, "can be written by others than its owner (mode 1777)"}),
    [](const testing::TestParamInfo<OpenFolder>& param) { return std::string(param.param.name); });

// No progress folder yet, in a folder others can write: told at the load,
// before any answer, and nothing is made there.
TEST_F(ProgressSafetyTest, NoFolderIsMadeInAFolderOthersCanWrite) {
  const fs::path shared = dir_ / "shared";
  fs::create_directories(shared);
  fs::permissions(shared, fs::perms::all);
  const ProgressLocation where =
      storage::progressLocation("europe.progress", shared.c_str(), nullptr);
  const std::string why = "cannot make the folder " + (shared / "geovanta").string() +
                          ": the folder " + shared.string() +
                          " can be written by others than its owner (mode 0777)";
  ProgressFile progress(where, europe, kWait);
  EXPECT_EQ(progress.load().problem, why);
  progress.save(1, {true, kDay});
  EXPECT_EQ(progress.unsaved(), why);
  EXPECT_FALSE(fs::exists(shared / "geovanta"));
}

// Missing folders are made, each for the owner only, below the first that
// is there; never the home folder, nor a folder above it.
TEST_F(ProgressSafetyTest, MissingFoldersAreMadeBelowTheHomeFolderButNeverIt) {
  const fs::path home = dir_ / "home";
  fs::create_directories(home);
  const auto homeMode = fs::status(home).permissions();
  {
    ProgressFile progress(storage::progressLocation("europe.progress", nullptr, home.c_str()),
                          europe);
    progress.save(1, {true, kDay});
    EXPECT_EQ(progress.unsaved(), "");
  }
  for (const fs::path& made :
       {home / ".local", home / ".local/state", home / ".local/state/geovanta"}) {
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
  }
  EXPECT_EQ(fs::status(home).permissions(), homeMode);

  // A home folder that is not there (Debian's /nonexistent), with the
  // progress in it or in a folder within it.
  const fs::path nowhere = dir_ / "nonexistent";
  for (const ProgressLocation& where :
       {storage::progressLocation("europe.progress", nullptr, nowhere.c_str()),
        storage::progressLocation("europe.progress", (nowhere / "state").c_str(),
                                  nowhere.c_str())}) {
    ProgressFile progress(where, europe);
    EXPECT_TRUE(progress.load().readable);
    progress.save(1, {true, kDay});
    EXPECT_EQ(progress.unsaved(), "cannot make the folder " + where.file.parent_path().string() +
                                      ": the home folder " + nowhere.string() + " does not exist");
    EXPECT_FALSE(fs::exists(nowhere));
  }
  // A folder outside a missing home folder is made.
  ProgressFile outside(storage::progressLocation("europe.progress", (dir_ / "state").c_str(),
                                                 (nowhere / "ada").c_str()),
                       europe);
  outside.save(1, {true, kDay});
  EXPECT_EQ(outside.unsaved(), "");
  EXPECT_FALSE(fs::exists(nowhere));
}

// The folder's sync after the rename fails, at every save: the answers are
// in the file all the same, each counted once, and that is told once, on
// its own.
TEST_F(ProgressSafetyTest, AFolderSyncThatFailsAfterTheRenameCountsNoAnswerTwice) {
  const int status = inChild([&] {
    if (!testing_support::failSystemCalls({SYS_fsync}, EIO)) return 77;
    ProgressFile progress(location(), europe, kWait);
    for (int n = 1; n <= 6; ++n) progress.save(n, {true, kDay});
    if (!progress.unsaved().empty()) return 2;
    const bool toldOnce = progress.unsynced() ==
                          "cannot sync the folder " + folder().string() + ": Input/output error";
    return toldOnce ? 0 : 3;
  });
  if (status == 77) GTEST_SKIP() << "this kernel does not filter system calls";
  EXPECT_EQ(status, 0) << "2: told as not saved, 3: the sync's failure not told as it is";
  const auto loaded = ProgressFile(location(), europe).load();
  ASSERT_TRUE(loaded.readable) << loaded.problem;
  for (std::size_t k = 0; k < loaded.progress.size(); ++k) {
    const NationProgress expected = k < 6 ? metRight(kDay) : NationProgress{};
    EXPECT_EQ(loaded.progress[k], expected) << europe.nations[k].name;
  }
  // A later save that syncs makes those last too: nothing more to tell.
  ProgressFile progress(location(), europe, kWait);
  progress.save(7, {true, kDay});
  EXPECT_EQ(progress.unsynced(), "");
  EXPECT_EQ(progress.unsaved(), "");
}

// The new file's sync fails: nothing is renamed, the old file stays whole,
// no temporary file is left, and the save says why.
TEST_F(ProgressSafetyTest, ASyncOfTheNewFileThatFailsLeavesTheOldFile) {
  ProgressFile(location(), europe).save(1, {true, kDay});
  const std::string before = readAll(file());
  const int status = inChild([&] {
    if (!testing_support::failSystemCalls({SYS_fdatasync, SYS_fsync}, EIO)) return 77;
    ProgressFile progress(location(), europe, kWait);
    progress.save(2, {true, kDay});
    const std::string why = "cannot write " + file().string() + ".new-" + std::to_string(getpid()) +
                            ": Input/output error";
    return progress.unsaved() == why && progress.unsynced().empty() ? 0 : 2;
  });
  if (status == 77) GTEST_SKIP() << "this kernel does not filter system calls";
  EXPECT_EQ(status, 0) << "2: the failure not told as it is";
  EXPECT_EQ(readAll(file()), before);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"europe.progress", "europe.progress.lock"}));
}

// What cannot be used is told by its real cause, and only a file whose text
// is wrong is one that putting aside helps; --forget that cannot tell
// whether there is progress says so and fails.
TEST_F(ProgressSafetyTest, WhatCannotBeUsedIsToldByItsCause) {
  // A name longer than a path can be.
  std::string deep = dir_.string();
  while (deep.size() <= PATH_MAX) deep += "/state";
  ProgressFile tooLong(storage::progressLocation("europe.progress", deep.c_str(), nullptr), europe);
  const auto loaded = tooLong.load();
  EXPECT_FALSE(loaded.readable);
  EXPECT_TRUE(loaded.problem.starts_with("cannot open the folder " + dir_.string()));
  EXPECT_TRUE(loaded.problem.ends_with("...: File name too long")) << loaded.problem;
  EXPECT_LT(loaded.problem.size(), 300u);
  EXPECT_FALSE(tooLong.textIsWrong());
  const auto forgot = storage::forgetProgress(tooLong.location(), kDay);
  EXPECT_FALSE(forgot.ok);
  EXPECT_TRUE(forgot.message.starts_with("cannot tell whether there is progress to forget: "))
      << forgot.message;
  EXPECT_TRUE(forgot.message.ends_with("File name too long")) << forgot.message;

  // The progress folder a link to nothing.
  fs::create_symlink(dir_ / "unmounted", folder());
  const std::string dangling = "the folder " + folder().string() + " is a symbolic link to " +
                               (dir_ / "unmounted").string() + ", which does not exist";
  ProgressFile linked(location(), europe, kWait);
  EXPECT_EQ(linked.load().problem, dangling);
  linked.save(1, {true, kDay});
  EXPECT_EQ(linked.unsaved(), dangling);
  EXPECT_EQ(storage::forgetProgress(location(), kDay).message,
            "no progress to forget in " + file().string());
  EXPECT_FALSE(fs::exists(dir_ / "unmounted"));
}

// A folder its owner cannot search, as the owner sees it (root can search
// any folder: the test becomes nobody, in a child, to see it so).
TEST_F(ProgressSafetyTest, AFolderThatCannotBeSearchedIsToldAsSuch) {
  fs::create_directories(folder());
  writeAll(file(), progressText(2));
  const bool asNobody = testing_support::canChangeUsers();
  if (asNobody) {
    for (const fs::path& path : {folder(), file()}) {
      ASSERT_TRUE(testing_support::giveToNobody(path));
    }
  }
  fs::permissions(folder(), fs::perms::owner_read | fs::perms::owner_write);
  const int status = inChild([&] {
    if (asNobody && !testing_support::becomeNobody()) return 3;
    ProgressFile progress(location(), europe, kWait);
    const auto loaded = progress.load();
    const std::string denied = "cannot look at " + file().string() + ": Permission denied";
    if (loaded.readable || loaded.problem != denied || progress.textIsWrong()) return 4;
    const auto forgot = storage::forgetProgress(location(), kDay);
    if (forgot.ok ||
        forgot.message != "cannot tell whether there is progress to forget: " + denied) {
      return 5;
    }
    return 0;
  });
  EXPECT_EQ(status, 0) << "3: cannot become nobody, 4: the load, 5: --forget";
  fs::permissions(folder(), fs::perms::owner_all);
  EXPECT_EQ(readAll(file()), progressText(2));
}

// Only a regular file at the progress file's name (or a link to one, as
// a dotfile manager makes it) is put aside: anything else is said as it
// is, and left where it stands.
TEST_F(ProgressSafetyTest, ForgetPutsAsideOnlyAProgressFile) {
  struct Case {
    const char* what;
    void (*plant)(const fs::path& at, const fs::path& dir);
    std::string found;  // "{name}" standing for the file's name; "" when put aside
  };
  const std::vector<Case> cases = {
      {"a folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); },
       "{name} is a folder, not a regular file"},
      {"a FIFO", [](const fs::path& at, const fs::path&) { mkfifo(at.c_str(), 0600); },
       "{name} is a FIFO, not a regular file"},
      {"a link to nothing",
       [](const fs::path& at, const fs::path& dir) { fs::create_symlink(dir / "nothing", at); },
       "{name} is a symbolic link to {dir}/nothing, which does not exist"},
      {"a link to a folder",
       [](const fs::path& at, const fs::path& dir) {
         fs::create_directory(dir / "a-folder");
         fs::create_symlink(dir / "a-folder", at);
       },
       "{name} is a symbolic link to what is not a regular file"},
      {"a link to the user's file",
       [](const fs::path& at, const fs::path& dir) {
         writeAll(dir / "kept-elsewhere", progressText(2));
         fs::create_symlink(dir / "kept-elsewhere", at);
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder());
    fs::create_directories(folder());
    fs::permissions(folder(), fs::perms::owner_all);
    c.plant(file(), dir_);
    const Standing before = standing(file());
    const storage::FileOutcome forgot = storage::forgetProgress(location(), kDay);
    const fs::path aside = file().string() + ".2026-01-05.old";
    if (c.found.empty()) {
      EXPECT_TRUE(forgot.ok) << forgot.message;
      EXPECT_EQ(standing(aside), before);
      EXPECT_FALSE(fs::exists(fs::symlink_status(file())));
      continue;
    }
    std::string found = c.found;
    found.replace(found.find("{name}"), 6, file().string());
    if (const std::size_t at = found.find("{dir}"); at != std::string::npos) {
      found.replace(at, 5, dir_.string());
    }
    EXPECT_FALSE(forgot.ok);
    EXPECT_EQ(forgot.message, "nothing put aside: " + found);
    EXPECT_EQ(standing(file()), before);
    EXPECT_FALSE(fs::exists(fs::symlink_status(aside)));
  }
}

// Names from the environment and the arguments reach every message made
// printable: a control byte shown as its escape, never as itself.
TEST_F(ProgressSafetyTest, NoControlByteOfAPathReachesAMessage) {
  const fs::path planted = dir_ / "state\x1b]0;PWNED\x07\x1b[2J";
  const std::string shown = dir_.string() + "/state\\x1b]0;PWNED\\x07\\x1b[2J";
  fs::create_directories(planted);
  fs::permissions(planted, fs::perms::all);  // others may write there: refused
  const ProgressLocation where =
      storage::progressLocation("europe.progress", planted.c_str(), nullptr);
  ProgressFile progress(where, europe, kWait);
  const fs::path copy = planted /
                        "copy\x9b"
                        "2J.progress";
  std::vector<std::string> messages = {
      progress.load().problem,
      storage::importProgress(where, europe, copy, {kDay}).message,
      storage::forgetProgress(where, kDay).message,
  };
  progress.save(1, {true, kDay});
  messages.push_back(progress.unsaved());
  writeAll(copy, "geovanta progress 2\nend\n");
  messages.push_back(storage::importProgress(where, europe, copy, {kDay}).message);
  for (const std::string& message : messages) {
    EXPECT_NE(message.find(shown), std::string::npos) << message;
    EXPECT_TRUE(std::none_of(message.begin(), message.end(), [](char ch) {
      const auto byte = static_cast<unsigned char>(ch);
      return byte < 0x20 || byte == 0x7f || (byte >= 0x80 && byte < 0xa0);
    })) << message;
  }
  EXPECT_NE(messages[1].find("copy\\x9b2J.progress: No such file or directory"), std::string::npos)
      << messages[1];
}

}  // namespace
