// The same progress in both edges' words: what the terminal prints
// (--summary, --progress; programs/summary.h) and what the page is handed
// for its end screen and its table (web/page_data.h), sentence by sentence
// and cell by cell.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "editions/editions.h"
#include "engine/learn_scheduler.h"
#include "programs/summary.h"
#include "web/page_data.h"

namespace {

using engine::NationProgress;

constexpr int kDay = 20458;  // 2026-01-05

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A JSON array of texts, as the page is handed one.
std::string jsonArrayOf(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (const std::string& text : texts) out += (out.size() > 1 ? "," : "") + web::jsonString(text);
  return out + "]";
}

// A row of --progress as the page's table has it: [name, capital (known
// nations only), state, interval, due day]; a nation kept that the
// edition does not hold is named so.
std::string pageRowOf(const std::string& row, bool kept = false) {
  const std::string state = trimmed(row.substr(0, 10));
  const std::string named = row.substr(51);
  const std::size_t colon = named.find(": ");
  const std::string capital = colon == std::string::npos ? "" : named.substr(colon + 2);
  const std::string name = named.substr(0, colon) + (kept ? " (not in this edition)" : "");
  return jsonArrayOf({name, state == "known" ? capital : "", state, trimmed(row.substr(10, 9)),
                      trimmed(row.substr(21, 30))});
}

struct Case {
  const char* what;
  std::vector<NationProgress> first;  // the first nations, the others new
  std::vector<int> missed;
  std::vector<int> movedUp;
  std::vector<int> met;
  int newPerDay = 10;
};

std::vector<Case> cases() {
  const NationProgress metToday{1, kDay + 1, kDay, kDay};
  const NationProgress missedToday{0, kDay, kDay, kDay - 3};
  return {
      {"a lesson half done, a nation missed",
       {{8, kDay + 6, kDay, kDay - 20}, missedToday, metToday, {3, kDay - 1, kDay - 4, kDay - 9}},
       {2},
       {1},
       {3}},
      {"done, back tomorrow; more met today than a lower limit",
       {metToday, metToday, metToday, {12, kDay + 12, kDay, kDay - 30}},
       {},
       {4},
       {1, 2, 3},
       2},
      {"nothing answered", {}, {}, {}, {}},
  };
}

TEST(BothEdgesWordsTest, TheEndScreenSaysWhatTheSummaryPrints) {
  const engine::Edition& europe = editions::europeClassic;
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    engine::RunResult run;
    run.score = {static_cast<std::int64_t>(c.first.size() + 2), 2};
    run.missedNations = c.missed;
    run.nationsMovedUp = c.movedUp;
    run.nationsMet = c.met;
    std::vector<NationProgress> progress(33);
    std::copy(c.first.begin(), c.first.end(), progress.begin());
    run.countsAfter = engine::countProgress(progress, kDay, c.newPerDay);
    const std::vector<std::string> terminal =
        linesOf(programs::summaryText(europe, run) + programs::learnSummaryText(europe, run, kDay));
    const std::string page = web::learnEndJson(run, europe, true, kDay);
    SCOPED_TRACE(page);
    // The score, the heading of the nations missed, a line for each, then
    // the learn mode's sentences, however many there are.
    const std::size_t learnedFrom = 2 + c.missed.size();
    ASSERT_GT(terminal.size(), learnedFrom);
    EXPECT_NE(page.find("\"score\":" + web::jsonString(terminal[0])), std::string::npos);
    std::vector<std::string> missed;
    for (std::size_t i = 2; i < learnedFrom; ++i) missed.push_back(trimmed(terminal[i]));
    EXPECT_NE(page.find("\"missed\":" + jsonArrayOf(missed)), std::string::npos);
    if (missed.empty()) {
      EXPECT_NE(page.find("\"noneMissed\":" + web::jsonString(terminal[1])), std::string::npos);
    }
    const std::vector<std::string> learned(
        terminal.begin() + static_cast<std::ptrdiff_t>(learnedFrom), terminal.end());
    EXPECT_NE(page.find("\"said\":" + jsonArrayOf(learned)), std::string::npos);
  }
}

TEST(BothEdgesWordsTest, TheLearnPagesTableSaysWhatProgressPrints) {
  const engine::Edition& europe = editions::europeClassic;
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    engine::StoredProgress stored = engine::freshProgress(33);
    std::copy(c.first.begin(), c.first.end(), stored.nations.begin());
    stored.newPerDay = c.newPerDay;
    stored.kept = {{"Kosovo", {3, kDay + 1, kDay - 2, kDay - 2}}};
    const engine::ProgressCounts counts =
        engine::countProgress(stored.nations, kDay, engine::newPerDayOf(stored.newPerDay));
    const std::vector<std::string> terminal =
        linesOf(programs::progressTable(europe, stored, counts, kDay, "Kept in /x."));
    const std::string page = web::progressJson(europe, stored, true, kDay);
    SCOPED_TRACE(page);
    // The heading: the progress, the learner's day and the lesson.
    const std::string said = terminal.end()[-2] + " " + terminal[1] + " " + terminal.back();
    EXPECT_NE(page.find("\"said\":" + web::jsonString(said)), std::string::npos);
    // The nations in the same order and words, then the one kept.
    std::string rows = "[";
    for (std::size_t i = 4; i < 4 + 33; ++i)
      rows += (rows.size() > 1 ? "," : "") + pageRowOf(terminal[i]);
    EXPECT_NE(page.find("\"nations\":" + rows + "]"), std::string::npos);
    ASSERT_EQ(terminal[4 + 33 + 1], "Kept, not in this edition:");
    EXPECT_NE(page.find("\"kept\":[" + pageRowOf(terminal[4 + 33 + 2], true) + "]"),
              std::string::npos);
  }
}

}  // namespace
