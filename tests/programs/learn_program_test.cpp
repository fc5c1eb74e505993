// The real programs in the learn mode: a progress file that cannot be read
// stops them before they take the terminal, --progress and --forget, and a
// save that fails is told once the terminal is back.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/calendar.h"
#include "console/clock.h"
#include "editions/editions.h"
#include "storage/progress_file.h"
#include "testing/file_text.h"
#include "testing/pty_process.h"

namespace {

namespace fs = std::filesystem;
using testing_support::PtyProcess;

using testing_support::readAll;

struct Ended {
  int status = -1;
  std::string output;  // all the terminal got
};

// europe on a terminal of its own, with XDG_STATE_HOME (or none) as given
// and HOME removed unless `home` gives it; `keys` typed once the
// introduction is up, if it comes; the system calls given fail in it.
Ended runEurope(const std::vector<std::string>& arguments, const std::string& stateHome,
                const std::string& keys = "", const std::string& home = "",
                const std::vector<long>& failing = {}) {
  std::vector<std::string> environment = {"TERM=xterm-256color",
                                          home.empty() ? "HOME" : "HOME=" + home};
  environment.push_back(stateHome.empty() ? "XDG_STATE_HOME" : "XDG_STATE_HOME=" + stateHome);
  PtyProcess::Options options;
  options.environment = environment;
  options.arguments = arguments;
  options.failingSystemCalls = failing;
  PtyProcess program(std::string(PROGRAM_DIR) + "/europe", options);
  if (!keys.empty()) {
    EXPECT_TRUE(program.readUntil("Strike any key to begin ...", 5000)) << program.output();
    program.type(keys);
  }
  Ended ended;
  const auto status = program.waitForEnd(5000);
  program.readUntilQuiet(50);
  ended.output = program.output();
  if (status && WIFEXITED(*status)) ended.status = WEXITSTATUS(*status);
  return ended;
}

class LearnProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() / ("geovanta-learn-" + std::to_string(getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "geovanta");
    file_ = dir_ / "geovanta" / "europe.progress";
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(dir_, error);
  }
  fs::path dir_;
  fs::path file_;
};

TEST_F(LearnProgramTest, AFileThatCannotBeReadStopsTheLearnModeAndIsLeftAsItIs) {
  const std::string head = "geovanta progress 2\n";
  struct Case {
    const char* what;
    std::string text;
    std::string where;  // ", line 2: ..." as told
  };
  const std::vector<Case> cases = {
      {"another format", "[progress]\n",
       ", line 1: not a progress file of geovanta (the first line is not \"geovanta progress "
       "2\")"},
      {"another value of the page", "{\"Albania\": 2}\n",
       ": not a progress value of geovanta's page that this program reads"},
      {"a newer version", "geovanta progress 3\n2 2026-01-08 Albania\nend\n",
       ", line 1: format version 3 is newer than this program reads (2)"},
      {"cut short", head + "0 - - - Albania\n0 - - - Andorra\n0 - Aus",
       ", line 4: cut short: the line has no end"},
      {"cut short at a line end", head + "0 - - - Albania\n",
       ", line 3: cut short: the end line is missing"},
      {"edited wrongly", head + "0 - - - Albania\n7 - - - Andorra\nend\n",
       ", line 3: a nation never answered has the interval 0"},
      {"a name copied with a blank too many", head + "0 - - - Albania  \nend\n",
       ", line 2: the name \"Albania  \" is not as the program shows it (one blank between "
       "words, none at either end)"},
      {"edited on another system", head + "0 - - - Albania\r\nend\r\n",
       ", line 2: holds a character that is not plain text"},
      {"an interval past the longest",
       head + "9999999 9999-12-31 2027-01-02 2026-12-20 Albania\nend\n",
       ", line 2: the interval \"9999999\" is longer than the 3652 days an interval may be"},
      {"larger than a progress may be", head + std::string(1 << 20, '#'),
       ": larger than the 1 MiB a progress file may be"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(file_, std::ios::binary) << c.text;
    ::chmod(file_.c_str(), 0640);
    struct stat before {};
    ASSERT_EQ(::stat(file_.c_str(), &before), 0);
    const std::string told = "europe: cannot read the learn mode's progress in " + file_.string() +
                             c.where +
                             "; the file is left as it is (europe --forget puts it aside)\r\n";
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--learn"}, {"--summary", "--learn"}, {"--progress"}}) {
      const Ended ended = runEurope(arguments, dir_.string());
      EXPECT_EQ(ended.status, 1) << arguments[0];
      EXPECT_EQ(ended.output, told) << arguments[0];  // nothing else: the terminal not taken
    }
    struct stat after {};
    ASSERT_EQ(::stat(file_.c_str(), &after), 0);
    EXPECT_EQ(readAll(file_), c.text);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mode & 0777, 0640u);
    EXPECT_EQ(after.st_ino, before.st_ino);
  }

  // --forget puts it aside and says where; the learn mode then starts.
  const std::string damaged = readAll(file_);
  const Ended forgot = runEurope({"--forget"}, dir_.string());
  EXPECT_EQ(forgot.status, 0);
  const std::string aside =
      file_.string() + "." + console::isoDate(console::SystemClock().localDay()) + ".old";
  EXPECT_EQ(forgot.output,
            "europe: progress put aside in " + aside + "; the next learn run starts afresh\r\n");
  EXPECT_EQ(readAll(aside), damaged);
  EXPECT_FALSE(fs::exists(file_));
  const Ended learned = runEurope({"--learn"}, dir_.string(), "a\x1b");
  EXPECT_EQ(learned.status, 0) << learned.output;
}

