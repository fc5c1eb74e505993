// The learn mode's progress file: its text, its saves under the lock, saves
// killed at any moment, two processes saving at once, and saves that fail.

#include "storage/progress_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "console/calendar.h"
#include "editions/editions.h"
#include "engine/learn_scheduler.h"
#include "engine/progress_codec.h"
#include "testing/file_text.h"
#include "testing/hostile_system.h"

namespace {

namespace fs = std::filesystem;
using engine::NationProgress;
using storage::ProgressFile;
using storage::ProgressLocation;

constexpr int kDay = 20458;  // 2026-01-05
const engine::Edition& europe = editions::europeClassic;

using testing_support::readAll;
using testing_support::writeAll;

// How many temporary files of a save stand beside the file.
int temporariesBeside(const fs::path& file) {
  int count = 0;
  const std::string prefix = file.filename().string() + ".new-";
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    if (entry.path().filename().string().starts_with(prefix)) ++count;
  }
  return count;
}

// The temporary name a save in process `pid` tries first.
std::string firstTemporary(const fs::path& file, pid_t pid) {
  return file.string() + ".new-" + std::to_string(pid);
}

// A folder of the test's own, removed at the end.
class ProgressFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() / ("geovanta-progress-" + std::to_string(getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(dir_, error);
  }
  ProgressLocation location(const std::string& fileName = "europe.progress") const {
    return storage::progressLocation(fileName, dir_.c_str(), nullptr);
  }
  fs::path dir_;
};

TEST(ProgressLocationTest, FromXdgStateHomeElseHomeElseNowhere) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* file;
  };
  for (const Case& c : {
           Case{"/state", "/home/ada", "/state/geovanta/africa.progress"},
           Case{nullptr, "/home/ada", "/home/ada/.local/state/geovanta/africa.progress"},
           Case{"", "/home/ada", "/home/ada/.local/state/geovanta/africa.progress"},
           Case{"state", "/home/ada", "/home/ada/.local/state/geovanta/africa.progress"},
           Case{"/state", nullptr, "/state/geovanta/africa.progress"},
           Case{nullptr, nullptr, ""},
           Case{"", "", ""},
           Case{"relative", "also/relative", ""},
       }) {
    const ProgressLocation where = storage::progressLocation("africa.progress", c.xdg, c.home);
    EXPECT_EQ(where.file.string(), c.file)
        << (c.xdg ? c.xdg : "unset") << " " << (c.home ? c.home : "unset");
    EXPECT_EQ(where.problem.empty(), *c.file != '\0');
  }
  EXPECT_EQ(storage::progressFileName("andes", engine::Era::kClassic), "andes.progress");
  EXPECT_EQ(storage::progressFileName("andes", engine::Era::kToday), "andes-today.progress");
  // Each kind of question learns apart.
  EXPECT_EQ(
      storage::progressFileName("andes", engine::Era::kClassic, engine::QuestionKind::kNationOf),
      "andes-reverse.progress");
  EXPECT_EQ(storage::progressFileName("andes", engine::Era::kToday, engine::QuestionKind::kWhereIs),
            "andes-today-where.progress");
  EXPECT_EQ(
      storage::progressFileName("andes", engine::Era::kToday, engine::QuestionKind::kTypeCapital),
      "andes-today-type.progress");
}

// A nation first met and answered right on `day`, or missed on it.
NationProgress metRight(int day) {
  return {1, day + 1, day, day};
}
NationProgress metWrong(int day) {
  return {0, day, day, day};
}

