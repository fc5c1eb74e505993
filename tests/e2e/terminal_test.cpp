// The real programs in a real terminal: tmux runs them, sends keys and
// reads the screen back cell by cell.

#include <gtest/gtest.h>

#include <string>

#include "editions/catalogue.h"
#include "editions/editions.h"
#include "testing/quiz_run.h"
#include "testing/tmux_session.h"

namespace {

using console::LineEnd;
using e2e::TmuxSession;

struct Program {
  const char* name;
  const engine::Edition* edition;
  const char* option = "";  // "--today" for the present-day edition
  friend void PrintTo(const Program& program, std::ostream* out) {
    *out << program.name << (*program.option != '\0' ? " " : "") << program.option;
  }
};

std::string programPath(const char* name) {
  return std::string(PROGRAM_DIR) + "/" + name;
}

// What the pane starts: the program, or for an option a script that becomes
// the program with it (the pane runs one command without arguments).
class Launcher {
 public:
  explicit Launcher(const Program& program) : command_(programPath(program.name)) {
    if (*program.option == '\0') return;
    script_ = std::filesystem::temp_directory_path() /
              ("geovanta-" + std::to_string(getpid()) + "-" + program.name + "-launcher");
    std::ofstream(script_) << "#!/bin/sh\nexec '" << command_ << "' " << program.option << "\n";
    std::filesystem::permissions(script_, std::filesystem::perms::owner_all);
    command_ = script_.string();
  }
  ~Launcher() {
    std::error_code error;
    if (!script_.empty()) std::filesystem::remove(script_, error);
  }
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;

  const std::string& command() const { return command_; }

 private:
  std::string command_;
  std::filesystem::path script_;
};

constexpr const char* kFreshPaneFlags = "0 1 0 0\n";

class TerminalTest : public testing::TestWithParam<Program> {
 protected:
  static const engine::Edition& edition() { return *GetParam().edition; }
  static int headingRows() { return static_cast<int>(edition().titleLines.size()) + 1; }

  // The screen the engine draws before the first key, from the screen model.
  static testing_support::QuizRun introduction() {
    testing_support::QuizRun run(edition());
    EXPECT_EQ(run.play(), testing_support::QuizRun::Outcome::kWaitingForKey);
    return run;
  }

  static bool showsQuestion(TmuxSession& tmux, int row) {
    return tmux.row(row) == "Which of the following is the capital of";
  }

  // The options of the question on show, and the nation they belong to.
  static const engine::NationRow* readQuestion(TmuxSession& tmux,
                                               testing_support::ShownOptions& shown) {
    console::TextScreen mirror;
    mirror.setWidth(40);
    const auto rows = tmux.rows();
    for (int r = 1; r <= 24; ++r) {
      mirror.locate(r, 1);
      std::string text = rows[static_cast<std::size_t>(r - 1)];
      text.erase(text.find_last_not_of(' ') + 1);
      mirror.printText(text, LineEnd::kNone);
    }
    const auto options = testing_support::readOptions(mirror);
    if (!options) return nullptr;
    shown = *options;
    return testing_support::askedNation(edition(), shown);
  }

