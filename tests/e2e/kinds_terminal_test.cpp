// Each kind of question in a real terminal: the nation of a capital, where
// a nation lies on the map, the capital typed; and the learn mode of each
// kind in a file of its own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "editions/editions.h"
#include "engine/kind_texts.h"
#include "testing/pty_process.h"
#include "testing/tmux_session.h"

namespace {

namespace fs = std::filesystem;
using e2e::TmuxSession;

const engine::Edition& africa = editions::africaClassic;

std::string program() {
  return std::string(PROGRAM_DIR) + "/africa";
}

std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The question's rows under the heading, run together, up to `end`; "" until
// it is on the screen.
std::string question(TmuxSession& pane, const std::string& end) {
  std::string text;
  for (int row = 3; row <= 5; ++row) {
    const std::string line = trimmed(pane.row(row));
    text += (text.empty() ? "" : " ") + line;
    if (const std::size_t at = text.find(end); at != std::string::npos) return text.substr(0, at);
  }
  return "";
}

// The nation asked, by its name as shown.
int nationShown(const std::string& name) {
  for (int n = 1; n <= africa.nationCount(); ++n) {
    if (engine::shownNationName(africa.nations[static_cast<std::size_t>(n - 1)].name) == name) {
      return n;
    }
  }
  return 0;
}

// The digit of the option row whose text is `text`, or 0.
char optionKey(TmuxSession& pane, const std::string& text) {
  for (int row = 5; row <= 12; ++row) {
    const std::string line = trimmed(pane.row(row));
    if (line.size() > 9 && line.substr(0, 5) == "     " && line.substr(6, 3) == " - " &&
        line.substr(9) == text) {
      return line[5];
    }
  }
  return 0;
}

bool showsText(TmuxSession& pane, const std::string& text) {
  return pane.text().find(text) != std::string::npos;
}

TEST(KindsTerminalTest, TheNationOfACapitalIsAnsweredByItsOption) {
  TmuxSession pane(program(), 80, 25, "export LC_ALL=C TERM=xterm", "--reverse");
  ASSERT_TRUE(TmuxSession::waitFor([&] { return pane.row(24).starts_with("Strike any key"); }));
  pane.send("Space");
  const std::string lead = "Of which nation is ";
  ASSERT_TRUE(TmuxSession::waitFor([&] { return !question(pane, " the capital (1-5)?").empty(); }))
      << pane.text();
  const std::string capital = question(pane, " the capital (1-5)?").substr(lead.size());
  int asked = 0;
  for (int n = 1; n <= africa.nationCount() && asked == 0; ++n) {
    if (africa.nations[static_cast<std::size_t>(n - 1)].capital == capital) asked = n;
  }
  ASSERT_NE(asked, 0) << pane.text();
  EXPECT_EQ(optionKey(pane, "None of the above"), '5');
  // Wrong, "None of the above": the same capital again.
  pane.send("5");
  ASSERT_TRUE(TmuxSession::waitFor([&] { return showsText(pane, "Sorry, that is not correct."); }));
  pane.send("Space");
  ASSERT_TRUE(TmuxSession::waitFor([&] { return !showsText(pane, "Sorry"); })) << pane.text();
  EXPECT_EQ(question(pane, " the capital (1-5)?"), lead + capital);
  const char key = optionKey(pane, engine::optionName(africa, editions::africaClassicAtlas, asked));
  ASSERT_NE(key, 0) << pane.text();
  pane.send(std::string(1, key));
  ASSERT_TRUE(TmuxSession::waitFor([&] { return showsText(pane, "That is correct."); }));
  EXPECT_TRUE(pane.row(17).starts_with(" 1 correct out of 2")) << pane.text();
  pane.send("x");
  pane.expectEndedAsFound("0\n");
}

TEST(KindsTerminalTest, WhereANationLiesIsMarkedOnTheMapAndAnsweredByItsPlace) {
  TmuxSession pane(program(), 80, 25, "export LC_ALL=C.UTF-8 TERM=xterm-256color", "--where");
  ASSERT_TRUE(TmuxSession::waitFor([&] { return pane.row(24).starts_with("Strike any key"); }));
  pane.send("Space");
  ASSERT_TRUE(TmuxSession::waitFor([&] { return !question(pane, "? (1-5)").empty(); }))
      << pane.text();
  const int asked = nationShown(question(pane, "? (1-5)").substr(std::string("Where is ").size()));
  ASSERT_NE(asked, 0) << pane.text();
  // The digits on the map beside the screen, each once, and under it what
  // they are.
  int marksLine = 0;
  ASSERT_TRUE(TmuxSession::waitFor([&] {
    for (int row = 1; row <= 25; ++row) {
      if (pane.row(row, 80).substr(41).starts_with("1 to 5: the places to choose from")) {
        marksLine = row;
      }
    }
    return marksLine != 0;
  })) << pane.text();
  std::string map;
  for (int row = 1; row < marksLine; ++row) {
    // The screen's 40 columns are plain ASCII: the map is what follows.
    const std::string shown = pane.utf8Row(row);
    map += (shown.size() > 40 ? shown.substr(40) : std::string()) + "\n";
  }
  for (const char digit : std::string("12345")) {
    EXPECT_EQ(std::count(map.begin(), map.end(), digit), 1) << digit << "\n" << map;
  }
  // Its place's row: the first of its forms that a row shows. Another
  // place's row may show that form where it came first, and the answer is
  // then wrong: the question comes back, with other places, and is tried
  // again.
  const auto forms = engine::placeLineForms(africa, editions::africaClassicAtlas, asked, asked);
  bool right = false;
  for (int attempt = 0; attempt < 10 && !right; ++attempt) {
    char key = 0;
    for (const std::string& form : forms) {
      if (key == 0) key = optionKey(pane, form);
    }
    ASSERT_NE(key, 0) << pane.text();
    pane.send(std::string(1, key));
    ASSERT_TRUE(TmuxSession::waitFor([&] {
      return showsText(pane, "That is correct.") || showsText(pane, "Sorry, that is not correct.");
    })) << pane.text();
    right = showsText(pane, "That is correct.");
    if (right) break;
    pane.send("Space");
    ASSERT_TRUE(TmuxSession::waitFor([&] { return !showsText(pane, "Sorry"); })) << pane.text();
  }
  ASSERT_TRUE(right) << pane.text();
  const std::string name =
      engine::shownNationName(africa.nations[static_cast<std::size_t>(asked - 1)].name);
  ASSERT_TRUE(TmuxSession::waitFor([&] { return pane.row(1, 80).substr(41).starts_with(name); }))
      << pane.text();
  pane.send("x");
  pane.expectEndedAsFound("0\n");
}

// Too narrow for the map: said, status 1, and not a byte to the terminal.
TEST(KindsTerminalTest, WhereANationLiesNeedsTheMapSRoom) {
  testing_support::PtyProcess::Options options;
  options.columns = 79;
  options.environment = {"LC_ALL=C.UTF-8", "TERM=xterm-256color"};
  options.arguments = {"--where"};
  testing_support::PtyProcess quiz(program(), options);
  const std::optional<int> status = quiz.waitForEnd(5000);
  ASSERT_TRUE(status.has_value());
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 1);
  EXPECT_EQ(quiz.output(),
            "africa: --where asks on the map beside the screen, which needs a terminal of 80 "
            "columns or more; this one has 79\r\n");
}