TEST_F(ProgressFileTest, NoFileIsAllNewAndTheFirstSaveMakesFolderAndFileForTheOwnerOnly) {
  const ProgressLocation where = location();
  ProgressFile file(where, europe);
  const auto loaded = file.load();
  ASSERT_TRUE(loaded.readable);
  EXPECT_EQ(loaded.progress, std::vector<NationProgress>(33));
  EXPECT_FALSE(fs::exists(dir_ / "geovanta"));  // loading makes nothing

  file.save(3, {true, kDay});
  file.save(5, {false, kDay});
  EXPECT_EQ(file.unsaved(), "");
  EXPECT_EQ(fs::status(dir_ / "geovanta").permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(where.file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  const auto again = ProgressFile(where, europe).load();
  ASSERT_TRUE(again.readable) << again.problem;
  EXPECT_EQ(again.progress[2], metRight(kDay));
  EXPECT_EQ(again.progress[4], metWrong(kDay));
  EXPECT_TRUE(readAll(where.file).starts_with("geovanta progress 2\n")) << readAll(where.file);
  EXPECT_EQ(temporariesBeside(where.file), 0);
}

// The new nations a day the file holds (set by the learn page, or an
// import) are the learn mode's, and a save keeps them.
TEST_F(ProgressFileTest, TheNewNationsADayStoredAreLoadedAndKept) {
  const ProgressLocation where = location();
  engine::StoredProgress stored = engine::freshProgress(europe.nationCount());
  stored.newPerDay = 3;
  std::string problem;
  const auto text = engine::writeProgress(stored, europe, problem);
  ASSERT_TRUE(text) << problem;
  fs::create_directories(where.file.parent_path());
  writeAll(where.file, *text);
  ProgressFile file(where, europe);
  EXPECT_EQ(file.load().newPerDay, 3);
  file.save(1, {true, kDay});
  EXPECT_EQ(ProgressFile(where, europe).load().newPerDay, 3) << readAll(where.file);
}

TEST_F(ProgressFileTest, ASaveAppliesOnlyItsOwnChangeToWhatIsStoredNow) {
  const ProgressLocation where = location();
  ProgressFile first(where, europe);
  ProgressFile second(where, europe);
  first.save(1, {true, kDay});
  second.save(2, {true, kDay});  // saved by another run meanwhile: both kept
  first.save(1, {true, kDay + 1});
  const auto loaded = ProgressFile(where, europe).load();
  EXPECT_EQ(loaded.progress[0], (NationProgress{2, kDay + 3, kDay + 1, kDay}));
  EXPECT_EQ(loaded.progress[1], metRight(kDay));

  // A line a later edition wrote, for a nation this one does not hold, stays.
  std::string text = readAll(where.file);
  text.insert(text.rfind("end\n"), "4 2026-03-01 2026-02-25 2026-01-01 Kosovo\n");
  writeAll(where.file, text);
  first.save(4, {false, kDay});
  const std::string after = readAll(where.file);
  EXPECT_NE(after.find("\n4 2026-03-01 2026-02-25 2026-01-01 Kosovo\n"), std::string::npos)
      << after;
  EXPECT_NE(after.find("\n0 2026-01-05 2026-01-05 2026-01-05 Belgium\n"), std::string::npos)
      << after;
}

TEST_F(ProgressFileTest, AFileOfTheFirstVersionIsKeptBesideTheFirstSave) {
  const ProgressLocation where = location();
  fs::create_directories(where.file.parent_path());
  const std::string first =
      "geovanta progress 1\n2 2026-01-08 Albania\n"
      "5 2026-02-09 Union of Soviet Socialist Republics     (USSR)\n3 2026-01-01 Kosovo\nend\n";
  writeAll(where.file, first);
  ProgressFile file(where, europe);
  const auto loaded = file.load();
  ASSERT_TRUE(loaded.readable) << loaded.problem;
  EXPECT_EQ(loaded.progress[0].interval, 3);
  EXPECT_EQ(readAll(where.file), first);  // reading changes nothing
  file.save(2, {true, kDay});
  EXPECT_EQ(readAll(where.file.string() + ".v1"), first);
  const std::string text = readAll(where.file);
  EXPECT_TRUE(
      text.starts_with("geovanta progress 2\n3 2026-01-08 2026-01-05 2026-01-05 Albania\n"
                       "1 2026-01-06 2026-01-05 2026-01-05 Andorra\n"))
      << text;
  EXPECT_NE(text.find("\n35 2026-02-09 2026-01-05 2026-01-05 Union of Soviet Socialist Republics "
                      "(USSR)\n"),
            std::string::npos)
      << text;
  EXPECT_TRUE(text.ends_with("\n7 2026-01-01 2025-12-25 2025-12-25 Kosovo\nend\n")) << text;
  file.save(3, {true, kDay});  // once only
  EXPECT_FALSE(fs::exists(where.file.string() + "-2.v1"));
}

TEST_F(ProgressFileTest, AnImportMergesNationByNationAndSaysWhatChanged) {
  const ProgressLocation where = location();
  ProgressFile mine(where, europe);
  mine.save(1, {true, kDay + 2});  // Albania, later here
  mine.save(2, {true, kDay});      // Andorra, later there
  const fs::path other = dir_ / "from-the-page.progress";
  writeAll(
      other,
      "geovanta progress 2\n8 2026-01-12 2026-01-04 2026-01-01 Albania\n"
      "3 2026-01-09 2026-01-06 2026-01-01 Andorra\n1 2026-01-07 2026-01-06 2026-01-06 Austria\n"
      "0 - - - Belgium\n0 2026-01-06 2026-01-06 2026-01-06 Kosovo\nend\n");
  const storage::FileOutcome outcome = storage::importProgress(where, europe, other, {kDay + 2});
  EXPECT_TRUE(outcome.ok) << outcome.message;
  EXPECT_EQ(outcome.message, "imported " + other.string() + " into " + where.file.string() +
                                 ": 2 nations answered later there (Andorra and Austria), 1 kept "
                                 "that this edition does not hold (Kosovo); 1 left as they were "
                                 "here");
  const auto stored = ProgressFile(where, europe).loadStored();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->nations[0], metRight(kDay + 2));
  EXPECT_EQ(stored->nations[1], (NationProgress{3, kDay + 4, kDay + 1, kDay - 4}));
  EXPECT_EQ(stored->nations[2], metRight(kDay + 1));
  ASSERT_EQ(stored->kept.size(), 1u);
  EXPECT_EQ(stored->kept[0].name, "Kosovo");

  // The same again changes nothing; an unreadable copy changes nothing.
  EXPECT_EQ(storage::importProgress(where, europe, other, {kDay + 2}).message,
            "imported " + other.string() + " into " + where.file.string() +
                ": nothing changed, every nation in it was answered as late here");
  const std::string before = readAll(where.file);
  writeAll(other, "geovanta progress 2\n0 - - - Albania \nend\n");
  const storage::FileOutcome wrong = storage::importProgress(where, europe, other, {kDay + 2});
  EXPECT_FALSE(wrong.ok);
  EXPECT_TRUE(wrong.message.starts_with("cannot import " + other.string() + ", line 2: "))
      << wrong.message;
  EXPECT_EQ(readAll(where.file), before);
  EXPECT_FALSE(storage::importProgress(where, europe, dir_ / "none", {kDay + 2}).ok);
}

// An import that would harm the schedule or pass a limit is refused whole,
// saying why, and nothing is written; one forced is taken.
TEST_F(ProgressFileTest, AnImportThatWouldHarmTheProgressIsRefusedBeforeAnythingIsWritten) {
  const ProgressLocation where = location();
  std::string africa;
  for (const engine::NationRow& nation : editions::africaClassic.nations) {
    africa += "0 - - - " + engine::shownNationName(nation.name) + "\n";
  }
  std::string manyKept;
  for (int k = 0; k < engine::progress_limits::kMostNations - 33; ++k) {
    manyKept += "0 - - - Kept " + std::to_string(k) + "\n";
  }
  struct Case {
    const char* what;
    std::string here;   // kept lines here, before the import
    std::string there;  // the copy's lines
    storage::ImportRules rules;
    std::string said;  // after the copy's name; "" when imported
  };
  const std::vector<Case> cases = {
      {"a nation answered after today",
       "",
       "1 2026-01-07 2026-01-06 2026-01-06 Albania\n1 2026-01-06 2026-01-05 2026-01-05 Andorra\n",
       {kDay},
       ": it holds 1 nation answered after today, 2026-01-05 (Albania), as if a clock were "
       "wrong; nothing was imported"},
      {"another drill's nations",
       "",
       africa,
       {kDay},
       ": 52 of its 52 nations are not this edition's, as if it were another drill's progress "
       "(--force imports it all the same); nothing was imported"},
      {"another drill's nations, forced", "", africa, {kDay, true}, ""},
      {"a nation more than a progress may hold",
       manyKept,
       "0 - - - One more\n",
       {kDay, true},
       ": merged here, it would hold 7001 nations, 1 more than the 7000 a progress may hold; "
       "nothing was imported"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::create_directories(where.file.parent_path());
    const std::string here = "geovanta progress 2\n" + c.here + "end\n";
    writeAll(where.file, here);
    const fs::path other = dir_ / "copy.progress";
    writeAll(other, "geovanta progress 2\n" + c.there + "end\n");
    const storage::FileOutcome outcome = storage::importProgress(where, europe, other, c.rules);
    EXPECT_EQ(outcome.ok, c.said.empty()) << outcome.message;
    if (c.said.empty()) {
      EXPECT_NE(readAll(where.file), here);
      continue;
    }
    EXPECT_EQ(outcome.message, "cannot import " + other.string() + c.said);
    EXPECT_EQ(readAll(where.file), here);
    EXPECT_EQ(temporariesBeside(where.file), 0);
  }
}

// Saves that fail at each step take back what they made: a thousand of
// them leave no temporary file and no copy of the earlier version beside
// the file, and the next save that can be made is made, keeping one.
TEST_F(ProgressFileTest, AThousandFailedSavesLeaveNothingBehind) {
  struct Case {
    const char* what;
    void (*fail)();
    std::string why;  // "{temporary}" for the save's temporary name
  };
  const std::vector<Case> cases = {
      {"a file-size limit",
       [] {
         const rlimit limit{100, RLIM_INFINITY};
         setrlimit(RLIMIT_FSIZE, &limit);
       },
       "cannot write {temporary}: File too large"},
      {"a sync that fails",
       [] {
         testing_support::failSystemCalls({SYS_fdatasync, SYS_fsync}, EIO);
       },
       "cannot write {temporary}: Input/output error"},
      {"a rename that fails",
       [] {
         testing_support::failSystemCalls({SYS_rename, SYS_renameat, SYS_renameat2}, EIO);
       },
       "cannot replace {file}: Input/output error"},
  };
  const std::string first = "geovanta progress 1\n2 2026-01-08 Albania\nend\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgressLocation where = location();
    fs::remove_all(where.file.parent_path());
    fs::create_directories(where.file.parent_path());
    writeAll(where.file, first);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      c.fail();
      std::string why = c.why;
      for (const auto& [mark, value] : {std::pair<std::string, std::string>{
                                            "{temporary}", firstTemporary(where.file, getpid())},
                                        {"{file}", where.file.string()}}) {
        if (const std::size_t at = why.find(mark); at != std::string::npos) {
          why.replace(at, mark.size(), value);
        }
      }
      ProgressFile file(where, europe);
      for (int save = 0; save < 1000; ++save) {
        file.save(save % 33 + 1, {true, kDay});
        if (file.unsaved() != why) std::_Exit(2);
      }
      std::_Exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: a save not failed, or failed for another cause";
    EXPECT_EQ(readAll(where.file), first);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(where.file.parent_path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"europe.progress", "europe.progress.lock"}));
    EXPECT_EQ(fs::hard_link_count(where.file), 1u);
    ProgressFile file(where, europe);
    file.save(1, {true, kDay});
    EXPECT_EQ(file.unsaved(), "");
    EXPECT_EQ(readAll(where.file.string() + ".v1"), first);
    EXPECT_FALSE(fs::exists(where.file.string() + "-2.v1"));
  }
}

