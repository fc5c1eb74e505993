// The engine's texts, byte for byte, and the widths the screen layouts rest
// on: the question fills its row exactly, and the prompt's second part does
// not fit in what its first part leaves of the row.

#include "engine/screen_texts.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

namespace texts = engine::screen_texts;

TEST(ScreenTextsTest, TheTextsAreTheProgramsOwn) {
  struct Case {
    std::string_view text;
    std::string_view expected;
  };
  for (const Case& c : {
           Case{texts::kStrikeAnyKey, "Strike any key to begin ..."},
           Case{texts::kQuestion, "Which of the following is the capital of"},
           Case{texts::kAnswerRange, " (1-5)?"},
           Case{texts::kOptionDash, "- "},
           Case{texts::kRight, "That is correct."},
           Case{texts::kWrong, "Sorry, that is not correct."},
           Case{texts::kCorrectOutOf, "correct out of"},
           Case{texts::kForAScoreOf, "for a score of"},
           Case{texts::kPercent, "%"},
           Case{texts::kPromptStart, "Strike the SPACE BAR to continue (or "},
           Case{texts::kPromptEnd, "the X key to end the quiz) ..."},
       }) {
    EXPECT_EQ(c.text, c.expected);
  }
}

TEST(ScreenTextsTest, TheLayoutsWidthsHold) {
  EXPECT_EQ(texts::kQuestion.size(), 40u);
  EXPECT_EQ(texts::kPromptStart.size(), 37u);
  EXPECT_EQ(texts::kPromptEnd.size(), 30u);
  EXPECT_GT(texts::kPromptStart.size() + texts::kPromptEnd.size(), 40u);
  EXPECT_EQ(texts::kRuleLength, 40);
  EXPECT_EQ(texts::kStrikeAnyKeyRow, 24);
  EXPECT_EQ(texts::kPanelEnd, 32);
}

}  // namespace