  static void expectPanel(TmuxSession& tmux, int scoreRow, const std::string& first,
                          const std::string& second) {
    const auto screen = tmux.screen();
    ASSERT_GE(screen.size(), static_cast<std::size_t>(scoreRow + 1));
    EXPECT_EQ(tmux.row(scoreRow), testing_support::padded(first));
    EXPECT_EQ(tmux.row(scoreRow + 1), testing_support::padded(second));
    for (int r = scoreRow; r <= scoreRow + 1; ++r) {
      const auto& cells = screen[static_cast<std::size_t>(r - 1)];
      for (std::size_t c = 0; c < 40; ++c) {
        const bool reverse = c < cells.size() && cells[c].reverse;
        EXPECT_EQ(reverse, c < 31) << "row " << r << " column " << c + 1;
      }
    }
  }
};

TEST_P(TerminalTest, PlaysAndEndsWithEscPuttingTheTerminalBack) {
  const Launcher launcher(GetParam());
  TmuxSession tmux(launcher.command(), 80, 25);
  ASSERT_TRUE(TmuxSession::waitFor([&] { return tmux.row(24).starts_with("Strike any key"); }))
      << tmux.text();

  // The introduction, cell by cell as the screen model has it.
  const auto model = introduction();
  const auto shown = tmux.screen();
  const auto shownRows = tmux.rows();
  for (int r = 1; r <= 25; ++r) {
    EXPECT_EQ(shownRows[static_cast<std::size_t>(r - 1)], testing_support::rowText(model.screen, r))
        << "row " << r;
    for (const e2e::TerminalCell& cell : shown[static_cast<std::size_t>(r - 1)]) {
      EXPECT_FALSE(cell.reverse || cell.blink) << "row " << r;
    }
  }
  EXPECT_EQ(tmux.flags().substr(0, 3), "1 0") << "alternate screen, cursor hidden";

  // An extended key starts the quiz.
  tmux.send("F1");
  const int questionRow = headingRows() + 1;
  ASSERT_TRUE(TmuxSession::waitFor([&] { return showsQuestion(tmux, questionRow); }))
      << tmux.text();
  testing_support::ShownOptions options;
  const engine::NationRow* nation = readQuestion(tmux, options);
  ASSERT_NE(nation, nullptr) << tmux.text();
  const std::string question = tmux.text();

  // Keys that must change nothing at a question, signals and flow control
  // included; then an answer shows that output still flows, and, taken
  // after them in order, that none of them answered or ended the quiz: the
  // question stands, with this answer's key under it.
  for (const char* keys : {"0", "6", "a", "Space", "Up", "F5", "BSpace", "Tab", "Enter", "C-c",
                           "'C-\\'", "C-z", "C-s", "C-q", "M-a", "Home", "PageDown", "DC"}) {
    tmux.send(keys);
  }
  tmux.sendBytes("1b 5b 32 35 7e");              // F13
  tmux.sendBytes("1b 5b 49");                    // focus report
  tmux.sendBytes("1b 5b 3c 30 3b 35 3b 35 4d");  // mouse report

  // The rows below the options move down with a two-row nation line.
  const int keyRow = options.firstRow + 6;
  const int verdictRow = options.firstRow + 8;
  std::size_t capital = 0;
  while (options.texts[capital] != nation->capital) ++capital;
  tmux.send(std::to_string(capital + 1));
  ASSERT_TRUE(TmuxSession::waitFor([&] {
    return tmux.row(verdictRow) == testing_support::padded("That is correct.");
  })) << tmux.text();
  EXPECT_EQ(tmux.row(keyRow), testing_support::padded(std::to_string(capital + 1)));
  for (int r = 1; r < keyRow; ++r) {
    EXPECT_EQ(tmux.row(r, 80), question.substr(static_cast<std::size_t>(r - 1) * 81, 80))
        << "row " << r;
  }
  expectPanel(tmux, edition().scoreRow, " 1 correct out of 1", " for a score of 100 %");
  EXPECT_EQ(tmux.row(edition().promptRow), "Strike the SPACE BAR to continue (or    ");
  EXPECT_EQ(tmux.row(edition().promptRow + 1),
            testing_support::padded("the X key to end the quiz) ..."));

  // Esc at the panel does nothing: the space bar after it, taken in order,
  // still finds the panel and goes on to the next question.
  tmux.send("Escape");
  tmux.send("F2");

  // A wrong answer, then the same nation again.
  const auto nextQuestion = [&] {
    return TmuxSession::waitFor([&] {
      const std::string text = tmux.text();
      return text.find("correct.") == std::string::npos && showsQuestion(tmux, questionRow) &&
             tmux.row(edition().scoreRow) == std::string(40, ' ') &&
             tmux.row(edition().promptRow) == std::string(40, ' ');
    });
  };
  tmux.send("Space");
  ASSERT_TRUE(nextQuestion()) << tmux.text();
  nation = readQuestion(tmux, options);
  ASSERT_NE(nation, nullptr) << tmux.text();
  tmux.send("5");
  ASSERT_TRUE(TmuxSession::waitFor([&] {
    return tmux.row(options.firstRow + 8) == testing_support::padded("Sorry, that is not correct.");
  })) << tmux.text();
  expectPanel(tmux, edition().scoreRow, " 1 correct out of 2", " for a score of 50 %");
  tmux.send("Space");
  ASSERT_TRUE(nextQuestion()) << tmux.text();
  EXPECT_EQ(readQuestion(tmux, options), nation) << tmux.text();

  tmux.send("Escape");
  tmux.expectEndedAsFound("0\n");
  EXPECT_EQ(tmux.flagsBefore(), kFreshPaneFlags);
}

TEST_P(TerminalTest, EndsWithXPuttingTheTerminalBack) {
  const Launcher launcher(GetParam());
  TmuxSession tmux(launcher.command(), 80, 24);
  ASSERT_TRUE(TmuxSession::waitFor([&] { return tmux.row(24).starts_with("Strike any key"); }))
      << tmux.text();
  tmux.send("Enter");
  ASSERT_TRUE(TmuxSession::waitFor([&] { return showsQuestion(tmux, headingRows() + 1); }));
  tmux.send("5");
  ASSERT_TRUE(TmuxSession::waitFor([&] {
    return tmux.row(edition().promptRow + 1) ==
           testing_support::padded("the X key to end the quiz) ...");
  })) << tmux.text();
  tmux.send("x");
  tmux.expectEndedAsFound("0\n");
  // Back on the shell's own screen: the quiz is gone from view.
  EXPECT_EQ(tmux.text().find("GEOVANTA"), std::string::npos) << tmux.text();
}

TEST(TerminalModesTest, WithoutATerminalTheProgramSaysSoAndFails) {
  // Named first: "'" + a temporary string draws a false -Wrestrict from GCC 12 at -O3.
  const std::string program = programPath("africa");
  const std::string command = "'" + program + "' </dev/null 2>&1; echo \"status=$?\"";
  EXPECT_EQ(e2e::shell(command),
            "africa: standard input and output must be a terminal\nstatus=1\n");
}

TEST(TerminalModesTest, KeypadModeStaysAsFound) {
  TmuxSession tmux(programPath("africa"), 80, 24, "tput smkx");
  EXPECT_EQ(tmux.flagsBefore(), "0 1 1 1\n");
  ASSERT_TRUE(TmuxSession::waitFor([&] { return tmux.row(24).starts_with("Strike any key"); }))
      << tmux.text();
  tmux.send("Up");  // arrives in the keypad's form, and starts the quiz all the same
  ASSERT_TRUE(TmuxSession::waitFor([&] { return tmux.row(3).starts_with("Which of"); }));
  tmux.send("Escape");
  ASSERT_TRUE(tmux.waitForEnd()) << tmux.text();
  EXPECT_EQ(tmux.flags(), tmux.flagsBefore());
  EXPECT_EQ(tmux.modesAfter(), tmux.modesBefore());
}

// Every classic edition, and one present-day one.
std::vector<Program> programsToRun() {
  std::vector<Program> programs;
  programs.reserve(editions::kPrograms.size() + 1);
  for (const editions::Program& program : editions::kPrograms) {
    programs.push_back({program.name, program.classic});
  }
  programs.push_back({"monsoon", editions::findProgram("monsoon")->today, "--today"});
  return programs;
}

INSTANTIATE_TEST_SUITE_P(Programs, TerminalTest, testing::ValuesIn(programsToRun()),
                         [](const testing::TestParamInfo<Program>& param) {
                           return std::string(param.param.name) +
                                  (*param.param.option != '\0' ? "Today" : "");
                         });

}  // namespace
