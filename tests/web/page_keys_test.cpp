/*
 * Checks the tables of keys for the page and the numbers that keys travel as. The on-screen keys
 * and the key labels for the texts are compared entry by entry with lists written out here, so
 * their order counts too. Their JSON forms are checked by a beginning, an end or a part, and the
 * key numbers mainly by going there and back.
 */
#include "web/page_keys.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "console/keyboard.h"
#include "console/scan_codes.h"
#include "web/page_data.h"
#include "web/page_protocol.h"

namespace {

using Phase = web::ScreenMeaning::Phase;
using Acts = std::vector<std::pair<Phase, std::string>>;

// The keys under the grid: the digits at a question, the space bar that
// begins and goes on, one X for both of its cases, Esc at a question.
TEST(PageKeysTest, TheOnScreenKeysAreThoseTheScreensTake) {
  struct Shown {
    std::string name;
    std::string label;
    int code;
    // Pairs a phase of the screen with what the key is called or does there, such as "Begin" for
    // the space bar at the introduction.
    Acts acts;
  };
  std::vector<Shown> expected;
  for (const char digit : std::string("12345")) {
    // The digit also goes in as an int, so "1" must have the code 49.
    expected.push_back({std::string(1, digit), std::string(1, digit), digit,
                        Acts{{Phase::kQuestion, std::string(1, digit)}}});
  }
  expected.push_back(
      {"space", "Space", ' ', Acts{{Phase::kIntroduction, "Begin"}, {Phase::kPanel, "Space"}}});
  expected.push_back({"x", "X", 'x', Acts{{Phase::kPanel, "X"}}});
  expected.push_back({"escape", "Esc", 27, Acts{{Phase::kQuestion, "Esc"}}});

  const std::vector<web::OnScreenKey> keys = web::onScreenKeys();
  // Stops here on a different count, since the loop below indexes both lists.
  ASSERT_EQ(keys.size(), expected.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(keys[i].name, expected[i].name);
    EXPECT_EQ(keys[i].label, expected[i].label) << keys[i].name;
    EXPECT_EQ(keys[i].code, expected[i].code) << keys[i].name;
    EXPECT_EQ(keys[i].acts, expected[i].acts) << keys[i].name;
  }
}

TEST(PageKeysTest, AsTheSiteBuildIsHandedThem) {
  const std::string json = web::onScreenKeysJson();
  EXPECT_TRUE(json.starts_with(R"([{"key":"1","label":"1","code":49,"acts":{"question":"1"}},)"))
      << json;
  EXPECT_NE(json.find(R"({"key":"space","label":"Space","code":32,)"
                      R"("acts":{"introduction":"Begin","panel":"Space"}})"),
            std::string::npos)
      << json;
}

// The texts that name keys take them row by row: any key at the
// introduction, the digits, Esc, the space bar, and X once for its cases.
TEST(PageKeysTest, TheTextsNameEachRowsKeysOnce) {
  using Labels = std::vector<std::string>;
  struct Row {
    Phase screen;
    std::string does;
    Labels labels;
  };
  const Row expected[] = {
      {Phase::kIntroduction, "begin", {}}, {Phase::kQuestion, "answer", {"1", "2", "3", "4", "5"}},
      {Phase::kQuestion, "end", {"Esc"}},  {Phase::kPanel, "goOn", {"Space"}},
      {Phase::kPanel, "end", {"X"}},
  };
  const std::vector<web::KeyRowLabels> rows = web::keyRowLabels();
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].screen, expected[i].screen) << i;
    EXPECT_EQ(rows[i].does, expected[i].does) << i;
    EXPECT_EQ(rows[i].labels, expected[i].labels) << i;
  }
  // Only the first and the last row are looked at; an empty label list must still be written as
  // [].
  const std::string json = web::keyRowsJson();
  EXPECT_TRUE(json.starts_with(R"([{"screen":"introduction","does":"begin","keys":[]},)")) << json;
  EXPECT_TRUE(json.ends_with(R"({"screen":"panel","does":"end","keys":["X"]}])")) << json;
}

TEST(PageKeysTest, KeysGoToThePageAsCodesAndBack) {
  namespace scan = console::scan;
  // Covers plain characters, the escape byte, a byte above 0x7f and extended keys; each must come
  // back unchanged from its number.
  for (const std::string& key :
       {std::string("1"), std::string(" "), std::string("\x1b"), std::string("\xe9"),
        console::extendedKey(scan::kF1), console::extendedKey(scan::kF12)}) {
    EXPECT_EQ(web::keyOfPageCode(web::pageKeyCode(key)), key) << testing::PrintToString(key);
  }
  EXPECT_EQ(web::pageKeyCode(console::extendedKey(scan::kUp)),
            web::protocol::kExtendedKey + scan::kUp);
  // A byte above 0x7f must give 233; read as a signed char it would give -23.
  EXPECT_EQ(web::pageKeyCode("\xe9"), 0xe9);
}

}  // namespace
