// The learn mode in a real terminal: a run that learns and quits, and the
// next run, which shows what the first one learned.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "console/calendar.h"
#include "console/clock.h"
#include "editions/editions.h"
#include "engine/progress_codec.h"
#include "testing/tmux_session.h"

namespace {

namespace fs = std::filesystem;
using e2e::TmuxSession;

// Pane texts are matched against this table, and expected names come from it, so it has to be the
// edition that the europe program shows.
const engine::Edition& europe = editions::europeClassic;

// The nation asked on the pane and the digit of its capital, read off the
// option rows ("     N - text").
struct Asked {
  // Nations count from 1, so 0 means that no complete question was recognised; rightKey stays 0 as
  // well until a capital is found among the options.
  int nation = 0;
  char rightKey = 0;
};

// Works from one snapshot of the pane and returns an empty Asked while the question is still being
// drawn, so callers can poll it through waitFor. It never sees the nation's name: it recognises
// the nation by its cities among the options.
Asked readQuestion(TmuxSession& pane) {
  std::string options[5];
  int found = 0;
  const auto rows = pane.rows();
  for (int row = 1; row <= 24 && found < 5; ++row) {
    std::string text = rows[static_cast<std::size_t>(row - 1)];
    // The expected digit follows the count found so far, so options are accepted only in the order
    // 1 to 5 from top to bottom, and other rows are passed over.
    const std::string prefix = "     " + std::to_string(found + 1) + " - ";
    if (text.compare(0, prefix.size(), prefix) != 0) continue;
    // Rows come padded with blanks to the pane's width; without the trim no option would equal a
    // city name.
    text.erase(text.find_last_not_of(' ') + 1);
    options[found++] = text.substr(prefix.size());
  }
  Asked asked;
  // With fewer than five options the loop body never runs, so a half-drawn question can't be taken
  // for another nation.
  for (int n = 1; n <= europe.nationCount() && found == 5; ++n) {
    const engine::NationRow& nation = europe.nations[static_cast<std::size_t>(n - 1)];
    int present = 0;
    char key = 0;
    for (int i = 0; i < 4; ++i) {
      for (const engine::CityField field : engine::kCityFields) {
        if (options[i] == engine::cityField(nation, field)) ++present;
      }
      // The key is the option's position as a digit: a capital found at i = 2 gives '3'.
      if (options[i] == nation.capital) key = static_cast<char>('1' + i);
    }
    // Exactly three matches among the first four options identify the nation; a single shared city
    // name is not enough.
    if (present == 3) asked = {n, key};
  }
  return asked;
}

class LearnTerminalTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time apart. Tests within one process
    // share the path, which is why it is emptied before each of them.
    dir_ = fs::temp_directory_path() / ("geovanta-learn-e2e-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // The overload with an error code doesn't throw, so a failed cleanup doesn't fail the test.
    std::error_code error;
    fs::remove_all(dir_, error);
  }
  std::string setup() const { return "export XDG_STATE_HOME='" + dir_.string() + "'"; }
  static std::string program() { return std::string(PROGRAM_DIR) + "/europe"; }

  // The introduction's progress rows, under its twelve lines.
  static void expectProgress(TmuxSession& pane, const std::string& known, const std::string& due,
                             const std::string& fresh) {
    SCOPED_TRACE(pane.text());
    ASSERT_TRUE(TmuxSession::waitFor([&] {
      return pane.row(24).starts_with("Strike any key to begin ...");
    })) << pane.text();
    // Whole rows are compared, padding included, so leftover text to the right fails too: "Known:
    // 0 of 33 nations" has 22 characters and needs 18 blanks. An expected text may have at most 40
    // characters, as the subtraction is unsigned.
    EXPECT_EQ(pane.row(15), std::string(40, ' '));
    EXPECT_EQ(pane.row(16), known + std::string(40 - known.size(), ' ')) << pane.text();
    EXPECT_EQ(pane.row(17), due + std::string(40 - due.size(), ' '));
    EXPECT_EQ(pane.row(18), fresh + std::string(40 - fresh.size(), ' '));
  }

  // From the introduction: the first question answered right, then X; the
  // nation it asked.
  static void answerRightAndEnd(TmuxSession& pane, int& learned) {
    pane.send("a");
    ASSERT_TRUE(TmuxSession::waitFor([&] { return readQuestion(pane).rightKey != 0; }))
        << pane.text();
    const Asked asked = readQuestion(pane);
    // Handed back by reference because ASSERT macros work only in functions returning void.
    learned = asked.nation;
    pane.send(std::string(1, asked.rightKey));
    // The verdict has to be on the pane before X is sent, so that the answer is known to have been
    // taken.
    ASSERT_TRUE(TmuxSession::waitFor([&] {
      return pane.text().find("That is correct.") != std::string::npos;
    })) << pane.text();
    pane.send("x");
    pane.expectEndedAsFound("0\n");
  }

  fs::path dir_;
};

