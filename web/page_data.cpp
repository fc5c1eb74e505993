/*
 * Builds by hand the JSON texts that the page's script reads: screens and their keys, the end of a
 * run, the learn page's table and the answers about a loaded file. Plain text goes through
 * jsonString, lists through jsonArray and objects through JsonObject, whose values must be JSON
 * already, so a raw string given to field would break the result. Two functions lengthen a
 * finished object by cutting its closing brace and joining more fields on. Nothing is kept between
 * calls: the caller brings the edition, the progress and the day.
 */
#include "web/page_data.h"

#include <string_view>
#include <utility>
#include <vector>

#include "console/calendar.h"
#include "engine/progress_codec.h"
#include "programs/progress_texts.h"

namespace web {

namespace {

template <typename Strings>
std::string jsonArray(const Strings& strings) {
  std::string out = "[";
  for (const auto& text : strings) {
    // Until the first element is in, the text is the bracket alone, of size 1. Even an empty
    // string adds its two quotes, so the length is a sure sign that a comma is due.
    if (out.size() > 1) out += ',';
    out += jsonString(text);
  }
  return out + "]";
}

// Fields in the order they are added, each value JSON already.
class JsonObject {
 public:
  // `name` is a plain word, written as it is.
  JsonObject& field(const char* name, const std::string& value) {
    // Size 1 means that only the opening brace is there, so the first field takes no comma.
    if (text_.size() > 1) text_ += ',';
    text_ += '"';
    text_ += name;
    text_ += "\":";
    text_ += value;
    return *this;
  }
  // The brace goes on a copy: the object itself stays open, and fields may still be added after a
  // call.
  std::string text() const { return text_ + "}"; }

