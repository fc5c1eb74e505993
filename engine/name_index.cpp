/*
 * Looks names up by linear probing. Both find and add go through slotOf, which stops at the name's
 * own slot or at the first free one.
 */
#include "engine/name_index.h"

#include <cstdint>

namespace engine {

std::size_t NameIndex::slotOf(std::string_view name) const {
  std::uint32_t hash = 2166136261U;
  for (const char ch : name) hash = (hash ^ static_cast<unsigned char>(ch)) * 16777619U;
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = hash & mask;
  while (slots_[slot] != 0 && nameOf_(names_, slots_[slot] - 1) != name) slot = (slot + 1) & mask;
  return slot;
}

int NameIndex::find(std::string_view name) const {
  return slots_.empty() ? -1 : slots_[slotOf(name)] - 1;
}

void NameIndex::add(std::string_view name, int place) {
  // Growing comes first, so that a probe has a free slot to end on: 16 slots take 8 names, the
  // ninth doubles them.
  if (2 * (count_ + 1) > slots_.size()) {
    std::vector<int> old(slots_.size() < 8 ? 16 : 2 * slots_.size(), 0);
    old.swap(slots_);
    for (const int taken : old) {
      if (taken != 0) slots_[slotOf(nameOf_(names_, taken - 1))] = taken;
    }
  }
  slots_[slotOf(name)] = place + 1;
  ++count_;
}

}  // namespace engine