TEST(KindsTerminalTest, TheCapitalTypedInAnyLocaleIsRightAndThreeWrongGiveIt) {
  TmuxSession pane(program(), 80, 25, "export LC_ALL=C TERM=xterm", "--type");
  ASSERT_TRUE(TmuxSession::waitFor([&] { return pane.row(24).starts_with("Strike any key"); }));
  pane.send("Space");
  const std::string lead = "Type the capital of ";
  ASSERT_TRUE(TmuxSession::waitFor([&] { return !question(pane, ", then Enter:").empty(); }))
      << pane.text();
  const int asked = nationShown(question(pane, ", then Enter:").substr(lead.size()));
  ASSERT_NE(asked, 0) << pane.text();
  // The capital in lower case, each e typed as e acute in UTF-8, in the C
  // locale.
  std::string hex;
  for (const char ch : std::string(africa.nations[static_cast<std::size_t>(asked - 1)].capital)) {
    const char lower = ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
    char byte[4];
    std::snprintf(byte, sizeof byte, "%02x ", static_cast<unsigned char>(lower));
    hex += lower == 'e' ? "c3 a9 " : byte;
  }
  pane.sendBytes(hex + "0d");
  ASSERT_TRUE(TmuxSession::waitFor([&] { return showsText(pane, "That is correct."); }))
      << pane.text();
  pane.send("Space");
  for (int wrong = 1; wrong <= 3; ++wrong) {
    ASSERT_TRUE(TmuxSession::waitFor([&] { return pane.text().find("> _") != std::string::npos; }))
        << pane.text();
    pane.send("-l zzz");
    pane.send("Enter");
    ASSERT_TRUE(TmuxSession::waitFor([&] { return showsText(pane, "Sorry"); })) << pane.text();
    EXPECT_EQ(showsText(pane, "Sorry -- the capital is "), wrong == 3) << pane.text();
    pane.send("Space");
  }
  pane.send("Escape");
  pane.expectEndedAsFound("0\n");
}