TEST_F(ProgressFileTest, ForgetPutsEachCopyAsideUnderANameOfItsOwn) {
  const ProgressLocation where = location();
  EXPECT_EQ(storage::forgetProgress(where, kDay).message,
            "no progress to forget in " + where.file.string());
  const std::string stem = where.file.string() + ".2026-01-05";
  std::vector<std::string> copies;
  for (int nation = 1; nation <= 3; ++nation) {
    ProgressFile(where, europe).save(nation, {true, kDay});
    copies.push_back(readAll(where.file));
    const storage::FileOutcome outcome = storage::forgetProgress(where, kDay);
    EXPECT_TRUE(outcome.ok);
    const std::string aside = stem + (nation == 1 ? "" : "-" + std::to_string(nation)) + ".old";
    EXPECT_EQ(outcome.message,
              "progress put aside in " + aside + "; the next learn run starts afresh");
    EXPECT_FALSE(fs::exists(where.file));
  }
  // Forgetting twice the same day lost neither copy.
  EXPECT_EQ(readAll(stem + ".old"), copies[0]);
  EXPECT_EQ(readAll(stem + "-2.old"), copies[1]);
  EXPECT_EQ(readAll(stem + "-3.old"), copies[2]);
  EXPECT_EQ(ProgressFile(where, europe).load().progress, std::vector<NationProgress>(33));
  ProgressFile(where, europe).save(4, {true, kDay + 1});
  EXPECT_EQ(storage::forgetProgress(where, kDay + 1).message,
            "progress put aside in " + where.file.string() +
                ".2026-01-06.old; the next learn run starts afresh");
}

