// The one text of a drill's progress: written and read back, the forms of
// before read and converted, every wrong line refused with its place, and
// two copies merged nation by nation.

#include "engine/progress_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/calendar.h"
#include "editions/editions.h"

namespace {

using engine::NationProgress;
using engine::StoredProgress;

// Days are plain integers counted from 1970-01-01 as day 0, so the tests write dates as offsets
// from this one: kDay + 3 is 2026-01-08 and kDay - 5 is 2025-12-31.
constexpr int kDay = 20458;  // 2026-01-05
// Progress is held by position in this table, and the tests lean on its order: 0 is Albania, 1
// Andorra, 2 Austria, 3 Belgium. A change in the table's order moves these expectations too.
const engine::Edition& europe = editions::europeClassic;
// The table's name has five blanks before the bracket, while the written form has one. That makes
// this entry the probe for how names are spelled on the way out and matched on the way in.
constexpr std::size_t kUssr = 29;  // "Union of Soviet Socialist Republics     (USSR)"

// Gives the lines of never answered nations, from table position `from` to the end, in the form
// version 2 writes. Names go through shownNationName because the reader refuses a run of blanks in
// version 2.
std::string nationLines(std::size_t from) {
  std::string text;
  for (std::size_t k = from; k < europe.nations.size(); ++k) {
    text += "0 - - - " + engine::shownNationName(europe.nations[k].name) + "\n";
  }
  return text;
}

TEST(ProgressCodecTest, WrittenAndReadBackTheSameWithKeptNationsAndTheSetting) {
  StoredProgress progress = engine::freshProgress(33);
  // The values are interval, due day, last day and first day, the same order as on a written line.
  progress.nations[0] = {8, kDay + 3, kDay - 5, kDay - 20};
  // Due day and first day sit on the two ends of the range that can be stored, so both limits must
  // survive the round trip.
  progress.nations[kUssr] = {35, console::kLastStoredDay, kDay, console::kFirstStoredDay};
  // An interval of 0 with days set is an answered nation. It has to be written with its dates,
  // unlike the "0 - - -" of one never answered.
  progress.nations[2] = {0, kDay, kDay, kDay};
  // Neither name is in this edition's table. Such progress is carried along by name, so that
  // reading and writing a file does not drop it.
  progress.kept = {{"Soviet Union", {3, kDay + 1, kDay - 2, kDay - 2}}, {"Kosovo", {}}};
  progress.newPerDay = 7;
  std::string problem;
  const auto text = engine::writeProgress(progress, europe, problem);
  ASSERT_TRUE(text) << problem;
  // The setting stands right after the heading, before the first nation, and the nations follow in
  // table order.
  EXPECT_TRUE(
      text->starts_with("geovanta progress 2\n"
                        "new-per-day 7\n"
                        "8 2026-01-08 2025-12-31 2025-12-16 Albania\n"
                        "0 - - - Andorra\n"
                        "0 2026-01-05 2026-01-05 2026-01-05 Austria\n"))
      << *text;
  EXPECT_NE(text->find("\n35 9999-12-31 2026-01-05 1970-01-01 Union of Soviet Socialist "
                       "Republics (USSR)\n"),
            std::string::npos)
      << *text;
  // Kept names come after the last nation of the table, in the order they are held, and the end
  // line closes the text.
  EXPECT_TRUE(
      text->ends_with("0 - - - Yugoslavia\n"
                      "3 2026-01-06 2026-01-03 2026-01-03 Soviet Union\n"
                      "0 - - - Kosovo\n"
                      "end\n"))
      << *text;

  engine::ProgressProblem read;
  const auto back = engine::readProgress(*text, europe, read);
  ASSERT_TRUE(back) << read.line << ": " << read.message;
  EXPECT_EQ(back->nations, progress.nations);
  EXPECT_EQ(back->kept, progress.kept);
  EXPECT_EQ(back->newPerDay, 7);
  EXPECT_EQ(back->version, 2);
  // Writing what was read must give the identical text, which also catches a difference the field
  // comparisons above would miss.
  EXPECT_EQ(engine::writeProgress(*back, europe, problem), text);
}

TEST(ProgressCodecTest, NothingIsWrittenThatWouldBeRefused) {
  // One value is wrong in each case: a due day one past the last storable day, days before 1970, a
  // first day after the last day, and a negative interval. The writer gives no text for any of
  // them, so it cannot produce a file its own reader would turn down.
  for (const NationProgress& wrong :
       {NationProgress{1, console::kLastStoredDay + 1, kDay, kDay}, NationProgress{1, kDay, -3, -3},
        NationProgress{1, kDay, kDay, kDay + 1}, NationProgress{-1, kDay, kDay, kDay}}) {
    StoredProgress progress = engine::freshProgress(33);
    progress.nations[3] = wrong;
    std::string problem;
    EXPECT_FALSE(engine::writeProgress(progress, europe, problem))
        << wrong.due << " " << wrong.last;
    EXPECT_EQ(problem, "the progress of Belgium holds a day outside 1970-01-01 to 9999-12-31");
  }
}

TEST(ProgressCodecTest, VersionOneIsReadWithItsBoxesAndNamesAsTheTablesSpellThem) {
  // Version 1 lines hold a box, a due day and a name. They stand out of table order here and leave
  // most nations out, so reading must go by name and not by position. The five blanks of the
  // table's spelling are accepted in this version, though version 2 refuses them.
  const std::string text =
      "geovanta progress 1\n"
      "3 2025-11-30 Soviet Union\n"
      "2 2026-01-08 Albania\n"
      "5 2026-02-09 Union of Soviet Socialist Republics     (USSR)\n"
      "1 1970-01-01 Andorra\n"
      "0 - Austria\n"
      "end\n";
  engine::ProgressProblem problem;
  const auto read = engine::readProgress(text, europe, problem);
  ASSERT_TRUE(read) << problem.line << ": " << problem.message;
  EXPECT_EQ(read->version, 1);
  // A box becomes an interval, and the last day is worked out backwards from the due day: box 2 is
  // 3 days, and 2026-01-08 less 3 is kDay. The first day is not in the old form, so it is set to
  // the last day.
  EXPECT_EQ(read->nations[0], (NationProgress{3, kDay + 3, kDay, kDay}));
  EXPECT_EQ(read->nations[kUssr], (NationProgress{35, kDay + 35, kDay, kDay}));
  // Box 1 is 1 day, and 1970-01-01 less 1 would be day -1, so the last day is held at 0.
  EXPECT_EQ(read->nations[1], (NationProgress{1, 0, 0, 0}));  // not before 1970
  EXPECT_TRUE(read->nations[2].isNew());
  ASSERT_EQ(read->kept.size(), 1u);
  EXPECT_EQ(read->kept[0].name, "Soviet Union");
  EXPECT_EQ(read->kept[0].progress.interval, 7);
}

// The same readProgress takes this JSON form as well, and converts boxes as for version 1 lines:
// box 4 due on 2026-01-21 gives 16 days and a last day of kDay.
TEST(ProgressCodecTest, ThePagesValueOfBeforeIsRead) {
  const std::string text =
      R"js({"format":"geovanta progress","version":1,"nations":{)js"
      R"js("Albania":{"box":2,"due":"2026-01-08"},"Andorra":{"box":0,"due":"-"},)js"
      R"js("Union of Soviet Socialist Republics     (USSR)":{"box":4,"due":"2026-01-21"},)js"
      R"js("K\u006fsovo":{"box":1,"due":"2026-01-06"}}})js";
  engine::ProgressProblem problem;
  const auto read = engine::readProgress(text, europe, problem);
  ASSERT_TRUE(read) << problem.message;
  EXPECT_EQ(read->version, 1);
  EXPECT_EQ(read->nations[0], (NationProgress{3, kDay + 3, kDay, kDay}));
  EXPECT_EQ(read->nations[kUssr], (NationProgress{16, kDay + 16, kDay, kDay}));
  EXPECT_TRUE(read->nations[1].isNew());
  ASSERT_EQ(read->kept.size(), 1u);
  EXPECT_EQ(read->kept[0].name, "Kosovo");

  // In order: a version this form does not have, another format, a box above 5, a due day before
  // 1970, a missing due day, text after the value, an escape for a letter outside ASCII, and
  // twenty brackets opened but never closed.
  for (
      const std::string& wrong : std::vector<std::string>{
          R"js({"format":"geovanta progress","version":2,"nations":{}})js",
          R"js({"format":"other","version":1,"nations":{}})js",
          R"js({"format":"geovanta progress","version":1,"nations":{"Albania":{"box":6,"due":"-"}}})js",
          R"js({"format":"geovanta progress","version":1,"nations":{"Albania":{"box":1,"due":"1969-12-31"}}})js",
          R"js({"format":"geovanta progress","version":1,"nations":{"Albania":{"box":1}}})js",
          R"js({"format":"geovanta progress","version":1,"nations":{}} x)js",
          R"js({"format":"geovanta progress","version":1,"nations":{"Alb\u00e9nia":{"box":0,"due":"-"}}})js",
          std::string(R"js({"format":"geovanta progress","version":1,"nations":)js") +
              std::string(20, '[')}) {
    EXPECT_FALSE(engine::readProgress(wrong, europe, problem)) << wrong;
  }
}

TEST(ProgressCodecTest, WhatCannotBeReadIsNamedByItsLine) {
  const std::string head = "geovanta progress 2\n";
  const std::string one = "geovanta progress 1\n";
  struct Case {
    std::string text;
    // Lines count from 1. When the end line is missing, the place named is the line where it
    // should have stood: a heading and one nation give 3.
    int line;
    std::string message;
  };
  // Shared by the three day columns of version 2. The version 1 message is shorter and is spelled
  // out in its own case.
  const std::string notDate = " is not a date from 1970-01-01 to 9999-12-31 as YYYY-MM-DD";
  const std::vector<Case> cases = {
      {"", 1, "the file is empty"},
      {"geovanta progress\n", 1,
       "not a progress file of geovanta (the first line is not \"geovanta progress 2\")"},
      {"geovanta progress 3\nend\n", 1, "format version 3 is newer than this program reads (2)"},
      {"geovanta progress 0\nend\n", 1,
       "not a progress file of geovanta (the first line is not \"geovanta progress 2\")"},
      {head + "0 - - - Albania\n0 - - - Andorra", 3, "cut short: the line has no end"},
      {head + "0 - - - Albania\n", 3, "cut short: the end line is missing"},
      {head, 2, "cut short: the end line is missing"},
      {head + "1 2026-01-06 2026-01-05 2026-01-05 Albania \nend\n", 2,
       "the name \"Albania \" is not as the program shows it (one blank between words, none at "
       "either end)"},
      {head + "1 2026-01-06 2026-01-05 2026-01-05  Albania\nend\n", 2,
       "the name \" Albania\" is not as the program shows it (one blank between words, none at "
       "either end)"},
      {head + "1 2026-01-06 2026-01-05 2026-01-05 Union of Soviet Socialist Republics     "
              "(USSR)\nend\n",
       2,
       "the name \"Union of Soviet Socialist Republics     (USSR)\" is not as the program shows "
       "it (one blank between words, none at either end)"},
      {head + "1 2026-01-06 2026-01-05 Albania\nend\n", 2,
       "expected an interval, a due day, a last day, a first day and a nation's name"},
      {head + "1 2026-01-06 2026-01-05 2026-1-05 Albania\nend\n", 2,
       "the first day \"2026-1-05\"" + notDate},
      {head + "1 10000-01-01 2026-01-05 2026-01-05 Albania\nend\n", 2,
       "the due day \"10000-01-01\"" + notDate},
      {head + "1 2026-01-06 1969-12-31 1969-12-31 Albania\nend\n", 2,
       "the last day \"1969-12-31\"" + notDate},
      {head + "1 2026-02-30 2026-01-05 2026-01-05 Albania\nend\n", 2,
       "the due day \"2026-02-30\"" + notDate},
      {head + "01 2026-01-06 2026-01-05 2026-01-05 Albania\nend\n", 2,
       "the interval \"01\" is not a whole number of days"},
      {head + "-1 2026-01-06 2026-01-05 2026-01-05 Albania\nend\n", 2,
       "the interval \"-1\" is not a whole number of days"},
      {head + "3 - - - Albania\nend\n", 2, "a nation never answered has the interval 0"},
      {head + "1 2026-01-06 2026-01-05 2026-01-09 Albania\nend\n", 2,
       "the first day is after the last day"},
      {head + "1 2026-01-06\nend\n", 2,
       "expected an interval, a due day, a last day, a first day and a nation's name"},
      {head + "\nend\n", 2,
       "expected an interval, a due day, a last day, a first day and a nation's name"},
      {head + "new-per-day 0\nend\n", 2, "the new nations a day are not 1 to 99"},
      {head + "new-per-day 100\nend\n", 2, "the new nations a day are not 1 to 99"},
      {head + "0 - - - Malta\nnew-per-day 5\nend\n", 3,
       "expected an interval, a due day, a last day, a first day and a nation's name"},
      {head + "0 - - - Albania\r\nend\n", 2, "holds a character that is not plain text"},
      {head + "0 - - - Malta\n0 - - - Albania\n0 - - - Malta\nend\n", 4,
       "Malta is named twice (also on line 2)"},
      {head + "0 - - - Kosovo\n0 - - - Kosovo\nend\n", 3, "Kosovo is named twice (also on line 2)"},
      {head + "end\n0 - - - Malta\n", 3, "text after the end line"},
      {one + "6 2026-01-05 Albania\nend\n", 2, "the box \"6\" is not 0 to 5"},
      {one + "0 2026-01-05 Albania\nend\n", 2, "a new nation (box 0) has \"-\" as its due day"},
      {one + "1 - Albania\nend\n", 2, "the due day \"-\" is not a date as YYYY-MM-DD"},
      {one + "0 - Malta\n0 - Malta\nend\n", 3, "Malta is named twice (also on line 2)"},
  };
  for (const Case& c : cases) {
    // A fresh problem for each case, so that a line or message left from the case before cannot
    // make this one pass.
    engine::ProgressProblem problem;
    EXPECT_FALSE(engine::readProgress(c.text, europe, problem)) << c.text;
    EXPECT_EQ(problem.line, c.line) << c.text;
    EXPECT_EQ(problem.message, c.message) << c.text;
  }
  // Every nation line after the setting reads.
  engine::ProgressProblem problem;
  // The counterpart to the refusals: a complete version 2 file with the setting in its proper
  // place is accepted.
  EXPECT_TRUE(
      engine::readProgress(head + "new-per-day 5\n" + nationLines(0) + "end\n", europe, problem))
      << problem.message;
}

// The last day decides, not the due day or the interval. On equal last days the first argument
// keeps its own, and a nation never answered gives way to one that was.
TEST(ProgressCodecTest, TheLaterAnswerWinsNationByNation) {
  StoredProgress mine = engine::freshProgress(33);
  StoredProgress theirs = engine::freshProgress(33);
  mine.nations[0] = {8, kDay + 8, kDay, kDay - 9};  // later here
  // The due day here is later than mine, kDay + 15 against kDay + 8, but the last answer is five
  // days older, so mine must stand.
  theirs.nations[0] = {20, kDay + 15, kDay - 5, kDay - 9};
  mine.nations[1] = {3, kDay + 1, kDay - 2, kDay - 4};  // later there
  // The later answer wins even though it brings the interval down from 3 to 0.
  theirs.nations[1] = {0, kDay, kDay, kDay - 4};
  theirs.nations[2] = {1, kDay + 1, kDay, kDay};    // new here
  mine.nations[3] = {1, kDay + 1, kDay, kDay};      // new there: stays
  mine.nations[4] = {3, kDay + 3, kDay, kDay - 1};  // the same day: stays
  theirs.nations[4] = {8, kDay + 8, kDay, kDay - 4};
  mine.kept = {{"Soviet Union", {1, kDay, kDay - 1, kDay - 1}}};
  // Kept progress is matched by name: Soviet Union was answered a day later here and replaces
  // mine, while Kosovo is unknown to mine and is added although never answered.
  theirs.kept = {{"Soviet Union", {3, kDay + 3, kDay, kDay - 1}}, {"Kosovo", {}}};
  theirs.newPerDay = 4;
  // The merge changes its first argument in place, so the state before it has to be copied for the
  // comparisons.
  const StoredProgress before = mine;

  const engine::MergeOutcome outcome = engine::mergeProgress(mine, theirs, europe);
  EXPECT_EQ(mine.nations[0], before.nations[0]);
  EXPECT_EQ(mine.nations[1], theirs.nations[1]);
  EXPECT_EQ(mine.nations[2], theirs.nations[2]);
  EXPECT_EQ(mine.nations[3], before.nations[3]);
  EXPECT_EQ(mine.nations[4], before.nations[4]);
  EXPECT_EQ(mine.kept, theirs.kept);
  EXPECT_EQ(mine.newPerDay, 4);
  // Names are listed in table order, with the kept ones after them. A nation that was new in mine
  // counts as taken, not as added.
  EXPECT_EQ(outcome.taken, (std::vector<std::string>{"Andorra", "Austria", "Soviet Union"}));
  EXPECT_EQ(outcome.added, (std::vector<std::string>{"Kosovo"}));
  // This is not the count of every nation left as it was: 0, 3 and 4 stay, and so do the many that
  // are new in both copies.
  EXPECT_EQ(outcome.unchanged, 2);

  // Merged back, the other copy takes what this one had later: both hold
  // the same, and nothing is lost either way.
  engine::mergeProgress(theirs, mine, europe);
  EXPECT_EQ(theirs.nations[0], before.nations[0]);
  EXPECT_EQ(theirs.nations[3], before.nations[3]);
  const StoredProgress again = mine;
  // A further merge finds nothing later to take. Nation 4 has the same last day in both copies,
  // and a tie is not taken, so repeated merging comes to rest.
  EXPECT_TRUE(engine::mergeProgress(mine, theirs, europe).taken.empty());
  EXPECT_EQ(mine.nations, again.nations);
}

}  // namespace
