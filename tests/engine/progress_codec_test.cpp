// The one text of a drill's progress: written and read back, the forms of
// before read and converted, every wrong line refused with its place, and
// two copies merged nation by nation.

#include "engine/progress_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/calendar.h"
#include "editions/editions.h"
#include "testing/catalogue_editions.h"

namespace {

using engine::NationProgress;
using engine::StoredProgress;

// Days are counted from 1970-01-01 as day 0, so kDay - 5 is 2025-12-31 and kDay + 35 is
// 2026-02-09. The tests write their dates as offsets from this day, and the date strings in the
// expected texts must move with it if it changes.
constexpr int kDay = 20458;  // 2026-01-05
const engine::Edition& europe = editions::europeClassic;
// Index into europe.nations, and so into StoredProgress::nations, which runs parallel to it. This
// row is chosen because its table name holds a run of five blanks, which lets the tests tell the
// table's spelling from the shown one.
constexpr std::size_t kUssr = 29;  // "Union of Soviet Socialist Republics     (USSR)"

// Builds a version 2 line for a nation never answered, "0 - - - name", for each row of the table
// from index `from` to the end. The names go through shownNationName, since the reader refuses a
// version 2 name that still has the table's runs of blanks.
std::string nationLines(std::size_t from) {
  std::string text;
  for (std::size_t k = from; k < europe.nations.size(); ++k) {
    text += "0 - - - " + engine::shownNationName(europe.nations[k].name) + "\n";
  }
  return text;
}

TEST(ProgressCodecTest, WrittenAndReadBackTheSameWithKeptNationsAndTheSetting) {
  // Gives 33 nations, none answered yet. The count has to match the rows of `europe`, because the
  // writer pairs nations[k] with row k of the table to find the name.
  StoredProgress progress = engine::freshProgress(33);
  // The fields are interval, due day, last day and first day. The due day here is exactly last
  // plus interval: kDay - 5 + 8 = kDay + 3, written as 2026-01-08.
  progress.nations[0] = {8, kDay + 3, kDay - 5, kDay - 20};
  // The last day plus 3652 would lie past 9999-12-31, so the due day stops at the last day that
  // can be stored. That is accepted because a due day may be earlier than last plus interval, but
  // not later.
  progress.nations[kUssr] = {3652, console::kLastStoredDay, console::kLastStoredDay - 10,
                             console::kFirstStoredDay};
  // An interval of 0 does not by itself mean a new nation: this one has been answered and has its
  // three days, which must be written as dates and not as "-".
  progress.nations[2] = {0, kDay, kDay, kDay};
  // Names that are not in the edition's table are carried along in `kept`, so a copy from another
  // edition loses nothing. Kosovo with an empty progress checks that a nation never answered is
  // carried too.
  progress.kept = {{"Soviet Union", {3, kDay + 1, kDay - 2, kDay - 2}}, {"Kosovo", {}}};
  progress.newPerDay = 7;
  std::string problem;
  const auto text = engine::writeProgress(progress, europe, problem);
  ASSERT_TRUE(text) << problem;
  EXPECT_TRUE(
      text->starts_with("geovanta progress 2\n"
                        "new-per-day 7\n"
                        "8 2026-01-08 2025-12-31 2025-12-16 Albania\n"
                        "0 - - - Andorra\n"
                        "0 2026-01-05 2026-01-05 2026-01-05 Austria\n"))
      << *text;
  // The shown name has one blank before "(USSR)" where the table has five. The reader must still
  // match it to row 29 and not put it among the kept names, which the comparison of `nations` and
  // `kept` below would reveal.
  EXPECT_NE(text->find("\n3652 9999-12-31 9999-12-21 1970-01-01 Union of Soviet Socialist "
                       "Republics (USSR)\n"),
            std::string::npos)
      << *text;
  // The kept names follow the last row of the table, in the order they have in `kept`, and "end"
  // closes the text.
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
  // Writing what was read must give the same text byte for byte, so that loading and saving a file
  // without a change leaves it as it was.
  EXPECT_EQ(engine::writeProgress(*back, europe, problem), text);
}

// The writer applies the reader's rules before it gives out any text, so a file the program could
// not read back is never produced. On a refusal it returns nothing and puts the reason in
// `problem`.
TEST(ProgressCodecTest, NothingIsWrittenThatWouldBeRefused) {
  struct Case {
    NationProgress wrong;
    std::string problem;
  };
  const std::string outside =
      "the progress of Belgium holds a day outside 1970-01-01 to 9999-12-31";
  // Some cases break two rules, and the expected message fixes which is checked first. A due day
  // of kLastStoredDay + 1 is also far later than kDay + 1, yet the range is reported; with the
  // interval -1 the due day is also too late, yet the interval is reported.
  for (const Case& c : {
           Case{{1, console::kLastStoredDay + 1, kDay, kDay}, outside},
           Case{{1, kDay, -3, -3}, outside},
           Case{{1, kDay, kDay, kDay + 1},
                "the progress of Belgium was first met after its last answer"},
           Case{{-1, kDay, kDay, kDay}, "the interval of Belgium, -1 days, is not 0 to 3652"},
           Case{{9999999, kDay, kDay, kDay},
                "the interval of Belgium, 9999999 days, is not 0 to 3652"},
           Case{{1, kDay + 2, kDay, kDay},
                "the due day of Belgium is later than its last day and interval give"},
       }) {
    StoredProgress progress = engine::freshProgress(33);
    // Index 3 is Belgium, the nation the expected messages name. The other nations stay new, so
    // the refusal can come from this entry alone.
    progress.nations[3] = c.wrong;
    std::string problem;
    EXPECT_FALSE(engine::writeProgress(progress, europe, problem)) << c.problem;
    EXPECT_EQ(problem, c.problem);
  }
}

// Version 1 stored a box and a due day. Reading turns the box into an interval (1, 3, 7, 16 and 35
// days for boxes 1 to 5) and takes the last day as due minus interval, with the first day set
// equal to it. Albania in box 2, due 2026-01-08, becomes interval 3 and last day kDay.
TEST(ProgressCodecTest, VersionOneIsReadWithItsBoxesAndNamesAsTheTablesSpellThem) {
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
  EXPECT_EQ(read->nations[0], (NationProgress{3, kDay + 3, kDay, kDay}));
  EXPECT_EQ(read->nations[kUssr], (NationProgress{35, kDay + 35, kDay, kDay}));
  // Box 1 due on day 0 would put the last answer on day -1, which cannot be stored, so the last
  // and first days are held at 0.
  EXPECT_EQ(read->nations[1], (NationProgress{1, 0, 0, 0}));  // not before 1970
  EXPECT_TRUE(read->nations[2].isNew());
  // "Soviet Union" is not a name of this edition, so it is kept instead of being matched to the
  // longer USSR entry. Its box 3 gives the interval 7.
  ASSERT_EQ(read->kept.size(), 1u);
  EXPECT_EQ(read->kept[0].name, "Soviet Union");
  EXPECT_EQ(read->kept[0].progress.interval, 7);
}

// The same version 1 data can also come as one JSON object whose members are the nations. The
// reader recognises this form by itself, through the same call, and converts boxes as for the
// text: box 4 due 2026-01-21 becomes interval 16 with last day kDay.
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