// --import refuses a copy of another drill's nations unless --force says
// to take it, and says so with status 1; taken, the nations are kept.
TEST_F(LearnProgramTest, AnImportOfAnotherDrillsNationsTakesForce) {
  const fs::path copy = dir_ / "africa.progress";
  std::ofstream(copy, std::ios::binary) << "geovanta progress 2\n0 - - - Algeria\n"
                                           "0 - - - Angola\nend\n";
  const Ended refused = runEurope({"--import", copy.string()}, dir_.string());
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.output, "europe: cannot import " + copy.string() +
                                ": 2 of its 2 nations are not this edition's, as if it were "
                                "another drill's progress (--force imports it all the same); "
                                "nothing was imported\r\n");
  EXPECT_FALSE(fs::exists(file_));
  const Ended forced = runEurope({"--import", copy.string(), "--force"}, dir_.string());
  EXPECT_EQ(forced.status, 0) << forced.output;
  EXPECT_NE(readAll(file_).find("\n0 - - - Algeria\n0 - - - Angola\nend\n"), std::string::npos);
}

TEST_F(LearnProgramTest, ProgressPrintsEveryNationWithoutATerminal) {
  const int today = console::SystemClock().localDay();
  {
    storage::ProgressFile file(storage::progressLocation("europe.progress", dir_.c_str(), nullptr),
                               editions::europeClassic);
    file.save(1, {true, today});   // Albania: box 1, due tomorrow
    file.save(30, {true, today});  // the USSR
    file.save(30, {true, today});
    file.save(33, {false, today});  // Yugoslavia: missed
    ASSERT_EQ(file.unsaved(), "");
  }
  const std::string command = "XDG_STATE_HOME='" + dir_.string() + "' '" + PROGRAM_DIR +
                              "/europe' --progress </dev/null 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  for (std::size_t got = 0; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    output.append(buffer, got);
  }
  const int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;

  std::vector<std::string> lines;
  std::stringstream stream(output);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 7u + 33u) << output;
  EXPECT_EQ(lines[0], "Kept in " + file_.string() + ".");
  EXPECT_EQ(lines[1],
            "Today is " + console::isoDate(today) + " (a day runs from 4 a.m. to 4 a.m.).");
  EXPECT_EQ(lines[3], "State      Interval  Due                           Nation: capital");
  // Due first: Yugoslavia, missed today; then by due day; the new last.
  EXPECT_EQ(lines[4], "learning     0 days  " + console::isoDate(today) +
                          " (today)            Yugoslavia: Belgrade");
  EXPECT_EQ(lines[5], "learning      1 day  " + console::isoDate(today + 1) +
                          " (tomorrow)         Albania: Tirana");
  EXPECT_EQ(lines[6], "learning      1 day  " + console::isoDate(today + 1) +
                          " (tomorrow)         Union of Soviet Socialist Republics (USSR): Moscow");
  EXPECT_EQ(lines[7],
            "new               -  -                             Andorra: Andorra la Vella");
  EXPECT_EQ(lines[38],
            "Progress: 0 of 33 nations known, 30 new; 1 due today, 3 met today, 7 new left "
            "today.");
  EXPECT_EQ(lines[39], "Today's lesson is not done yet: 1 due, 7 new left.");
}

TEST_F(LearnProgramTest, ASaveThatFailsIsToldOnceTheTerminalIsBack) {
  std::ofstream(dir_ / "blocked") << "";
  struct Case {
    std::string stateHome;
    std::string why;
  };
  for (const Case& c : {Case{(dir_ / "blocked").string(),
                             "cannot make the folder " + (dir_ / "blocked" / "geovanta").string() +
                                 ": Not a directory"},
                        Case{"", "neither XDG_STATE_HOME nor HOME names a folder to keep it in"}}) {
    // An answer (right or wrong, judged and saved either way), then X at
    // the panel.
    const Ended ended = runEurope({"--learn", "--summary"}, c.stateHome, "a1x");
    EXPECT_EQ(ended.status, 1) << ended.output;
    const std::string told = "europe: progress was not saved: " + c.why + "\r\n";
    EXPECT_TRUE(ended.output.ends_with(told)) << ended.output;
    // After the summary, which comes after the terminal is put back.
    const std::size_t summary = ended.output.find(" correct out of 1, for a score of ");
    ASSERT_NE(summary, std::string::npos) << ended.output;
    EXPECT_EQ(ended.output.find('\x1b', summary), std::string::npos) << ended.output;
    EXPECT_NE(ended.output.find("nations known,", summary), std::string::npos) << ended.output;
    EXPECT_EQ(ended.output.find(told), ended.output.size() - told.size()) << "told once";
  }
}

