#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Names to their places (0, 1, 2 ...), found in constant time, so that
// reading, merging and writing a progress grow with its length alone: open
// addressing over FNV-1a hashes, in a table kept at least twice as large
// as the names in it. The names stay where they are: `nameOf(place)` gives
// a place's name, for the table to compare and to grow.
class NameIndex {
 public:
  // The place of `name`, or -1.
  template <class NameOf>
  int find(std::string_view name, const NameOf& nameOf) const {
    return slots_.empty() ? -1 : slots_[slotOf(name, nameOf)] - 1;
  }

  // Adds `name`, not in the index yet, at `place`.
  template <class NameOf>
  void add(std::string_view name, int place, const NameOf& nameOf) {
    if (2 * (count_ + 1) > slots_.size()) grow(nameOf);
    slots_[slotOf(name, nameOf)] = place + 1;
    ++count_;
  }

 private:
  template <class NameOf>
  std::size_t slotOf(std::string_view name, const NameOf& nameOf) const {
    std::uint32_t hash = 2166136261U;
    for (const char ch : name) hash = (hash ^ static_cast<unsigned char>(ch)) * 16777619U;
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hash & mask;
    while (slots_[slot] != 0 && nameOf(slots_[slot] - 1) != name) slot = (slot + 1) & mask;
    return slot;
  }

  template <class NameOf>
  void grow(const NameOf& nameOf) {
    std::vector<int> old(slots_.size() < 8 ? 16 : 2 * slots_.size(), 0);
    old.swap(slots_);
    for (const int taken : old) {
      if (taken != 0) slots_[slotOf(nameOf(taken - 1), nameOf)] = taken;
    }
  }

  std::vector<int> slots_;  // a place + 1; 0 where empty
  std::size_t count_ = 0;
};

}  // namespace engine