  // Each of these differs from a readable value in one place: the version, the format, a box above
  // 5, a day before 1970, a missing due day, text after the closing brace, or a name beyond plain
  // ASCII. The last opens 20 brackets where the object of nations belongs and never closes them.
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
    int line;
    std::string message;
  };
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
      // A line without a name, though its days end in a blank: kept, it
      // would be written back as no reader takes it.
      {head + "1 2026-01-06 2026-01-05 2026-01-05 \nend\n", 2,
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
      {head + "1 9999-12-31 2026-01-05 2026-01-05 Albania\nend\n", 2,
       "the due day is later than the last day and the interval give"},
      {head + "0 2026-01-06 2026-01-05 2026-01-05 Albania\nend\n", 2,
       "the due day is later than the last day and the interval give"},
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
  };
  for (const Case& c : cases) {
    // A new problem for each case, so that a line or message left by the case before cannot
    // satisfy the checks.
    engine::ProgressProblem problem;
    EXPECT_FALSE(engine::readProgress(c.text, europe, problem)) << c.text;
    EXPECT_EQ(problem.line, c.line) << c.text;
    EXPECT_EQ(problem.message, c.message) << c.text;
  }
  // Every nation line after the setting reads.
  engine::ProgressProblem problem;
  EXPECT_TRUE(
      engine::readProgress(head + "new-per-day 5\n" + nationLines(0) + "end\n", europe, problem))
      << problem.message;
}