// What a saving child tells its parent, in memory both share: how many
// saves it has finished, and the day of the last one.
struct SavesDone {
  std::atomic<int> count{0};
  std::atomic<int> lastDay{0};
};

// A child process that saves in a loop, as a learner answering without
// end, a day later each time, and counts in `done` every save finished;
// the file must be whole whenever it is killed.
[[noreturn]] void saveForEver(const ProgressLocation& where, unsigned seed, SavesDone& done) {
  ProgressFile file(where, europe);
  std::mt19937 random(seed);
  for (int day = kDay;; ++day) {
    file.save(static_cast<int>(random() % 33) + 1, {random() % 3 != 0, day});
    done.lastDay.store(day);
    done.count.fetch_add(1);
  }
}

// The day of the latest answer in `stored`.
int latestAnswer(const engine::StoredProgress& stored) {
  int latest = engine::kNoDay;
  for (const NationProgress& nation : stored.nations) latest = std::max(latest, nation.last);
  return latest;
}

TEST_F(ProgressFileTest, SavesKilledAtAnyMomentLeaveTheFileWhole) {
  const ProgressLocation where = location();
  ProgressFile(where, europe).save(1, {true, kDay});
  void* shared =
      mmap(nullptr, sizeof(SavesDone), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  std::mt19937 random(2026);
  int midWrite = 0;  // kills between the temporary file's making and its rename
  constexpr int kRounds = 150;
  for (int round = 0; round < kRounds; ++round) {
    auto* done = new (shared) SavesDone;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) saveForEver(where, static_cast<unsigned>(round), *done);
    // Killed once it has finished from 1 to 8 saves, and at a moment drawn
    // within the next millisecond: inside a save or between two, never
    // before saving began, however loaded the machine.
    const int saves = 1 + static_cast<int>(random() % 8);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (done->count.load() < saves && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 1000));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_GE(done->count.load(), saves) << "round " << round << ": the child saved too little";
    const std::string text = readAll(where.file);
    engine::ProgressProblem problem;
    const auto stored = engine::readProgress(text, europe, problem);
    ASSERT_TRUE(stored) << "after kill " << round + 1 << ", line " << problem.line << ": "
                        << problem.message << "\n"
                        << text;
    // Every save the child finished is in the file: a kill takes at most
    // the one it fell in.
    EXPECT_GE(latestAnswer(*stored), done->lastDay.load()) << "round " << round;
    if (temporariesBeside(where.file) > 0) ++midWrite;
  }
  munmap(shared, sizeof(SavesDone));
  EXPECT_GT(midWrite, 0) << "no kill of " << kRounds << " fell while a new file was being written";
  RecordProperty("kills_while_writing", midWrite);
  // What those kills left, the next save takes away.
  ProgressFile(where, europe).save(2, {true, kDay});
  EXPECT_EQ(temporariesBeside(where.file), 0);
}

