// The learn mode in a real terminal: a run that learns and quits, and the
// next run, which shows what the first one learned.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "console/calendar.h"
#include "console/clock.h"
#include "editions/editions.h"
#include "testing/tmux_session.h"

namespace {

namespace fs = std::filesystem;
using e2e::TmuxSession;

const engine::Edition& europe = editions::europeClassic;

// The nation asked on the pane and the digit of its capital, read off the
// option rows ("     N - text").
struct Asked {
  int nation = 0;
  char rightKey = 0;
};

Asked readQuestion(TmuxSession& pane) {
  std::string options[5];
  int found = 0;
  const auto rows = pane.rows();
  for (int row = 1; row <= 24 && found < 5; ++row) {
    std::string text = rows[static_cast<std::size_t>(row - 1)];
    const std::string prefix = "     " + std::to_string(found + 1) + " - ";
    if (text.compare(0, prefix.size(), prefix) != 0) continue;
    text.erase(text.find_last_not_of(' ') + 1);
    options[found++] = text.substr(prefix.size());
  }
  Asked asked;
  for (int n = 1; n <= europe.nationCount() && found == 5; ++n) {
    const engine::NationRow& nation = europe.nations[static_cast<std::size_t>(n - 1)];
    int present = 0;
    char key = 0;
    for (int i = 0; i < 4; ++i) {
      for (const engine::CityField field : engine::kCityFields) {
        if (options[i] == engine::cityField(nation, field)) ++present;
      }
      if (options[i] == nation.capital) key = static_cast<char>('1' + i);
    }
    if (present == 3) asked = {n, key};
  }
  return asked;
}

class LearnTerminalTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("geovanta-learn-e2e-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(dir_, error);
  }
  std::string setup() const { return "export XDG_STATE_HOME='" + dir_.string() + "'"; }
  static std::string program() { return std::string(PROGRAM_DIR) + "/europe"; }

  // The introduction's progress rows, under its twelve lines.
  static void expectProgress(TmuxSession& pane, const std::string& known, const std::string& due,
                             const std::string& fresh) {
    ASSERT_TRUE(TmuxSession::waitFor([&] {
      return pane.row(24).starts_with("Strike any key to begin ...");
    })) << pane.text();
    EXPECT_EQ(pane.row(15), std::string(40, ' '));
    EXPECT_EQ(pane.row(16), known + std::string(40 - known.size(), ' ')) << pane.text();
    EXPECT_EQ(pane.row(17), due + std::string(40 - due.size(), ' '));
    EXPECT_EQ(pane.row(18), fresh + std::string(40 - fresh.size(), ' '));
  }

  fs::path dir_;
};

TEST_F(LearnTerminalTest, ARunLearnsAndQuitsAndTheNextRunShowsTheProgress) {
  const int today = console::SystemClock().localDay();
  int learned = 0;
  {
    TmuxSession pane(program(), 80, 25, setup(), "--learn");
    expectProgress(pane, "Known: 0 of 33 nations", "Due today: 0", "New: 33");
    pane.send("a");
    ASSERT_TRUE(TmuxSession::waitFor([&] { return readQuestion(pane).rightKey != 0; }))
        << pane.text();
    const Asked asked = readQuestion(pane);
    learned = asked.nation;
    pane.send(std::string(1, asked.rightKey));
    ASSERT_TRUE(TmuxSession::waitFor([&] {
      return pane.text().find("That is correct.") != std::string::npos;
    })) << pane.text();
    pane.send("x");
    pane.expectEndedAsFound("0\n");
  }
  const std::string name(europe.nations[static_cast<std::size_t>(learned - 1)].name);
  const std::string stored = e2e::readFile(dir_ / "geovanta" / "europe.progress");
  EXPECT_NE(stored.find("\n1 " + console::isoDate(today + 1) + " " + name + "\n"),
            std::string::npos)
      << stored;
  {
    TmuxSession pane(program(), 80, 25, setup(), "--learn");
    expectProgress(pane, "Known: 0 of 33 nations", "Due today: 0", "New: 32");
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
    for (const std::string& row : pane.rows(80)) shown += row + "\n";
    std::string oneSpaced;
    for (const char ch : name) {
      if (ch != ' ' || oneSpaced.back() != ' ') oneSpaced += ch;
    }
    EXPECT_NE(shown.find("Progress: 0 of 33 nations known, 0 due today, 32 new."),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("  1  learning  " + console::isoDate(today + 1) + "  " + oneSpaced + ": "),
              std::string::npos)
        << shown;
  }
}

}  // namespace
