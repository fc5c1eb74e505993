#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

// The years an edition's nations are of: those of the mid-1980s, or of
// today (--today, the page's "today" drills).
enum class Era { kClassic, kToday };

// The ways a question asks, each a quiz of its own with the same frame,
// score panel and learn mode:
enum class QuestionKind {
  kCapitalOf,    // the drill's own: the capital of a nation, among five cities
  kNationOf,     // the nation of a capital, among five nations
  kWhereIs,      // where a nation lies, among five places marked on the map
  kTypeCapital,  // the capital of a nation, typed from memory
};
inline constexpr std::array kQuestionKinds{QuestionKind::kCapitalOf, QuestionKind::kNationOf,
                                           QuestionKind::kWhereIs, QuestionKind::kTypeCapital};

// The kind's name as the drill's names carry it (the learn mode's progress
// of each kind is a drill of its own: africa-reverse.progress), "" for the
// drill's own kind.
constexpr std::string_view kindName(QuestionKind kind) {
  switch (kind) {
    case QuestionKind::kCapitalOf:
      return "";
    case QuestionKind::kNationOf:
      return "reverse";
    case QuestionKind::kWhereIs:
      return "where";
    case QuestionKind::kTypeCapital:
      return "type";
  }
  return "";
}

// The name a drill's learn progress is kept under: the program's, then
// "-today" for the present-day edition, then the kind's, "-reverse" and so
// on: "africa", "africa-today-where". The terminal's progress file is this
// and ".progress".
inline std::string drillName(std::string_view program, Era era, QuestionKind kind) {
  std::string name(program);
  if (era == Era::kToday) name += "-today";
  if (const std::string_view suffix = kindName(kind); !suffix.empty()) {
    name += '-';
    name += suffix;
  }
  return name;
}

// Whether the kind's options are nations, each standing for one of the
// table (but the "None of the above" of the nation of a capital).
constexpr bool optionsAreNations(QuestionKind kind) {
  return kind == QuestionKind::kNationOf || kind == QuestionKind::kWhereIs;
}

// Whether the kind needs the edition's atlas (engine/atlas.h).
constexpr bool needsAtlas(QuestionKind kind) {
  return optionsAreNations(kind);
}

}  // namespace engine