// What decides is the day of the last answer, not the interval or the due day, and the winner's
// entry is taken whole. In nation 0 the other copy has the longer interval (20 against 8) and the
// later due day, but it was last answered at kDay - 5, so this copy's entry stays.
TEST(ProgressCodecTest, TheLaterAnswerWinsNationByNation) {
  StoredProgress mine = engine::freshProgress(33);
  StoredProgress theirs = engine::freshProgress(33);
  mine.nations[0] = {8, kDay + 8, kDay, kDay - 9};  // later here
  theirs.nations[0] = {20, kDay + 15, kDay - 5, kDay - 9};
  mine.nations[1] = {3, kDay + 1, kDay - 2, kDay - 4};  // later there
  // The later answer wins even when it set the nation back: interval 0 from kDay replaces interval
  // 3 from kDay - 2.
  theirs.nations[1] = {0, kDay, kDay, kDay - 4};
  theirs.nations[2] = {1, kDay + 1, kDay, kDay};    // new here
  mine.nations[3] = {1, kDay + 1, kDay, kDay};      // new there: stays
  mine.nations[4] = {3, kDay + 3, kDay, kDay - 1};  // the same day: stays
  // On equal last days the entry here stays as a whole. The other copy's earlier first day, kDay -
  // 4 against kDay - 1, is not mixed in.
  theirs.nations[4] = {8, kDay + 8, kDay, kDay - 4};
  mine.kept = {{"Soviet Union", {1, kDay, kDay - 1, kDay - 1}}};
  theirs.kept = {{"Soviet Union", {3, kDay + 3, kDay, kDay - 1}}, {"Kosovo", {}}};
  theirs.newPerDay = 4;
  // The merge changes `mine` in place, so the entries expected to survive are compared with this
  // copy.
  const StoredProgress before = mine;

  const engine::MergeOutcome outcome = engine::mergeProgress(mine, theirs, europe);
  EXPECT_EQ(mine.nations[0], before.nations[0]);
  EXPECT_EQ(mine.nations[1], theirs.nations[1]);
  EXPECT_EQ(mine.nations[2], theirs.nations[2]);
  EXPECT_EQ(mine.nations[3], before.nations[3]);
  EXPECT_EQ(mine.nations[4], before.nations[4]);
  EXPECT_EQ(mine.kept, theirs.kept);
  // `mine` had no setting of its own, so it takes the other copy's 4.
  EXPECT_EQ(mine.newPerDay, 4);
  // A progress that has new nations a day of its own keeps them.
  StoredProgress own = engine::freshProgress(europe.nationCount());
  own.newPerDay = 7;
  engine::mergeProgress(own, theirs, europe);
  EXPECT_EQ(own.newPerDay, 7);
  EXPECT_EQ(outcome.taken, (std::vector<std::string>{"Andorra", "Austria", "Soviet Union"}));
  EXPECT_EQ(outcome.added, (std::vector<std::string>{"Kosovo"}));
  // These are nations 0 and 4, which the other copy had answered but no later than this one.
  // Nation 3 and the rest, new in the other copy, are not counted.
  EXPECT_EQ(outcome.unchanged, 2);

  // Merged back, the other copy takes what this one had later: both hold
  // the same, and nothing is lost either way.
  engine::mergeProgress(theirs, mine, europe);
  EXPECT_EQ(theirs.nations[0], before.nations[0]);
  EXPECT_EQ(theirs.nations[3], before.nations[3]);
  const StoredProgress again = mine;
  // Merging a second time takes nothing, because an entry has to be strictly later to replace one.
  // A repeated merge is therefore harmless and reports no change.
  EXPECT_TRUE(engine::mergeProgress(mine, theirs, europe).taken.empty());
  EXPECT_EQ(mine.nations, again.nations);
}