// How often `text` comes in `output`.
std::size_t occurrences(const std::string& output, const std::string& text) {
  std::size_t count = 0;
  for (std::size_t at = output.find(text); at != std::string::npos;
       at = output.find(text, at + text.size())) {
    ++count;
  }
  return count;
}

// A progress folder that others can write is not used: the learn mode says
// so before it takes the terminal, and --progress shows what it holds with
// a warning.
TEST_F(LearnProgramTest, AFolderOthersCanWriteStopsTheLearnModeBeforeItStarts) {
  std::ofstream(file_) << "geovanta progress 1\n2 2026-01-08 Albania\nend\n";
  fs::permissions(dir_ / "geovanta", fs::perms::all);
  const std::string why = "the folder " + (dir_ / "geovanta").string() +
                          " can be written by others than its owner (mode 0777)";
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--learn"}, {"--learn", "--summary"}}) {
    const Ended ended = runEurope(arguments, dir_.string());
    EXPECT_EQ(ended.status, 1);
    EXPECT_EQ(ended.output, "europe: cannot use the learn mode's progress: " + why + "\r\n");
  }
  const Ended shown = runEurope({"--progress"}, dir_.string());
  EXPECT_EQ(shown.status, 0);
  EXPECT_TRUE(shown.output.starts_with("europe: warning: " + why +
                                       "; others may have changed the progress shown, and the "
                                       "learn mode does not use it\r\n"))
      << shown.output;
  EXPECT_NE(shown.output.find("Albania"), std::string::npos) << shown.output;
  EXPECT_EQ(readAll(file_), "geovanta progress 1\n2 2026-01-08 Albania\nend\n");
}

// Told by its real cause, with --forget pointed to only where putting a
// file aside helps; --forget that cannot tell whether there is progress
// fails.
TEST_F(LearnProgramTest, WhatCannotBeUsedIsToldByItsCause) {
  std::string deep = dir_.string();
  while (deep.size() <= PATH_MAX) deep += "/state";
  const Ended learn = runEurope({"--learn"}, deep);
  EXPECT_EQ(learn.status, 1);
  EXPECT_TRUE(learn.output.starts_with(
      "europe: cannot use the learn mode's progress: cannot open the folder " + dir_.string()))
      << learn.output;
  EXPECT_TRUE(learn.output.ends_with("...: File name too long\r\n")) << learn.output;
  EXPECT_EQ(learn.output.find("--forget"), std::string::npos) << learn.output;
  EXPECT_LT(learn.output.size(), 400u);

  const Ended forget = runEurope({"--forget"}, deep);
  EXPECT_EQ(forget.status, 1);
  EXPECT_TRUE(forget.output.starts_with(
      "europe: cannot tell whether there is progress to forget: cannot open the folder "))
      << forget.output;
  EXPECT_TRUE(forget.output.ends_with("...: File name too long\r\n")) << forget.output;
}

// A home folder that is not there (Debian's /nonexistent for system users)
// is never made: the quiz runs, and the end says why nothing was saved.
TEST_F(LearnProgramTest, AHomeFolderThatIsNotThereIsNeverMade) {
  const fs::path home = dir_ / "nonexistent";
  const Ended ended = runEurope({"--learn", "--summary"}, "", "a1x", home.string());
  EXPECT_EQ(ended.status, 1);
  EXPECT_TRUE(ended.output.ends_with("europe: progress was not saved: cannot make the folder " +
                                     (home / ".local/state/geovanta").string() +
                                     ": the home folder " + home.string() + " does not exist\r\n"))
      << ended.output;
  EXPECT_FALSE(fs::exists(home));
}

// The folder's sync fails after every rename: each answer is in the file,
// counted once, and the end tells of the sync once, on its own.
TEST_F(LearnProgramTest, AFolderSyncThatFailsIsToldOnceOnItsOwn) {
  const Ended ended =
      runEurope({"--learn", "--summary"}, dir_.string(), "a1 1 1x", "", {SYS_fsync});
  if (ended.status == 126) GTEST_SKIP() << "this kernel does not filter system calls";
  EXPECT_EQ(ended.status, 1);
  const std::string told =
      "europe: progress was saved, but may not outlast a crash of the system: cannot sync the "
      "folder " +
      (dir_ / "geovanta").string() + ": Input/output error\r\n";
  EXPECT_TRUE(ended.output.ends_with(told)) << ended.output;
  EXPECT_EQ(occurrences(ended.output, "cannot sync"), 1u) << ended.output;
  EXPECT_EQ(ended.output.find("not saved"), std::string::npos) << ended.output;
  const auto loaded =
      storage::ProgressFile(storage::progressLocation("europe.progress", dir_.c_str(), nullptr),
                            editions::europeClassic)
          .load();
  ASSERT_TRUE(loaded.readable) << loaded.problem;
  int asked = 0;
  for (const auto& nation : loaded.progress) {
    EXPECT_LE(nation.interval, 1) << "three answers move no nation up twice";
    if (!nation.isNew()) ++asked;
  }
  EXPECT_GE(asked, 1);
}

}  // namespace
