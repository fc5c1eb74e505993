#pragma once

#include <cstdint>
#include <string>

namespace console {

// A number as the console prints it: "-" or a blank, the value in at most
// seven significant digits (no point for whole values, no leading zero before
// the point, exponent form when the fixed form would need more than seven
// digit places), then a blank. 75 gives " 75 ", -2.5 gives "-2.5 ",
// 12345678 gives " 1.234568E+07 ".
std::string formatNumber(double value);

// formatNumber(static_cast<double>(value)), worked out in whole numbers:
// without the C library's formatting of floating-point values, which a
// program that prints only whole numbers then need not carry.
std::string formatWholeNumber(std::int64_t value);

}  // namespace console
