// The map beside the screen in a real terminal: in braille where the
// locale is UTF-8, in blocks on the Linux console, in letters in the C
// locale, and nowhere without --map or without room for it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "editions/catalogue.h"
#include "testing/pty_process.h"
#include "testing/tmux_session.h"

namespace {

namespace fs = std::filesystem;
using e2e::TmuxSession;

// A script the pane runs: the program in an environment of its own.
class Launcher {
 public:
  Launcher(const std::string& environment, const std::string& arguments) {
    static int made = 0;
    script_ = fs::temp_directory_path() /
              ("geovanta-map-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    std::ofstream(script_) << "#!/bin/sh\nexec env " << environment << " '" << PROGRAM_DIR
                           << "/europe' " << arguments << "\n";
    fs::permissions(script_, fs::perms::owner_all);
  }
  ~Launcher() {
    std::error_code error;
    fs::remove(script_, error);
  }
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;
  std::string command() const { return script_.string(); }

 private:
  fs::path script_;
};

// The nation asked, read off the question's row, and the digit of its
// capital among the options.
struct Asked {
  std::string nation;
  char rightKey = 0;
};

// The name runs on from row 4 to the answer range, over two rows when it
// is long; the options follow, "     N - text".
Asked readQuestion(TmuxSession& pane, const engine::Edition& edition) {
  std::string nationLine;
  int row = 4;
  for (; row <= 6 && nationLine.find(" (1-5)?") == std::string::npos; ++row) {
    nationLine += pane.row(row);
  }
  nationLine.erase(nationLine.find(" (1-5)?"));
  nationLine.erase(nationLine.find_last_not_of(' ') + 1);
  Asked asked{nationLine, 0};
  for (const engine::NationRow& nation : edition.nations) {
    if (nation.name != asked.nation) continue;
    for (int i = 0; i < 5; ++i) {
      std::string option = pane.row(row + 1 + i).substr(9);
      option.erase(option.find_last_not_of(' ') + 1);
      if (option == nation.capital) asked.rightKey = static_cast<char>('1' + i);
    }
  }
  return asked;
}

bool showsOptions(TmuxSession& pane) {
  for (int row = 6; row <= 12; ++row) {
    if (pane.row(row).starts_with("     5 - None of the above")) return true;
  }
  return false;
}

// Begins the quiz and, at the first question, gives the right answer;
// the nation asked, or no right key when the screens were not as expected.
Asked answerTheFirstRight(TmuxSession& pane, const engine::Edition& edition) {
  if (!TmuxSession::waitFor([&] { return pane.row(24).starts_with("Strike any key"); })) {
    ADD_FAILURE() << "no introduction\n" << pane.text();
    return {};
  }
  pane.send("Space");
  if (!TmuxSession::waitFor([&] { return showsOptions(pane); })) {
    ADD_FAILURE() << "no question\n" << pane.text();
    return {};
  }
  Asked asked = readQuestion(pane, edition);
  if (asked.rightKey == 0) {
    ADD_FAILURE() << "no right answer among the options\n" << pane.text();
  } else {
    pane.send(std::string(1, asked.rightKey));
  }
  return asked;
}

bool hasAny(const std::string& text, const std::string& bytesFrom, const std::string& bytesTo) {
  for (std::size_t i = 0; i + bytesFrom.size() <= text.size(); ++i) {
    const std::string piece = text.substr(i, bytesFrom.size());
    if (piece >= bytesFrom && piece <= bytesTo) return true;
  }
  return false;
}

// A row as the characters it shows, one a column.
std::u32string columnsOf(const std::string& utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    unsigned ch = length == 1 ? lead : lead & (0x3fU >> (length - 1));
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
      ch = (ch << 6U) | (static_cast<unsigned char>(utf8[i + k]) & 0x3fU);
    }
    out += static_cast<char32_t>(ch);
    i += length;
  }
  return out;
}

// The row whose panel begins with "capital ", or 0.
int capitalRow(TmuxSession& pane, int rows, int columns) {
  for (int row = 2; row <= rows; ++row) {
    if (pane.row(row, static_cast<std::size_t>(columns)).substr(41).starts_with("capital ")) {
      return row;
    }
  }
  return 0;
}

