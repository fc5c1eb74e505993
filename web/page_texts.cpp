#include "web/page_texts.h"

#include "engine/learn_scheduler.h"
#include "engine/typed_answer.h"
#include "web/page_data.h"

namespace web {

namespace {

std::string years() {
  namespace rules = engine::learn_rules;
  return std::to_string(rules::kFirstYear) + " to " + std::to_string(rules::kLastYear);
}

// Short names, as the page's scripts read them: "key", the storage's key;
// "clock", a clock outside the years kept; "left" and "aside", a value
// that could not be read, left where it is or put aside, and where.
std::vector<PageText> noteTexts() {
  const std::string withoutKeeping = ", so this drill plays without keeping your progress.";
  return {
      // Named as the page names the storage's state.
      {"off", "This browser's storage is turned off" + withoutKeeping},
      {"full", "This browser's storage is full" + withoutKeeping},
      {"key", "The progress would be kept under the key {key}."},
      // The table's button, as it shows the table or folds it.
      {"show", "Show the progress"},
      {"hide", "Hide the progress"},
      {"clock", "This device's clock is outside the years the progress can keep, " + years() +
                    withoutKeeping},
      {"left",
       "Your earlier progress could not be read, and this browser's storage has no room to keep "
       "a copy of it aside: it is left as it is, and this drill plays without saving."},
      {"leftWhere", "It is in this browser's storage under the key {key}, as it was on {when}."},
      {"aside",
       "Your earlier progress could not be read; it is kept aside and this drill starts afresh."},
      {"leftInRun",
       "The progress kept here could no longer be read at this answer, and this browser's "
       "storage has no room to keep a copy aside: it is left as it is under the key {key}, and "
       "nothing more of this run is kept."},
      {"asideInRun",
       "The progress kept here could no longer be read at this answer: it is kept aside under "
       "the key {aside}, and the progress starts afresh from this answer."},
      {"asideWhere",
       "It is kept in this browser's storage under the key {aside}, put there on {when}."},
  };
}

std::vector<PageText> actionTexts() {
  return {
      {"forgotten", "The progress was put aside as {aside}; the drill starts afresh."},
      {"notForgotten", "The progress could not be put aside: storage is off."},
      {"restored", "The last progress put aside is back."},
      {"notRestored", "Nothing could be restored: storage is off."},
      {"notSaved", "The progress kept here could not be read, so nothing was saved."},
      {"saved", "Saved as {file}."},
      {"runGoesOn", "The run under way goes on, with its score; the next run takes it."},
  };
}

}  // namespace

std::vector<PageTexts> pageTexts() {
  return {
      {"note", noteTexts()},
      {"actions", actionTexts()},
      {"chooser",
       {{"storageOff", "Progress cannot be kept: this browser's storage is turned off."}}},
      // The typed kind's text field, which the page shows at its questions.
      {"answer", {{"label", "Your answer"}}},
  };
}

std::string pageTextsJson() {
  namespace rules = engine::learn_rules;
  std::string out = "{";
  for (const PageTexts& part : pageTexts()) {
    out += jsonString(part.part) + ":{";
    for (const PageText& text : part.texts) {
      if (out.back() != '{') out += ',';
      out += jsonString(text.name) + ":" + jsonString(text.text);
    }
    out += "},";
  }
  return out + "\"rules\":{\"newPerDayFewest\":" + std::to_string(rules::kFewestNewPerDay) +
         ",\"newPerDayMost\":" + std::to_string(rules::kMostNewPerDay) +
         ",\"newPerDayDefault\":" + std::to_string(rules::kDefaultNewPerDay) +
         ",\"answerMost\":" + std::to_string(engine::kLongestTypedAnswer) + "}}";
}

}  // namespace web