// Each kind learns in a file of its own, and --progress shows that kind's.
class KindsLearnTerminalTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("geovanta-kinds-e2e-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(dir_, error);
  }
  std::string setup() const {
    return "export LC_ALL=C TERM=xterm XDG_STATE_HOME='" + dir_.string() + "'";
  }
  fs::path dir_;
};

TEST_F(KindsLearnTerminalTest, EachKindKeepsItsProgressApart) {
  {
    TmuxSession pane(program(), 80, 25, setup(), "--learn --today --type");
    ASSERT_TRUE(TmuxSession::waitFor([&] { return pane.row(24).starts_with("Strike any key"); }));
    pane.send("Space");
    ASSERT_TRUE(TmuxSession::waitFor([&] { return pane.text().find("> _") != std::string::npos; }));
    pane.send("-l zzz");
    pane.send("Enter");
    ASSERT_TRUE(TmuxSession::waitFor([&] { return showsText(pane, "Sorry"); })) << pane.text();
    pane.send("x");
    pane.expectEndedAsFound("0\n");
  }
  const fs::path folder = dir_ / "geovanta";
  EXPECT_TRUE(fs::exists(folder / "africa-today-type.progress"));
  for (const char* other : {"africa.progress", "africa-today.progress", "africa-type.progress",
                            "africa-today-reverse.progress", "africa-today-where.progress"}) {
    EXPECT_FALSE(fs::exists(folder / other)) << other;
  }
  const std::string typed = e2e::readFile(folder / "africa-today-type.progress");
  // The nation missed is learning in that kind, and new in the drill's own.
  for (const auto& [arguments, learning] :
       {std::pair{"--today --type --progress", true}, std::pair{"--today --progress", false}}) {
    TmuxSession pane(program(), 100, 80, setup(), arguments);
    ASSERT_TRUE(pane.waitForEnd()) << pane.text();
    EXPECT_EQ(pane.exitStatus(), "0\n");
    std::string shown;
    for (int r = 1; r <= 80; ++r) shown += pane.row(r, 100) + "\n";
    EXPECT_EQ(shown.find("learning") != std::string::npos, learning) << arguments << "\n" << shown;
  }
  EXPECT_EQ(e2e::readFile(folder / "africa-today-type.progress"), typed);
  // --forget puts that kind's aside, and no other's.
  std::ofstream(folder / "africa-today.progress") << "geovanta progress 2\nend\n";
  {
    TmuxSession pane(program(), 100, 25, setup(), "--today --type --forget");
    ASSERT_TRUE(pane.waitForEnd()) << pane.text();
    EXPECT_EQ(pane.exitStatus(), "0\n");
  }
  EXPECT_FALSE(fs::exists(folder / "africa-today-type.progress"));
  EXPECT_TRUE(fs::exists(folder / "africa-today.progress"));
  int putAside = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    putAside += entry.path().filename().string().starts_with("africa-today-type.progress.") &&
                        entry.path().extension() == ".old"
                    ? 1
                    : 0;
  }
  EXPECT_EQ(putAside, 1);
}

}  // namespace