// Runs started together on a machine where the learn mode has never run
// all make the state folder at once: the one that finds it made by another
// takes it as its own, and every first save is kept.
TEST_F(ProgressFileTest, FirstRunsRacingToMakeTheFolderAllSave) {
  constexpr int kRounds = 20;
  constexpr int kRuns = 8;
  for (int round = 0; round < kRounds; ++round) {
    const fs::path state = dir_ / ("round-" + std::to_string(round));
    fs::create_directories(state);
    const ProgressLocation where =
        storage::progressLocation("europe.progress", state.c_str(), nullptr);
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> runs;
    for (int run = 0; run < kRuns; ++run) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        close(start[1]);
        char byte = 0;
        if (read(start[0], &byte, 1) != 0) std::_Exit(2);  // all go at the close
        ProgressFile file(where, europe);
        file.save(run + 1, {true, kDay});
        std::_Exit(file.unsaved().empty() ? 0 : 1);
      }
      runs.push_back(child);
    }
    close(start[0]);
    close(start[1]);
    for (const pid_t run : runs) {
      int status = 0;
      ASSERT_EQ(waitpid(run, &status, 0), run);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
          << "round " << round << ": a run's first save was not kept";
    }
    const auto loaded = ProgressFile(where, europe).load();
    ASSERT_TRUE(loaded.readable) << loaded.problem;
    for (int run = 0; run < kRuns; ++run) {
      EXPECT_EQ(loaded.progress[static_cast<std::size_t>(run)], metRight(kDay))
          << "round " << round;
    }
  }
}

