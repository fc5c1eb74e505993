#pragma once

#include <string>

namespace console {

// A number as the console prints it: "-" or a blank, the value in at most
// seven significant digits (no point for whole values, no leading zero before
// the point, exponent form when the fixed form would need more than seven
// digit places), then a blank. 75 gives " 75 ", -2.5 gives "-2.5 ",
// 12345678 gives " 1.234568E+07 ".
std::string formatNumber(double value);

}  // namespace console
