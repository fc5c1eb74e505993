#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// Names to their places (0, 1, 2 ...), found in constant time, so that
// reading and merging a progress grow with its length alone: open
// addressing over FNV-1a hashes, in a table kept at least twice as large
// as the names in it. The names stay where they are: `nameOf(names,
// place)` gives a place's name, for the table to compare and to grow. One
// function for every use, not a template: the page's WebAssembly carries it
// once.
class NameIndex {
 public:
  using NameOf = std::string_view (*)(const void* names, int place);
  NameIndex(NameOf nameOf, const void* names) : nameOf_(nameOf), names_(names) {}

  // The place of `name`, or -1.
  int find(std::string_view name) const;
  // Adds `name`, not in the index yet, at `place`.
  void add(std::string_view name, int place);

 private:
  std::size_t slotOf(std::string_view name) const;

  NameOf nameOf_;
  const void* names_;
  std::vector<int> slots_;  // a place + 1; 0 where empty
  std::size_t count_ = 0;
};

}  // namespace engine
