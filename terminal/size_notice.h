#pragma once

#include <string>
#include <vector>

namespace terminal {

// What a terminal too small for the screen shows in its place: a short plain
// sentence with the size needed and the size now, broken into lines that fit
// the terminal's width and cut to its height.
std::vector<std::string> sizeNotice(int neededColumns, int neededRows, int columns, int rows);

}  // namespace terminal
