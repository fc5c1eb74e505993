#pragma once

// A program's editions are put together from parts: its screens (title,
// introduction, start-up variant and rows), shared by both of its editions,
// and the nation table of each.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/edition.h"

namespace editions {

// What a program shows around its nation tables, the same in both of its
// editions: the title and introduction lines, the start-up variant and the
// three screen rows (see engine::Edition for each).
struct Screens {
  std::span<const std::string_view> titleLines;
  std::span<const std::string_view> introLines;
  bool warmUpAfterIntro = false;
  int pleaseWaitRow = 0;
  int scoreRow = 0;
  int promptRow = 0;
};

// The screens around a nation table: an edition.
constexpr engine::Edition withNations(const Screens& screens,
                                      std::span<const engine::NationRow> nations) {
  return engine::Edition{.titleLines = screens.titleLines,
                         .introLines = screens.introLines,
                         .nations = nations,
                         .warmUpAfterIntro = screens.warmUpAfterIntro,
                         .pleaseWaitRow = screens.pleaseWaitRow,
                         .scoreRow = screens.scoreRow,
                         .promptRow = screens.promptRow};
}

// The same screens under other title and introduction lines.
constexpr Screens withTexts(Screens screens, std::span<const std::string_view> titleLines,
                            std::span<const std::string_view> introLines) {
  screens.titleLines = titleLines;
  screens.introLines = introLines;
  return screens;
}

// How many lines a list of lines holds, from its type: a C array's or a
// std::array's length.
template <typename Lines>
constexpr std::size_t lineCount() {
  if constexpr (std::is_array_v<Lines>) {
    return std::extent_v<Lines>;
  } else {
    return std::tuple_size_v<Lines>;
  }
}

// Lines followed by more lines, as one list.
template <typename Lines, typename More>
constexpr std::array<std::string_view, lineCount<Lines>() + lineCount<More>()> followedBy(
    const Lines& lines, const More& more) {
  std::array<std::string_view, lineCount<Lines>() + lineCount<More>()> all{};
  std::size_t i = 0;
  for (const std::string_view line : lines) all[i++] = line;
  for (const std::string_view line : more) all[i++] = line;
  return all;
}

// The end of the monsoon, andes and europe introductions, the same in all
// three: how a wrong answer brings the question back.
inline constexpr std::string_view kRetryNote[] = {
    "",
    "The program continues repeating a ques-",
    "tion as long as you are making in-",
    "correct responses. Watch the selections",
    "change somewhat with each incorrect",
    "response, however -- the changes pro-",
    "vide clues to the correct answer.",
};

}  // namespace editions