namespace limits = engine::progress_limits;

// A kept name of exactly `bytes` bytes, its own for each `k`.
std::string keptName(int k, std::size_t bytes = limits::kMostNameBytes) {
  // The number stands at the front, so names stay distinct after resize pads them with 'x'.
  // `bytes` must leave room for this prefix: if it were shorter, resize would cut the number off
  // and names could coincide.
  std::string name = "Kept " + std::to_string(k) + " ";
  name.resize(bytes, 'x');
  return name;
}

// A progress at every limit at once: the most nations, each kept name as
// long as a name may be, the longest interval, the first and the last
// days, the most new nations a day.
StoredProgress largestProgress() {
  StoredProgress progress = engine::freshProgress(33);
  progress.newPerDay = engine::learn_rules::kMostNewPerDay;
  const NationProgress longest{engine::learn_rules::kLongestInterval, console::kLastStoredDay,
                               console::kLastStoredDay - 1, console::kFirstStoredDay};
  progress.nations.assign(33, longest);
  // Kept names fill up the total from 33 to the limit, so kept[i] has the number 33 + i. The limit
  // test relies on this when it expects keptName(37) for kept[4].
  for (int k = 33; k < limits::kMostNations; ++k) progress.kept.push_back({keptName(k), longest});
  return progress;
}

// A failed write is recorded here and an empty text returned, so the calling test goes on without
// using an empty optional; its later checks then fail as well.
std::string written(const StoredProgress& progress) {
  std::string problem;
  const auto text = engine::writeProgress(progress, europe, problem);
  EXPECT_TRUE(text) << problem;
  return text.value_or("");
}

// `text` with its line `line` (1-based) replaced by `by`, or, past its
// last nation, `by` added before "end".
std::string withLine(const std::string& text, std::size_t line, const std::string& by) {
  std::size_t at = 0;
  // `line` must not lie beyond the end line. Past it, find returns npos, and adding 1 wraps `at`
  // round to 0, which would silently change the first line instead.
  for (std::size_t n = 1; n < line; ++n) at = text.find('\n', at) + 1;
  // Replacing the end line would give a text cut short, which is refused for a different reason.
  // Adding the line before it gives one nation more and leaves the text complete.
  if (text.compare(at, 4, "end\n") == 0) return text.substr(0, at) + by + "\n" + text.substr(at);
  return text.substr(0, at) + by + text.substr(text.find('\n', at));
}

