#include "web/page_data.h"

#include <cstdio>
#include <utility>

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
  JsonObject& field(const char* name, const std::string& value) {
    if (text_.size() > 1) text_ += ',';
    text_ += jsonString(name);
    text_ += ':';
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
      // Screen text is plain ASCII; anything else is sent as a code unit.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(code));
      out += escaped;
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

std::string learnEndJson(const engine::RunResult& result, const engine::Edition& edition,
                         bool kept) {
  const engine::ProgressCounts& counts = result.countsAfter;
  // Nations by their place in the table, 1 to N, as the page's list of
  // nations (nationsJson) has them.
  auto places = [](const std::vector<int>& nations) {
    std::string out = "[";
    for (const int n : nations) {
      if (out.size() > 1) out += ',';
      out += std::to_string(n);
    }
    return out + "]";
  };
  // The next due day as the engine counts days (0 is 1970-01-01), or null.
  const std::string nextDue =
      counts.nextDueDay == engine::kNoDay ? "null" : std::to_string(counts.nextDueDay);
  // The counts in a loop over one table: each field written out would
  // take its own code in the page's WebAssembly.
  const std::pair<const char*, long> numbers[] = {
      {"known", counts.known},
      {"due", counts.dueToday},
      {"fresh", counts.fresh},
      {"total", counts.total},
      {"newToday", counts.newToday},
      {"newPerDay", counts.newPerDay},
      {"nextDueCount", counts.nextDueCount},
      {"movedUp", static_cast<long>(result.nationsMovedUp.size())},
  };
  JsonObject object;
  for (const auto& [name, value] : numbers) object.field(name, std::to_string(value));
  const std::string learn = object.field("nextDue", nextDue)
                                .field("lessonDone", counts.lessonDone() ? "true" : "false")
                                .field("moved", places(result.nationsMovedUp))
                                .field("met", places(result.nationsMet))
                                .field("kept", kept ? "true" : "false")
                                .text();
  std::string json = endJson(result, edition);
  json.pop_back();
  return json + ",\"learn\":" + learn + "}";
}

std::string progressCountsJson(const engine::ProgressCounts& counts) {
  return JsonObject()
      .field("known", std::to_string(counts.known))
      .field("due", std::to_string(counts.dueToday))
      .field("fresh", std::to_string(counts.fresh))
      .field("total", std::to_string(counts.total))
      .text();
}

std::string nationsJson(const engine::Edition& edition) {
  std::string rows = "[";
  for (const engine::NationRow& nation : edition.nations) {
    if (rows.size() > 1) rows += ',';
    rows += '[';
    rows += jsonString(nation.name);
    rows += ',';
    rows += jsonString(nation.capital);
    rows += ']';
  }
  return rows + "]";
}

}  // namespace web