struct Style {
  const char* name;
  friend void PrintTo(const Style& style, std::ostream* out) { *out << style.name; }
  const char* environment;
  // The first and last of the UTF-8 sequences of the style's characters.
  const char* first;
  const char* last;
};

std::string styleName(const testing::TestParamInfo<Style>& param) {
  return param.param.name;
}

class MapTerminalTest : public testing::TestWithParam<Style> {};

// A right answer fills the map in with the nation and names its capital;
// the next question takes the highlight away again.
TEST_P(MapTerminalTest, ShowsTheNationAnsweredBesideTheScreen) {
  const engine::Edition& edition = *editions::findProgram("europe")->classic;
  const Launcher launcher(GetParam().environment, "--map");
  TmuxSession pane(launcher.command(), 80, 25);
  ASSERT_TRUE(pane.waitFor([&] {
    return pane.row(24) == "Strike any key to begin ...             ";
  })) << pane.text();
  pane.send("Space");
  ASSERT_TRUE(pane.waitFor([&] { return showsOptions(pane); })) << pane.text();
  const Asked asked = readQuestion(pane, edition);
  ASSERT_NE(asked.rightKey, 0) << pane.text();
  // The region alone: no name beside the question yet.
  EXPECT_EQ(pane.row(1, 80).substr(40), std::string(40, ' '));
  pane.send(std::string(1, asked.rightKey));
  ASSERT_TRUE(pane.waitFor([&] {
    return pane.row(1, 80).substr(41).starts_with(asked.nation.substr(0, 20));
  })) << pane.text();
  std::string map;
  for (int row = 2; row <= 22; ++row) map += pane.utf8Row(row) + "\n";
  EXPECT_TRUE(hasAny(map, GetParam().first, GetParam().last)) << map;
  EXPECT_NE(map.find('*'), std::string::npos) << map;  // the capital
  EXPECT_GT(capitalRow(pane, 25, 80), 20) << pane.text();
  // The screen itself is as without the map.
  EXPECT_TRUE(pane.row(17).starts_with(" 1 correct out of 1")) << pane.text();
  pane.send("Space");
  ASSERT_TRUE(pane.waitFor([&] { return pane.row(1, 80).substr(40) == std::string(40, ' '); }))
      << pane.text();
  pane.send("Escape");
  pane.expectEndedAsFound("0\n");
}

// The panel takes every column and row the window has beside the screen,
// in each style, and draws itself again at the window's new size.
TEST_P(MapTerminalTest, FillsTheWindowAndFollowsItsSize) {
  const engine::Edition& edition = *editions::findProgram("europe")->classic;
  const Launcher launcher(GetParam().environment, "--map");
  TmuxSession pane(launcher.command(), 160, 50);
  const Asked asked = answerTheFirstRight(pane, edition);
  ASSERT_NE(asked.rightKey, 0);
  ASSERT_TRUE(pane.waitFor([&] { return capitalRow(pane, 50, 160) != 0; })) << pane.text();
  // The capital and the neighbours under a map of some 45 rows.
  EXPECT_GE(capitalRow(pane, 50, 160), 45);
  const auto mapReaches = [&](int lastRow, std::size_t lastColumn) {
    int cells = 0;
    for (int row = 2; row < lastRow; ++row) {
      const std::u32string shown = columnsOf(pane.utf8Row(row));
      for (std::size_t column = lastColumn - 20; column < std::min(shown.size(), lastColumn);
           ++column) {
        cells += shown[column] != U' ' ? 1 : 0;
      }
    }
    return cells;
  };
  EXPECT_GT(mapReaches(40, 160), 0) << "nothing drawn in the last 20 columns";
  pane.resize(100, 30);
  ASSERT_TRUE(pane.waitFor([&] {
    const int row = capitalRow(pane, 30, 100);
    return row > 20 && row <= 30;
  })) << pane.text();
  EXPECT_TRUE(pane.row(1, 100).substr(41).starts_with(asked.nation.substr(0, 20))) << pane.text();
  EXPECT_GT(mapReaches(20, 100), 0) << "nothing drawn in the last 20 columns";
  pane.send("x");
  pane.expectEndedAsFound("0\n");
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, MapTerminalTest,
    testing::Values(
        // Braille, U+2801 to U+28FF.
        Style{"Utf8", "LC_ALL=C.UTF-8 TERM=xterm-256color", "\xe2\xa0\x81", "\xe2\xa3\xbf"},
        // Shades and blocks, U+2580 to U+2593.
        Style{"LinuxConsole", "LC_ALL=C.UTF-8 TERM=linux", "\xe2\x96\x80", "\xe2\x96\x93"},
        // Letters: the nation in #.
        Style{"CLocale", "LC_ALL=C TERM=xterm", "#", "#"}),
    styleName);