TEST(ProgressCodecTest, TheReaderAndTheWriterKeepTheSameLimits) {
  const StoredProgress largest = largestProgress();
  const std::string text = written(largest);
  EXPECT_LE(text.size(), limits::kMostBytes);
  // Keeps the fixture meaningful: a kept line takes 139 bytes (38 for the interval, days and
  // blanks, 100 for the name, 1 for the line end), so the 6967 of them come to 968413 bytes, above
  // nine tenths of 1 MiB. If the limits drift apart, this check tells that the text no longer
  // comes close.
  EXPECT_GT(text.size(), limits::kMostBytes * 9 / 10) << "near the limit of bytes";
  engine::ProgressProblem problem;
  const auto back = engine::readProgress(text, europe, problem);
  ASSERT_TRUE(back) << problem.line << ": " << problem.message;
  EXPECT_EQ(back->nations, largest.nations);
  EXPECT_EQ(back->kept, largest.kept);
  EXPECT_EQ(written(*back), text);

  // One past each limit: the reader refuses the text, and the writer the
  // progress that would give it, each naming the limit.
  const std::string name = keptName(40, limits::kMostNameBytes + 1);
  // Messages quote no more than the first 60 bytes of a long name, followed by "...".
  const std::string longName = "the name \"" + name.substr(0, 60) + "...\"";
  const std::size_t lastNation = 2 + static_cast<std::size_t>(limits::kMostNations);
  struct Case {
    const char* what;
    std::size_t line;
    std::string by;
    std::string read;
    // Breaks in a progress the same limit that `by` breaks in the text. A plain function pointer
    // is enough, since the lambdas in the table capture nothing.
    void (*change)(StoredProgress&);
    std::string write;
  };
  const std::vector<Case> cases = {
      {"an interval a day too long", 3, "3653 9999-12-31 9999-12-30 1970-01-01 Albania",
       "the interval \"3653\" is longer than the 3652 days an interval may be",
       [](StoredProgress& p) { p.nations[0].interval = 3653; },
       "the interval of Albania, 3653 days, is not 0 to 3652"},
      {"a day before 1970", 3, "3652 9999-12-31 1969-12-31 1969-12-31 Albania",
       "the last day \"1969-12-31\" is not a date from 1970-01-01 to 9999-12-31 as YYYY-MM-DD",
       [](StoredProgress& p) { p.nations[0].last = p.nations[0].met = -2; },
       "the progress of Albania holds a day outside 1970-01-01 to 9999-12-31"},
      {"a day after 9999", 3, "3652 10000-01-01 9999-12-30 1970-01-01 Albania",
       "the due day \"10000-01-01\" is not a date from 1970-01-01 to 9999-12-31 as YYYY-MM-DD",
       [](StoredProgress& p) { p.nations[0].due = console::kLastStoredDay + 1; },
       "the progress of Albania holds a day outside 1970-01-01 to 9999-12-31"},
      {"a name a byte too long", 40, "0 - - - " + name,
       longName + " is longer than the 100 bytes a name may be",
       [](StoredProgress& p) { p.kept[4].name += "x"; },
       "the name \"" + keptName(37).substr(0, 60) + "...\" is not one a progress may hold"},
      {"a nation too many", lastNation + 1, "0 - - - One more",
       "more nations than the 7000 a progress may hold",
       [](StoredProgress& p) {
         p.kept.push_back({"One more", {}});
       },
       "it would hold 7001 nations, 1 more than the 7000 a progress may hold"},
      {"a new nation a day too many", 2, "new-per-day 100", "the new nations a day are not 1 to 99",
       [](StoredProgress& p) { p.newPerDay = 100; }, "the new nations a day are not 1 to 99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(engine::readProgress(withLine(text, c.line, c.by), europe, problem));
    EXPECT_EQ(problem.line, static_cast<int>(c.line));
    EXPECT_EQ(problem.message, c.read);
    // Each change starts from a fresh copy of the largest progress, so exactly one limit is passed
    // at a time.
    StoredProgress past = largest;
    c.change(past);
    std::string refused;
    EXPECT_FALSE(engine::writeProgress(past, europe, refused));
    EXPECT_EQ(refused, c.write);
  }
  // A text past the limit of bytes is refused before it is read; the limits
  // of its lines keep the writer within it (progress_limits' static_assert).
  EXPECT_FALSE(engine::readProgress(text + std::string(limits::kMostBytes + 1 - text.size(), '\n'),
                                    europe, problem));
  EXPECT_EQ(problem.line, 0);
  EXPECT_EQ(problem.message, "larger than the 1 MiB a progress file may be");
}

// The limit is set against the shown names, with runs of blanks reduced, as these are what the
// file holds. An edition with a longer name could not have its progress written, so this has to
// hold for any edition added.
TEST(ProgressCodecTest, EveryEditionsNamesFitTheLimitOfAName) {
  for (const testing_support::NamedEdition& named : testing_support::everyEdition()) {
    for (const engine::NationRow& nation : named.edition->nations) {
      EXPECT_LE(engine::shownNationName(nation.name).size(), limits::kMostNameBytes) << named.name;
    }
  }
}

TEST(ProgressCodecTest, AMergePastTheLimitOfNationsIsRefusedBeforeItIsWritten) {
  struct Case {
    int mine;    // kept nations here
    int theirs;  // kept nations there, none of them here
    std::string problem;
  };
  // Places left for kept names beside the edition's 33 nations: 7000 - 33 = 6967. The first two
  // cases fill them exactly and are written. With 6966 here and 2 more from there the total is 33
  // + 6968 = 7001, and with 6967 on both sides it is 13967.
  const int room = limits::kMostNations - 33;
  for (const Case& c : {
           Case{room / 2, room - room / 2, ""},
           Case{room, 0, ""},
           Case{room - 1, 2,
                "it would hold 7001 nations, 1 more than the 7000 a progress may hold"},
           Case{room, room,
                "it would hold 13967 nations, 6967 more than the 7000 a progress may hold"},
       }) {
    StoredProgress mine = engine::freshProgress(33);
    StoredProgress theirs = engine::freshProgress(33);
    for (int k = 0; k < c.mine; ++k) mine.kept.push_back({"Here " + std::to_string(k), {}});
    for (int k = 0; k < c.theirs; ++k) theirs.kept.push_back({"There " + std::to_string(k), {}});
    // Their nations of ours are merged, not added.
    theirs.kept.push_back({"Here 0", {1, kDay + 1, kDay, kDay}});
    // The merge itself does not stop at the limit; the result may hold too many nations and is
    // turned away when it is to be written. "Here 0" exists on both sides and so must not raise
    // the total, otherwise the cases that fit exactly would fail.
    engine::mergeProgress(mine, theirs, europe);
    std::string problem;
    EXPECT_EQ(engine::writeProgress(mine, europe, problem).has_value(), c.problem.empty())
        << c.mine << " + " << c.theirs;
    EXPECT_EQ(problem, c.problem);
  }
}

// Version 2 refuses a repeated name or one with stray blanks, but the earlier forms could hold
// both. Reading them must settle this at once, or the converted progress could not be written and
// read again. Names are compared as shown, so "Zed" and "Zed  " are one nation.
TEST(ProgressCodecTest, FormsOfBeforeKeepEachNameOnceAndDropBlankNames) {
  struct Case {
    const char* what;
    std::string text;
    NationProgress albania;
    std::vector<StoredProgress::Kept> kept;
    int dropped;
  };
  const std::string one = "geovanta progress 1\n";
  const std::string value = R"js({"format":"geovanta progress","version":1,"nations":{)js";
  // Of two entries for a name the one answered last wins, not the one with the higher box or later
  // due day. Albania in box 3 due 2026-01-10 was last answered 7 days earlier, on kDay - 2; in box
  // 1 due 2026-01-06 it was answered on kDay, so box 1 is kept. For Zed, box 3 due 2026-01-20
  // gives kDay + 8, which beats kDay of the other two lines.
  const std::vector<Case> cases = {
      {"version 1: a kept name twice, the later answer kept",
       one + "1 2026-01-06 Zed\n3 2026-01-20 Zed\n2 2026-01-08 Zed  \nend\n",
       {},
       {{"Zed", engine::fromVersion1(3, kDay + 15)}},
       0},
      {"version 1: the edition's name twice, spelled two ways",
       one + "3 2026-01-10 Albania\n1 2026-01-06  Albania \nend\n",
       engine::fromVersion1(1, kDay + 1),
       {},
       0},
      {"version 1: a new nation's line does not undo an answer",
       one + "2 2026-01-08 Albania\n0 - Albania\nend\n",
       engine::fromVersion1(2, kDay + 3),
       {},
       0},
      {"version 1: names of blanks alone dropped",
       one + "0 -    \n2 2026-01-08  \n2 2026-01-08 Albania\nend\n",
       engine::fromVersion1(2, kDay + 3),
       {},
       2},
      {"the page's value: a kept name twice as shown",
       value + R"js("Zed":{"box":1,"due":"2026-01-06"},"Zed ":{"box":4,"due":"2026-01-25"}}})js",
       {},
       {{"Zed", engine::fromVersion1(4, kDay + 20)}},
       0},
      {"the page's value: a name of blanks alone dropped",
       value + R"js("   ":{"box":1,"due":"2026-01-06"},"Albania":{"box":2,"due":"2026-01-08"}}})js",
       engine::fromVersion1(2, kDay + 3),
       {},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::ProgressProblem problem;
    const auto read = engine::readProgress(c.text, europe, problem);
    ASSERT_TRUE(read) << problem.message;
    EXPECT_EQ(read->nations[0], c.albania);
    EXPECT_EQ(read->kept, c.kept);
    // Entries without a name cannot be kept, as no later version could write them. They are
    // counted so that the learner can be told of the loss.
    EXPECT_EQ(read->blankNamesDropped, c.dropped);
    // What the conversion writes reads back as it was.
    const std::string text = written(*read);
    const auto back = engine::readProgress(text, europe, problem);
    ASSERT_TRUE(back) << problem.line << ": " << problem.message << "\n" << text;
    EXPECT_EQ(back->nations, read->nations);
    EXPECT_EQ(back->kept, read->kept);
  }
  EXPECT_EQ(engine::blankNamesText(2),
            "an earlier version's progress named 2 nations by blanks alone, which are not kept");
}

// Messages may be shown on a terminal, where an escape byte from a file would act as a command.
// Bytes outside printable ASCII in a quoted name are therefore spelled out as \x and two hex
// digits. The expected texts are raw strings, so their "\x1b" is four visible characters and not
// the byte.
TEST(ProgressCodecTest, NoControlByteOfAFileReachesAMessage) {
  const std::string head = "geovanta progress 2\n";
  const std::string value = R"js({"format":"geovanta progress","version":1,"nations":{)js";
  struct Case {
    std::string text;
    std::string message;
  };
  for (const Case& c : {
           Case{value + R"js("\u001b[2J\u001b]0;PWNED\u0007":{"box":1,"due":"2026-01-06"}}})js",
                R"(the page's progress of "\x1b[2J\x1b]0;PWNED\x07" is not a box and a due day)"},
           Case{value + "\"Zed\xc2\x9b"
                        "2J\":{\"box\":1,\"due\":\"2026-01-06\"}}}",
                R"(the page's progress of "Zed\xc2\x9b2J" is not a box and a due day)"},
           Case{value + R"js("Zed\u007f":{"box":1,"due":"2026-01-06"}}})js",
                R"(the page's progress of "Zed\x7f" is not a box and a due day)"},
           Case{value + R"js("\u001b":{"box":7}}})js",
                R"(the page's progress of "\x1b" is not a box and a due day)"},
           Case{head + "1 2026-01-06 2026-01-05 2026-01-05 Zed\x1b[2J\nend\n",
                "holds a character that is not plain text"},
           Case{"geovanta progress \x1b]0;x\x07\nend\n",
                "holds a character that is not plain text"},
       }) {
    engine::ProgressProblem problem;
    EXPECT_FALSE(engine::readProgress(c.text, europe, problem));
    EXPECT_EQ(problem.message, c.message);
    // Holds whether char is signed or not: a byte from 0x80 up is either negative and fails the
    // first comparison, or above 0x7e and fails the second.
    EXPECT_TRUE(std::all_of(problem.message.begin(), problem.message.end(), [](char ch) {
      return ch >= 0x20 && ch < 0x7f;
    })) << problem.message;
  }
}

TEST(ProgressCodecTest, ACopyToMergeIsCheckedAgainstTheLearnersDayAndTheEdition) {
  StoredProgress other = engine::freshProgress(33);
  // The number of lines that named nations of this edition. The reader normally supplies it; a
  // progress built by hand has to set it.
  other.editionLines = 33;
  EXPECT_EQ(engine::answeredAfterText(other, europe, kDay), "");
  // The day of the last answer is compared, not the due day, so a nation answered today and due
  // tomorrow raises no complaint.
  other.nations[0] = {1, kDay + 1, kDay, kDay};  // today: taken
  EXPECT_EQ(engine::answeredAfterText(other, europe, kDay), "");
  other.nations[1] = {3, console::kLastStoredDay, console::kLastStoredDay - 1, kDay};
  // Zed was answered on kDay + 1 and is counted with Andorra, as kept names are checked like the
  // edition's own. Kosovo has no answer and is left out.
  other.kept = {{"Zed", {1, kDay + 2, kDay + 1, kDay + 1}}, {"Kosovo", {}}};
  EXPECT_EQ(engine::answeredAfterText(other, europe, kDay),
            "it holds 2 nations answered after today, 2026-01-05 (Andorra and Zed), as if a clock "
            "were wrong");

  struct Foreign {
    int editionLines;
    int kept;
    bool most;
    std::string text;
  };
  // The total is the edition's lines plus the kept names, and `most` needs more than half of it to
  // be foreign: 16 of 33 is not enough, 17 of 33 is. An empty copy gives 0 of 0 and is not called
  // foreign.
  for (const Foreign& f :
       {Foreign{
            33, 0, false,
            "0 of its 33 nations are not this edition's, as if it were another drill's progress"},
        Foreign{
            17, 16, false,
            "16 of its 33 nations are not this edition's, as if it were another drill's progress"},
        Foreign{
            16, 17, true,
            "17 of its 33 nations are not this edition's, as if it were another drill's progress"},
        Foreign{0, 1, true,
                "1 of its 1 nation is not this edition's, as if it were another drill's progress"},
        Foreign{
            0, 0, false,
            "0 of its 0 nations are not this edition's, as if it were another drill's progress"}}) {
    StoredProgress copy = engine::freshProgress(33);
    copy.editionLines = f.editionLines;
    // The same name repeated is enough here, because the entries are just counted. Such a progress
    // could not be read back from a file.
    copy.kept.assign(static_cast<std::size_t>(f.kept), {"Zed", {}});
    const engine::ForeignNations said = engine::foreignNations(copy);
    EXPECT_EQ(said.most, f.most) << f.text;
    EXPECT_EQ(said.text, f.text);
  }
  // Read, a file of another edition names none of this one's.
  engine::ProgressProblem problem;
  std::string africa;
  for (const engine::NationRow& nation : editions::africaClassic.nations) {
    africa += "0 - - - " + engine::shownNationName(nation.name) + "\n";
  }
  const auto read =
      engine::readProgress("geovanta progress 2\n" + africa + "end\n", europe, problem);
  ASSERT_TRUE(read) << problem.message;
  // Reading does not fail on another edition's names; they are all put in `kept`. It takes this
  // separate check to notice that the file belongs to another drill.
  EXPECT_TRUE(engine::foreignNations(*read).most);
  EXPECT_FALSE(engine::foreignNations(
                   *engine::readProgress("geovanta progress 2\n" + nationLines(0) + "end\n", europe,
                                         problem))
                   .most);
}

TEST(ProgressCodecTest, AMergeIsToldWithAFewNamesAndHowManyMore) {
  struct Case {
    std::vector<std::string> taken;
    std::vector<std::string> added;
    std::string said;
  };
  const std::vector<std::string> seven = {"A", "B", "C", "D", "E", "F", "G"};
  // Up to five names are listed and the rest given as a number, so seven names end in "E and 2
  // more". Names get the same treatment as in the reader's messages: cut after 60 bytes and
  // control bytes spelled out. When nothing was taken or added, the count of 4 is not mentioned at
  // all.
  for (const Case& c : {
           Case{{}, {}, "nothing changed, every nation in it was answered as late here"},
           Case{{"Albania"},
                {},
                "1 nation answered later there (Albania); 4 left as they were here"},
           Case{{"A", "B"},
                {"Kosovo"},
                "2 nations answered later there (A and B), 1 kept that this edition does not hold "
                "(Kosovo); 4 left as they were here"},
           Case{seven,
                {},
                "7 nations answered later there (A, B, C, D, E and 2 more); 4 left as they were "
                "here"},
           Case{{},
                {std::string(100, 'x'), "\x1b]0;x"},
                "0 nations answered later there, 2 kept that this edition does not hold (" +
                    std::string(60, 'x') + "... and \\x1b]0;x); 4 left as they were here"},
       }) {
    EXPECT_EQ(engine::mergeText({c.taken, c.added, 4}), c.said);
  }
}

}  // namespace