TEST_F(ProgressFileTest, TwoProcessesSavingAtOnceLoseNoAnswer) {
  const ProgressLocation where = location();
  // Each process answers every nation right on each of three days, one
  // from the first nation, the other from the last, their saves crossing:
  // six answers for each nation, two a day. Neither begins a day before
  // both have ended the one before, since an answer of an earlier day after
  // one of a later is a clock set back, which rightly changes the outcome.
  // A lost answer shows: a day without one waits two days at the next.
  struct Pipes {
    int done[2];  // child to parent: a day ended
    int go[2];    // parent to child: the next day may begin
  };
  auto learner = [&](bool forward, const Pipes& pipes) {
    ProgressFile file(where, europe);
    char byte = 0;
    for (int day = kDay; day < kDay + 3; ++day) {
      if (read(pipes.go[0], &byte, 1) != 1) std::_Exit(2);
      for (int i = 0; i < 33; ++i) file.save(forward ? i + 1 : 33 - i, {true, day});
      if (write(pipes.done[1], &byte, 1) != 1) std::_Exit(2);
    }
    std::_Exit(file.unsaved().empty() ? 0 : 1);
  };
  std::vector<pid_t> children;
  std::vector<Pipes> pipes(2);
  for (std::size_t c = 0; c < 2; ++c) {
    ASSERT_EQ(pipe(pipes[c].done), 0);
    ASSERT_EQ(pipe(pipes[c].go), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) learner(c == 0, pipes[c]);
    children.push_back(child);
  }
  char byte = 'd';
  for (int day = 0; day < 3; ++day) {
    for (const Pipes& p : pipes) ASSERT_EQ(write(p.go[1], &byte, 1), 1);
    for (const Pipes& p : pipes) ASSERT_EQ(read(p.done[0], &byte, 1), 1);
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  for (const Pipes& p : pipes) {
    for (const int fd : {p.done[0], p.done[1], p.go[0], p.go[1]}) close(fd);
  }
  const auto loaded = ProgressFile(where, europe).load();
  ASSERT_TRUE(loaded.readable) << loaded.problem;
  for (std::size_t k = 0; k < 33; ++k) {
    EXPECT_EQ(loaded.progress[k], (NationProgress{2, kDay + 4, kDay + 2, kDay}))
        << europe.nations[k].name;
  }
}

TEST_F(ProgressFileTest, FailingSavesSayWhyAndAreTriedAgainAtTheNextSave) {
  // Nowhere to keep it.
  {
    ProgressFile file(storage::progressLocation("europe.progress", nullptr, nullptr), europe);
    EXPECT_TRUE(file.load().readable);
    file.save(1, {true, kDay});
    EXPECT_EQ(file.unsaved(), "neither XDG_STATE_HOME nor HOME names a folder to keep it in");
  }
  // A folder that cannot be made: a file stands in its way.
  {
    writeAll(dir_ / "blocked", "");
    ProgressFile file(
        storage::progressLocation("europe.progress", (dir_ / "blocked").c_str(), nullptr), europe);
    file.save(1, {true, kDay});
    EXPECT_EQ(file.unsaved(), "cannot make the folder " + (dir_ / "blocked/geovanta").string() +
                                  ": Not a directory");
  }
  // A file changed meanwhile into one that cannot be read is left as it is.
  {
    const ProgressLocation where = location();
    ProgressFile file(where, europe);
    file.save(1, {true, kDay});
    writeAll(where.file, "geovanta progress 9\n");
    file.save(2, {true, kDay});
    EXPECT_EQ(file.unsaved(), where.file.string() +
                                  " can no longer be read (line 1: format version 9 is newer "
                                  "than this program reads (2))");
    EXPECT_EQ(readAll(where.file), "geovanta progress 9\n");
    // Put right, the next save brings both changes in.
    fs::remove(where.file);
    file.save(3, {false, kDay});
    EXPECT_EQ(file.unsaved(), "");
    const auto loaded = ProgressFile(where, europe).load();
    EXPECT_EQ(loaded.progress[0], NationProgress{});  // lost with the file removed by hand
    EXPECT_EQ(loaded.progress[1], metRight(kDay));
    EXPECT_EQ(loaded.progress[2], metWrong(kDay));
  }
}

TEST_F(ProgressFileTest, ALockHeldTooLongFailsTheSaveWithoutStoppingTheQuiz) {
  const ProgressLocation where = location();
  ProgressFile file(where, europe, std::chrono::milliseconds(100));
  file.save(1, {true, kDay});
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const int fd = open((where.file.string() + ".lock").c_str(), O_RDWR);
    if (fd < 0 || flock(fd, LOCK_EX) != 0) std::_Exit(1);
    if (write(ready[1], "x", 1) != 1) std::_Exit(1);
    pause();  // a run stopped in the middle of its save
    std::_Exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  const auto asked = std::chrono::steady_clock::now();
  file.save(2, {true, kDay});
  EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(100));
  EXPECT_EQ(file.unsaved(),
            "another run has held the lock " + where.file.string() + ".lock for 100 milliseconds");
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  file.save(3, {true, kDay});
  EXPECT_EQ(file.unsaved(), "");
  const auto loaded = ProgressFile(where, europe).load();
  EXPECT_EQ(loaded.progress[1], metRight(kDay));  // kept, and saved with the next
  EXPECT_EQ(loaded.progress[2], metRight(kDay));
}

