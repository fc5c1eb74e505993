/*
 * Sorts each named record of a stored progress into the edition's nations or the kept ones. Both
 * share one run of place numbers, the edition's first, which index_, lineOf_ and nameOf all go by:
 * with 50 edition nations, place 51 is kept[1]. The kept list must be empty at construction, or
 * lineOf_ would fall out of step with it.
 */
#include "engine/progress_placing.h"

#include <cstddef>

namespace engine {

// On a tie `mine` stays, and a new `other` never wins.
bool answeredLater(const NationProgress& other, const NationProgress& mine) {
  return !other.isNew() && (mine.isNew() || other.last > mine.last);
}

ProgressPlacing::ProgressPlacing(const Edition& edition, StoredProgress& read)
    : read_(read), index_(&ProgressPlacing::nameOf, this) {
  names_.reserve(edition.nations.size());
  for (const NationRow& nation : edition.nations) names_.push_back(shownNationName(nation.name));
  lineOf_.assign(names_.size(), 0);
  for (std::size_t k = 0; k < names_.size(); ++k) index_.add(names_[k], static_cast<int>(k));
}

std::string_view ProgressPlacing::nameOf(const void* placing, int place) {
  const auto& self = *static_cast<const ProgressPlacing*>(placing);
  const auto at = static_cast<std::size_t>(place);
  return at < self.names_.size() ? std::string_view(self.names_[at])
                                 : self.read_.kept[at - self.names_.size()].name;
}

bool ProgressPlacing::place(std::string_view name, const NationProgress& progress, int line,
                            std::string& problem) {
  const bool before = read_.version < 2;
  if (before && name.empty()) {
    ++read_.blankNamesDropped;
    return true;
  }
  if (name.size() > progress_limits::kMostNameBytes) {
    problem = "the name \"" + shownFileText(name) + "\" is longer than the " +
              std::to_string(progress_limits::kMostNameBytes) + " bytes a name may be";
    return false;
  }
  const int found = index_.find(name);
  if (found < 0) {
    // The edition's nations all count towards the limit, whether the progress names them or not.
    if (names_.size() + read_.kept.size() >=
        static_cast<std::size_t>(progress_limits::kMostNations)) {
      problem = "more nations than the " + std::to_string(progress_limits::kMostNations) +
                " a progress may hold";
      return false;
    }
    // Taken before the push, while the size of kept is still the new entry's position. The entry
    // goes in before index_ learns its place, so that nameOf can resolve it.
    const auto place = static_cast<int>(names_.size() + read_.kept.size());
    read_.kept.push_back({std::string(name), progress});
    lineOf_.push_back(line + 1);
    index_.add(name, place);
    return true;
  }
  const auto at = static_cast<std::size_t>(found);
  if (lineOf_[at] != 0 && !before) {
    problem = shownFileText(name) + " is named twice (also on line " +
              std::to_string(lineOf_[at] - 1) + ")";
    return false;
  }
  NationProgress& placed =
      at < names_.size() ? read_.nations[at] : read_.kept[at - names_.size()].progress;
  if (lineOf_[at] == 0) {
    if (at < names_.size()) ++read_.editionLines;
    lineOf_[at] = line + 1;
    placed = progress;
  } else if (answeredLater(progress, placed)) {
    placed = progress;
  }
  return true;
}

}  // namespace engine