// Without --map, or with fewer than 80 columns, nothing is drawn beside the
// screen.
TEST(MapRoomTest, NothingBesideTheScreenWithoutTheOptionOrTheRoom) {
  for (const auto& [arguments, columns] : {std::pair{"", 80}, std::pair{"--map", 79}}) {
    const Launcher launcher("LC_ALL=C.UTF-8 TERM=xterm-256color", arguments);
    TmuxSession pane(launcher.command(), columns, 25);
    ASSERT_TRUE(pane.waitFor([&] { return pane.row(24).starts_with("Strike any key"); }));
    pane.send("Space");
    ASSERT_TRUE(pane.waitFor([&] { return showsOptions(pane); })) << pane.text();
    pane.send("1");
    ASSERT_TRUE(pane.waitFor([&] { return pane.row(20).starts_with("Strike the SPACE BAR"); }))
        << pane.text();
    for (int row = 1; row <= 25; ++row) {
      EXPECT_EQ(pane.row(row, 80).substr(40), std::string(40, ' ')) << arguments << " " << columns;
    }
    pane.send("x");
    pane.expectEndedAsFound("0\n");
  }
}

// A terminal widened to 80 columns brings the map in at once, and narrowed
// again takes it away.
TEST(MapRoomTest, ComesAndGoesWithTheRoom) {
  const engine::Edition& edition = *editions::findProgram("europe")->classic;
  const Launcher launcher("LC_ALL=C TERM=xterm", "--map");
  TmuxSession pane(launcher.command(), 79, 25);
  const Asked asked = answerTheFirstRight(pane, edition);
  ASSERT_NE(asked.rightKey, 0);
  ASSERT_TRUE(pane.waitFor([&] { return pane.row(17).starts_with(" 1 correct out of 1"); }));
  EXPECT_EQ(pane.row(1, 80).substr(40), std::string(40, ' '));
  pane.resize(80, 25);
  const auto mapShown = [&] {
    return pane.row(1, 80).substr(41).starts_with(asked.nation.substr(0, 20));
  };
  ASSERT_TRUE(pane.waitFor(mapShown)) << pane.text();
  pane.resize(79, 25);
  ASSERT_TRUE(pane.waitFor([&] { return pane.row(1, 80).substr(40) == std::string(40, ' '); }))
      << pane.text();
  pane.resize(80, 25);
  ASSERT_TRUE(pane.waitFor(mapShown)) << pane.text();
  pane.send("x");
  pane.expectEndedAsFound("0\n");
}

// Without --map the program keeps the C locale's characters whatever the
// environment's: ncurses sends the same bytes in a UTF-8 locale as in the C
// locale (in a multibyte one it would give up the terminal's repeat
// capability).
TEST(MapRoomTest, WithoutTheMapTheLocaleChangesNoByte) {
  std::string sent[2];
  const char* locales[2] = {"LC_ALL=C", "LC_ALL=C.UTF-8"};
  for (int i = 0; i < 2; ++i) {
    testing_support::PtyProcess::Options options;
    options.environment = {locales[i], "TERM=xterm-256color"};
    testing_support::PtyProcess quiz(std::string(PROGRAM_DIR) + "/europe", options);
    ASSERT_TRUE(quiz.readUntil("Strike any key to begin ...", 5000)) << locales[i];
    quiz.readUntilQuiet(60);
    sent[i] = quiz.output();
  }
  EXPECT_EQ(sent[0], sent[1]);
  // The heading's row of asterisks, by the repeat capability.
  EXPECT_NE(sent[1].find("*\x1b[39b"), std::string::npos);
}

}  // namespace