TEST_F(ProgressFileTest, OnlyARegularFileIsRead) {
  const ProgressLocation where = location();
  fs::create_directories(where.file.parent_path());
  ASSERT_EQ(mkfifo(where.file.c_str(), 0600), 0);  // reading it would wait for ever
  ProgressFile fifo(where, europe);
  EXPECT_FALSE(fifo.load().readable);
  EXPECT_EQ(fifo.load().problem, where.file.string() + " is not a regular file");
  EXPECT_FALSE(fifo.textIsWrong());
  fs::remove(where.file);
  fs::create_directory(where.file);
  EXPECT_EQ(ProgressFile(where, europe).load().problem,
            where.file.string() + " is not a regular file");
  fs::remove(where.file);
  writeAll(where.file, "geovanta progress 1\n" + std::string(2 << 20, '#'));
  ProgressFile large(where, europe);
  EXPECT_EQ(large.load().problem,
            where.file.string() + ": larger than the 1 MiB a progress file may be");
  EXPECT_TRUE(large.textIsWrong());
}

TEST_F(ProgressFileTest, FolderAndFileAreTheOwnersWhateverTheUmask) {
  const ProgressLocation where = location();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    umask(0777);
    ProgressFile file(where, europe);
    file.save(1, {true, kDay});
    std::_Exit(file.unsaved().empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(fs::status(where.file.parent_path()).permissions() & fs::perms::all,
            fs::perms::owner_all);
  EXPECT_EQ(fs::status(where.file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(where.file.string() + ".lock").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ProgressFileTest, AFileSizeLimitFailsTheSaveAndLeavesTheOldFileWhole) {
  const ProgressLocation where = location();
  ProgressFile(where, europe).save(1, {true, kDay});
  const std::string before = readAll(where.file);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit{100, 100};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(3);
    ProgressFile file(where, europe);
    file.save(2, {true, kDay});
    const bool toldWhy = file.unsaved() == "cannot write " + firstTemporary(where.file, getpid()) +
                                               ": File too large";
    std::_Exit(toldWhy ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(readAll(where.file), before);
  EXPECT_EQ(temporariesBeside(where.file), 0);
}

// Becomes root of a mount namespace of its own (through a user namespace
// when not root), where a tiny file system can be mounted.
bool ownMountNamespace() {
  const uid_t uid = getuid();
  const gid_t gid = getgid();
  if (unshare(CLONE_NEWNS) != 0) {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
  }
  return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

TEST_F(ProgressFileTest, AFullDiskFailsTheSaveAndLeavesTheOldFileWhole) {
  const ProgressLocation where = location();
  const fs::path folder = where.file.parent_path();
  fs::create_directories(folder);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!ownMountNamespace() ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16k,mode=0700") != 0) {
      std::_Exit(77);
    }
    ProgressFile file(where, europe);
    file.save(1, {true, kDay});
    if (!file.unsaved().empty()) std::_Exit(2);
    const std::string before = readAll(where.file);
    {
      std::ofstream filler(folder / "filler", std::ios::binary);
      const std::string block(512, 'x');
      for (int i = 0; i < 64 && filler; ++i) filler << block << std::flush;
    }
    file.save(2, {true, kDay});
    const bool toldWhy = file.unsaved() == "cannot write " + firstTemporary(where.file, getpid()) +
                                               ": No space left on device";
    const bool untouched = readAll(where.file) == before && temporariesBeside(where.file) == 0;
    // Room again: the next save brings in the change that failed too.
    fs::remove(folder / "filler");
    file.save(3, {true, kDay});
    const auto loaded = ProgressFile(where, europe).load();
    const bool caughtUp = file.unsaved().empty() && loaded.progress[1] == metRight(kDay) &&
                          loaded.progress[2] == metRight(kDay);
    std::_Exit(toldWhy ? (untouched ? (caughtUp ? 0 : 5) : 4) : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace for a tiny file system";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: first save failed, 3: no reason told, 4: file changed, "
                                       "5: the failed change not saved later";
}

}  // namespace