TEST_F(LearnTerminalTest, ARunLearnsAndQuitsAndTheNextRunShowsTheProgress) {
  const int today = console::SystemClock().localDay();
  int learned = 0;
  {
    TmuxSession pane(program(), 80, 25, setup(), "--learn");
    expectProgress(pane, "Known: 0 of 33 nations, 33 new", "Left today: 0 due, 10 new",
                   "Met today: 0 of 10 new a day");
    ASSERT_NO_FATAL_FAILURE(answerRightAndEnd(pane, learned));
  }
  const std::string name =
      engine::shownNationName(europe.nations[static_cast<std::size_t>(learned - 1)].name);
  const std::string stored = e2e::readFile(dir_ / "geovanta" / "europe.progress");
  EXPECT_NE(stored.find("\n1 " + console::isoDate(today + 1) + " " + console::isoDate(today) + " " +
                        console::isoDate(today) + " " + name + "\n"),
            std::string::npos)
      << stored;
  {
    TmuxSession pane(program(), 80, 25, setup(), "--learn");
    expectProgress(pane, "Known: 0 of 33 nations, 32 new", "Left today: 0 due, 9 new",
                   "Met today: 1 of 10 new a day");
    pane.send("a");
    ASSERT_TRUE(TmuxSession::waitFor([&] { return readQuestion(pane).nation != 0; }))
        << pane.text();
    EXPECT_NE(readQuestion(pane).nation, learned) << "a new nation comes before one not due";
    pane.send("Escape");
    pane.expectEndedAsFound("0\n");
  }
  // --progress shows it too, in the pane's terminal as on a pipe.
  {
    TmuxSession pane(program(), 80, 50, setup(), "--progress");
    ASSERT_TRUE(pane.waitForEnd()) << pane.text();
    EXPECT_EQ(pane.exitStatus(), "0\n");
    std::string shown;
    // Rows run on into each other, as a line wider than the pane wraps.
    for (int r = 1; r <= 50; ++r) shown += pane.row(r, 80);
    EXPECT_NE(shown.find("Progress: 0 of 33 nations known, 32 new; 0 due today, 1 met today, 9 "
                         "new left today."),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("learning      1 day  " + console::isoDate(today + 1) +
                         " (tomorrow)         " + name + ": "),
              std::string::npos)
        << shown;
  }
}

// What --progress prints at a local time in Berlin, under libfaketime, with
// one new nation a day.
std::string progressAt(const fs::path& stateHome, const std::string& localTime) {
  const std::string command = "TZ=Europe/Berlin XDG_STATE_HOME='" + stateHome.string() +
                              "' faketime '" + localTime + "' '" + PROGRAM_DIR +
                              "/europe' --progress --new 1 </dev/null 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "";
  std::string output;
  char buffer[4096];
  for (std::size_t got = 0; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    output.append(buffer, got);
  }
  pclose(pipe);
  return output;
}

// The learner's day starts at 4 a.m. local time, summer time or not: a run
// after midnight belongs to the evening before, and midnight itself moves
// nothing. In Berlin, summer time began on 2026-03-29 at 2 a.m.
TEST_F(LearnTerminalTest, TheDayStartsAtFourInTheMorningAcrossSummerTime) {
  if (std::system("command -v faketime >/dev/null 2>&1") != 0) GTEST_SKIP() << "no faketime";
  int learned = 0;
  {
    TmuxSession pane("faketime", 80, 25, setup() + " TZ=Europe/Berlin",
                     "'2026-03-29 00:30:00' '" + program() + "' --learn");
    expectProgress(pane, "Known: 0 of 33 nations, 33 new", "Left today: 0 due, 10 new",
                   "Met today: 0 of 10 new a day");
    ASSERT_NO_FATAL_FAILURE(answerRightAndEnd(pane, learned));
  }
  const std::string name =
      engine::shownNationName(europe.nations[static_cast<std::size_t>(learned - 1)].name);
  const std::string stored = e2e::readFile(dir_ / "geovanta" / "europe.progress");
  EXPECT_NE(stored.find("\n1 2026-03-29 2026-03-28 2026-03-28 " + name + "\n"), std::string::npos)
      << stored;
  // At 03:30 on the calendar's 29th the learner's day is still the 28th:
  // "tomorrow" is the 29th, from 4 a.m.
  struct Moment {
    const char* localTime;
    const char* today;
    const char* due;
    const char* lesson;
  };
  for (const Moment& m : {
           Moment{"2026-03-29 03:30:00", "2026-03-28", "(tomorrow)",
                  "Done for today. Come back tomorrow, 2026-03-29, from 4 a.m.: 1 nation falls "
                  "due then."},
           Moment{"2026-03-29 04:00:30", "2026-03-29", "(today)",
                  "Today's lesson is not done yet: 1 due, 1 new left."},
           Moment{"2026-03-30 23:59:50", "2026-03-30", "(1 day overdue)",
                  "Today's lesson is not done yet: 1 due, 1 new left."},
           Moment{"2026-03-31 00:00:10", "2026-03-30", "(1 day overdue)",
                  "Today's lesson is not done yet: 1 due, 1 new left."},
           Moment{"2026-03-31 04:00:10", "2026-03-31", "(2 days overdue)",
                  "Today's lesson is not done yet: 1 due, 1 new left."},
       }) {
    const std::string shown = progressAt(dir_, m.localTime);
    SCOPED_TRACE(m.localTime + std::string("\n") + shown);
    EXPECT_NE(shown.find(std::string("Today is ") + m.today + " (a day runs from 4 a.m."),
              std::string::npos);
    EXPECT_NE(shown.find("learning      1 day  2026-03-29 " + std::string(m.due)),
              std::string::npos);
    EXPECT_NE(shown.find(m.lesson), std::string::npos);
  }
  // Back before 4 a.m. with one new nation a day: nothing is left of the
  // day, and the introduction says so with when the next falls due.
  TmuxSession pane("faketime", 80, 25, setup() + " TZ=Europe/Berlin",
                   "'2026-03-29 03:30:00' '" + program() + "' --learn --new 1");
  expectProgress(pane, "Known: 0 of 33 nations, 32 new", "Done for today. 1 due on 2026-03-29.",
                 "Met today: 1 of 1 new a day");
  pane.send("Escape");
}

}  // namespace
