#pragma once

// A program's editions are put together from parts: its screens (title,
// introduction, start-up variant and rows), shared by both of its editions,
// and the nation table of each.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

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

// Lines followed by more lines, as one list.
template <std::size_t N, std::size_t M>
constexpr std::array<std::string_view, N + M> followedBy(const std::string_view (&lines)[N],
                                                         const std::string_view (&more)[M]) {
  std::array<std::string_view, N + M> all{};
  for (std::size_t i = 0; i < N; ++i) all[i] = lines[i];
  for (std::size_t i = 0; i < M; ++i) all[N + i] = more[i];
  return all;
}

}  // namespace editions