 private:
  std::string text_ = "{";
};

// The rows of a screen's meaning, by name; a loop, which keeps the pages'
// modules small.
std::string rowsJson(const ScreenMeaning::Rows& rows) {
  const std::pair<const char*, int> named[] = {
      {"question", rows.question}, {"firstOption", rows.firstOption},
      {"chosen", rows.chosen},     {"verdict", rows.verdict},
      {"score", rows.score},       {"scoreEnd", rows.scoreEnd},
  };
  JsonObject object;
  for (const auto& [name, row] : named) object.field(name, std::to_string(row));
  return object.text();
}

}  // namespace

const char* phaseName(ScreenMeaning::Phase phase) {
  switch (phase) {
    case ScreenMeaning::Phase::kIntroduction:
      return "introduction";
    case ScreenMeaning::Phase::kQuestion:
      return "question";
    case ScreenMeaning::Phase::kPanel:
      return "panel";
    // Listed without a default label, so that a compiler can warn when a phase is added to the
    // enum and not named here.
    case ScreenMeaning::Phase::kOther:
      break;
  }
  return "other";
}

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    // Where char is signed, a byte such as 0xe9 would be negative; shifted, it would index kHex
    // out of its range.
    const auto code = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (code < 0x20 || code >= 0x7f) {
      // Screen text is plain ASCII; anything else is sent as a code unit,
      // in hexadecimal written here rather than by the C library's
      // formatting, which the page would otherwise carry for it.
      constexpr std::string_view kHex = "0123456789abcdef";
      out += "\\u00";
      out += kHex[code >> 4];
      out += kHex[code & 0xf];
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string onScreenKeysJson(std::span<const engine::ScreenKeyRow> rows) {
  std::string out = "[";
  for (const OnScreenKey& key : onScreenKeys(rows)) {
    if (out.size() > 1) out += ',';
    JsonObject acts;
    // addAct lets a key have one act for a phase, so no field name comes twice in this object.
    for (const auto& [phase, label] : key.acts) acts.field(phaseName(phase), jsonString(label));
    out += JsonObject()
               .field("key", jsonString(key.name))
               .field("label", jsonString(key.label))
               .field("code", std::to_string(key.code))
               .field("wide", key.wide ? "true" : "false")
               .field("acts", acts.text())
               .text();
  }
  return out + "]";
}

std::string keyRowsJson(std::span<const engine::ScreenKeyRow> rows) {
  std::string out = "[";
  for (const PageKeyRow& row : pageKeyRows(rows)) {
    if (out.size() > 1) out += ',';
    out += JsonObject()
               .field("screen", jsonString(phaseName(row.screen)))
               .field("does", jsonString(row.does))
               .field("sends", jsonArray(row.sends))
               .text();
  }
  return out + "]";
}

std::string keyTextsJson(const PageKeyTexts& texts) {
  return JsonObject()
      .field("help", jsonString(texts.help))
      .field("play", jsonString(texts.play))
      .field("panel", jsonString(texts.panel))
      .text();
}

// Each field is written whatever the phase, so the script finds the same shape for every screen;
// without options the list is empty, not missing.
std::string meaningJson(const ScreenMeaning& meaning, bool options) {
  return JsonObject()
      .field("phase", jsonString(phaseName(meaning.phase)))
      .field("title", jsonString(meaning.title))
      .field("paragraphs", jsonArray(meaning.paragraphs))
      .field("question", jsonString(meaning.question))
      .field("options", options ? jsonArray(meaning.options) : "[]")
      .field("answer", jsonString(meaning.answer))
      .field("verdict", jsonString(meaning.verdict))
      .field("score", jsonString(meaning.score))
      .field("prompt", jsonString(meaning.prompt))
      .field("lesson", jsonString(meaning.lesson))
      .field("nation", std::to_string(meaning.nation))
      .field("right", meaning.right ? "true" : "false")
      .field("rows", rowsJson(meaning.rows))
      .text();
}

std::string kindMeaningJson(const KindScreenMeaning& read) {
  const KindMeaning& kind = read.kind;
  std::string json = meaningJson(read.screen, kind.kind != engine::QuestionKind::kTypeCapital);
  // The two objects are joined as text: this one loses its closing brace here, and the other its
  // opening one at the return, so {"a":1} and {"b":2} become {"a":1,"b":2}. Both must hold at
  // least one field, or the comma between them would stand beside a brace.
  json.pop_back();
  JsonObject more;
  more.field("kind", jsonString(engine::kindName(kind.kind)));
  if (kind.kind == engine::QuestionKind::kWhereIs) {
    std::string places = "[";
    std::string marks = "[";
    // One index reads both lists, so marks must hold an entry for each place. Places 4 and 9 with
    // marks (1, 2) and (3, 5) give [4,9] and [[1,2],[3,5]].
    for (std::size_t i = 0; i < kind.places.size(); ++i) {
      places += (i == 0 ? "" : ",") + std::to_string(kind.places[i]);
      marks += (i == 0 ? "[" : ",[") + std::to_string(kind.marks[i].x) + "," +
               std::to_string(kind.marks[i].y) + "]";
    }
    more.field("places", places + "]")
        .field("marks", marks + "]")
        .field("placeWords", jsonArray(kind.placeWords))
        .field("mapWords", jsonString(kind.mapWords));
  }
  if (kind.kind == engine::QuestionKind::kTypeCapital) {
    more.field("typed", jsonString(kind.typed));
  }
  more.field("shown", std::to_string(kind.shown))
      .field("named", kind.named ? "true" : "false")
      .field("answered", jsonString(kind.answered))
      .field("kindRows", JsonObject()
                             .field("answer", std::to_string(kind.answerRow))
                             .field("verdictEnd", std::to_string(kind.verdictEnd))
                             .field("verdictLength", std::to_string(kind.verdictLength))
                             .text());
  return json + "," + more.text().substr(1);
}

std::string endJson(const engine::RunResult& result, const engine::Edition& edition) {
  std::vector<std::string> missed;
  missed.reserve(result.missedNations.size());
  for (const int n : result.missedNations) {
    // Missed nations are numbered from 1 and the edition's rows from 0: nation 1 is row 0. The
    // index is not checked, so a number of 0 or past the last row must not get here.
    missed.push_back(programs::nationAndCapital(edition.nations[static_cast<std::size_t>(n - 1)]));
  }
  return JsonObject()
      .field("score", jsonString(programs::scoreSentence(result.score)))
      .field("missed", jsonArray(missed))
      .field("noneMissed", jsonString(programs::missedHeading(false)))
      .text();
}

namespace {

// "2026-12-24", or null for no day.
std::string dayJson(int day) {
  return day == engine::kNoDay ? "null" : jsonString(console::isoDate(day));
}

// One nation of the table, after a comma unless first, in the words of
// the terminal's --progress: [name, capital, state, interval, due day]; the
// capital only once the nation is known, so that the table open beside a
// question is no answer key.
void addNation(std::string& out, const std::string& name, std::string_view capital,
               const engine::NationProgress& nation, int today) {
  const engine::NationState state = engine::stateOf(nation);
  // The row is an array without names, so the script knows a text by its place: an unknown capital
  // is sent as an empty text, which keeps the columns after it in step.
  const std::vector<std::string> texts = {
      name,
      state == engine::NationState::kKnown ? engine::shownNationName(capital) : "",
      engine::stateName(state),
      programs::intervalText(nation),
      programs::dueText(nation, today),
  };
  out += out.size() > 1 ? "," : "";
  out += jsonArray(texts);
}

}  // namespace

std::string chooserLineJson(const engine::ProgressCounts* counts) {
  std::string said;
  if (counts == nullptr) {
    said = "The progress kept here could not be read: its learn page keeps it aside.";
  } else {
    // Fresh equal to total also holds when both are 0, so a drill without nations reads as not
    // started.
    said = counts->fresh == counts->total ? "Not started." : programs::progressSentence(*counts);
  }
  return JsonObject().field("said", jsonString(said)).text();
}

std::string learnEndJson(const engine::RunResult& result, const engine::Edition& edition, bool kept,
                         int today) {
  const std::string learn =
      JsonObject()
          .field("said", jsonArray(programs::learnEndSentences(edition, result, today)))
          .field("kept", kept ? "true" : "false")
          .text();
  std::string json = endJson(result, edition);
  // Reopens endJson's object to add one more field; this relies on its text ending in the brace,
  // with nothing after it.
  json.pop_back();
  return json + ",\"learn\":" + learn + "}";
}

std::string progressJson(const engine::Edition& edition, const engine::StoredProgress& shown,
                         bool readable, int today) {
  JsonObject object;
  // Tested before anything is counted or dated with the day. The object then ends without
  // "nations" and "kept", so a reader must look at "today" for null before it takes either list.
  if (!console::isStoredDay(today)) {
    return object.field("today", "null")
        .field("said", jsonString(programs::sentenceOf(programs::clockOutsideText(today))))
        .text();
  }
  const engine::ProgressCounts counts =
      engine::countProgress(shown.nations, today, engine::newPerDayOf(shown.newPerDay));
  const std::string said =
      readable ? programs::progressSentence(counts) + " " + programs::todaySentence(today) + " " +
                     programs::lessonSentence(counts, today)
               : "The progress kept here could not be read; the drill plays as if from the "
                 "start. " +
                     programs::todaySentence(today);
  std::string nations = "[";
  // The same index reads the edition's row and the progress, so both lists must be in the same
  // order and shown.nations no longer than the edition's.
  for (const std::size_t k : engine::dueOrder(shown.nations)) {
    const engine::NationRow& row = edition.nations[k];
    addNation(nations, engine::shownNationName(row.name), row.capital, shown.nations[k], today);
  }
  std::string kept = "[";
  for (const engine::StoredProgress::Kept& nation : shown.kept) {
    // The edition has no row for such a nation, so there is no capital to pass, whatever its
    // state.
    addNation(kept, nation.name + " (not in this edition)", "", nation.progress, today);
  }
  return object.field("today", dayJson(today))
      .field("said", jsonString(said))
      .field("nations", nations + "]")
      .field("kept", kept + "]")
      .text();
}

std::string mergeJson(const std::string& said, bool kept) {
  // The words of the merge are dropped here, and no reload is asked for, as there is no newly
  // stored progress to start from. A merge that changed nothing arrives with `kept` true, because
  // geovanta_progress_merge then skips the save.
  if (!kept) {
    return JsonObject()
        .field("said", jsonString("The progress could not be kept: storage is off or full."))
        .field("reload", "false")
        .text();
  }
  return JsonObject()
      .field("said", jsonString("Loaded {file}: " + said + "."))
      .field("reload", "true")
      .text();
}

std::string refusedJson(const std::string& refused) {
  // `refused` must read on from the file's name and bring no full stop: "is not loaded: the
  // progress kept here cannot be read" becomes a whole sentence here.
  return JsonObject()
      .field("refused", jsonString("{file} " + refused + ". Nothing changed."))
      .text();
}

std::string loadCheckJson(const engine::ForeignNations& foreign) {
  // The space before and the full stop after are added here, so foreign.text has to come without
  // them; it is not used unless `most` is set.
  const std::string another = foreign.most ? " " + foreign.text + "." : "";
  return JsonObject()
      .field("question", jsonString("Load the progress in {file} into this drill's?" + another +
                                    " Nation by nation, the one answered later is kept, here or "
                                    "there."))
      .text();
}

}  // namespace web
