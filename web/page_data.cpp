#include "web/page_data.h"

#include <string_view>
#include <utility>
#include <vector>

#include "console/calendar.h"
#include "engine/progress_codec.h"

namespace web {

namespace {

template <typename Strings>
std::string jsonArray(const Strings& strings) {
  std::string out = "[";
  for (const auto& text : strings) {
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
    if (text_.size() > 1) text_ += ',';
    text_ += '"';
    text_ += name;
    text_ += "\":";
    text_ += value;
    return *this;
  }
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
    case ScreenMeaning::Phase::kOther:
      break;
  }
  return "other";
}

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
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

std::string onScreenKeysJson() {
  std::string out = "[";
  for (const OnScreenKey& key : onScreenKeys()) {
    if (out.size() > 1) out += ',';
    JsonObject acts;
    for (const auto& [phase, label] : key.acts) acts.field(phaseName(phase), jsonString(label));
    out += JsonObject()
               .field("key", jsonString(key.name))
               .field("label", jsonString(key.label))
               .field("code", std::to_string(key.code))
               .field("acts", acts.text())
               .text();
  }
  return out + "]";
}

std::string keyRowsJson() {
  std::string out = "[";
  for (const KeyRowLabels& row : keyRowLabels()) {
    if (out.size() > 1) out += ',';
    out += JsonObject()
               .field("screen", jsonString(phaseName(row.screen)))
               .field("does", jsonString(row.does))
               .field("keys", jsonArray(row.labels))
               .text();
  }
  return out + "]";
}

std::string meaningJson(const ScreenMeaning& meaning) {
  return JsonObject()
      .field("phase", jsonString(phaseName(meaning.phase)))
      .field("title", jsonString(meaning.title))
      .field("paragraphs", jsonArray(meaning.paragraphs))
      .field("question", jsonString(meaning.question))
      .field("options", jsonArray(meaning.options))
      .field("answer", jsonString(meaning.answer))
      .field("verdict", jsonString(meaning.verdict))
      .field("score", jsonString(meaning.score))
      .field("prompt", jsonString(meaning.prompt))
      .field("nation", std::to_string(meaning.nation))
      .field("right", meaning.right ? "true" : "false")
      .field("rows", rowsJson(meaning.rows))
      .text();
}

std::string endJson(const engine::RunResult& result, const engine::Edition& edition) {
  const engine::Score& score = result.score;
  std::string missed = "[";
  for (const int n : result.missedNations) {
    const engine::NationRow& nation = edition.nations[static_cast<std::size_t>(n - 1)];
    if (missed.size() > 1) missed += ',';
    missed += JsonObject()
                  .field("name", jsonString(nation.name))
                  .field("capital", jsonString(nation.capital))
                  .text();
  }
  missed += ']';
  const std::string percentage =
      score.questionsAsked == 0 ? "null" : std::to_string(engine::percentage(score));
  return JsonObject()
      .field("asked", std::to_string(score.questionsAsked))
      .field("right", std::to_string(score.answersRight))
      .field("percentage", percentage)
      .field("missed", missed)
      .text();
}

namespace {

// "2026-12-24", or null for no day.
std::string dayJson(int day) {
  return day == engine::kNoDay ? "null" : jsonString(console::isoDate(day));
}

std::vector<std::string> shownNames(const engine::Edition& edition,
                                    const std::vector<int>& nations) {
  std::vector<std::string> names;
  names.reserve(nations.size());
  for (const int n : nations) {
    names.push_back(engine::shownNationName(edition.nations[static_cast<std::size_t>(n - 1)].name));
  }
  return names;
}

// One nation of the table, after a comma unless first: [name, capital or
// "", state, interval, due day or "-", days until it is due or null].
void addNation(std::string& out, const std::string& name, std::string_view capital,
               const engine::NationProgress& nation, int today) {
  const bool met = !nation.isNew();
  out += out.size() > 1 ? ",[" : "[";
  out += jsonString(name);
  out += ',';
  out += jsonString(engine::shownNationName(capital));
  out += ',';
  out += jsonString(engine::stateName(engine::stateOf(nation)));
  out += ',';
  out += std::to_string(nation.interval);
  out += ',';
  out += met ? jsonString(console::isoDate(nation.due)) : "\"-\"";
  out += ',';
  out += met ? std::to_string(nation.due - today) : "null";
  out += ']';
}

}  // namespace

std::string countsJson(const engine::ProgressCounts& counts) {
  // The counts in a loop over one table: each field written out would
  // take its own code in the page's WebAssembly.
  const std::pair<const char*, int> numbers[] = {
      {"known", counts.known},
      {"due", counts.dueToday},
      {"fresh", counts.fresh},
      {"total", counts.total},
      {"newToday", counts.newToday},
      {"newPerDay", counts.newPerDay},
      {"nextDueCount", counts.nextDueCount},
  };
  JsonObject object;
  for (const auto& [name, value] : numbers) object.field(name, std::to_string(value));
  return object.field("nextDue", dayJson(counts.nextDueDay))
      .field("lessonDone", counts.lessonDone() ? "true" : "false")
      .text();
}

std::string learnEndJson(const engine::RunResult& result, const engine::Edition& edition, bool kept,
                         int today) {
  const std::string learn =
      JsonObject()
          .field("counts", countsJson(result.countsAfter))
          .field("today", dayJson(today))
          .field("moved", jsonArray(shownNames(edition, result.nationsMovedUp)))
          .field("met", jsonArray(shownNames(edition, result.nationsMet)))
          .field("kept", kept ? "true" : "false")
          .text();
  std::string json = endJson(result, edition);
  json.pop_back();
  return json + ",\"learn\":" + learn + "}";
}

std::string progressJson(const engine::Edition& edition, const engine::StoredProgress& shown,
                         bool readable, int today) {
  const bool storable = console::isStoredDay(today);
  JsonObject object;
  object.field("today", storable ? dayJson(today) : "null")
      .field("readable", readable ? "true" : "false");
  if (!storable) return object.text();
  const int perDay = shown.newPerDay.value_or(engine::learn_rules::kDefaultNewPerDay);
  std::string nations = "[";
  for (const std::size_t k : engine::dueOrder(shown.nations)) {
    const engine::NationRow& row = edition.nations[k];
    addNation(nations, engine::shownNationName(row.name), row.capital, shown.nations[k], today);
  }
  std::string kept = "[";
  for (const engine::StoredProgress::Kept& nation : shown.kept) {
    addNation(kept, nation.name, "", nation.progress, today);
  }
  return object.field("counts", countsJson(engine::countProgress(shown.nations, today, perDay)))
      .field("nations", nations + "]")
      .field("kept", kept + "]")
      .text();
}

std::string mergeJson(const engine::MergeOutcome& outcome, bool kept) {
  return JsonObject()
      .field("taken", jsonArray(outcome.taken))
      .field("added", jsonArray(outcome.added))
      .field("unchanged", std::to_string(outcome.unchanged))
      .field("kept", kept ? "true" : "false")
      .text();
}

std::string problemJson(const engine::ProgressProblem& problem) {
  return JsonObject()
      .field("line", std::to_string(problem.line))
      .field("problem", jsonString(problem.message))
      .text();
}

}  // namespace web
