#include "console/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace console {

namespace {

constexpr int kDigits = 7;

// "E+07", "E-12": the exponent's sign and at least two digits.
std::string exponentText(int exponent) {
  const int magnitude = std::abs(exponent);
  return std::string("E") + (exponent < 0 ? '-' : '+') + (magnitude < 10 ? "0" : "") +
         std::to_string(magnitude);
}

std::string exponentForm(std::string_view digits, int exponent) {
  std::string out(1, digits.front());
  if (digits.size() > 1) {
    out += '.';
    out += digits.substr(1);
  }
  return out + exponentText(exponent);
}

std::string fixedForm(std::string_view digits, int exponent) {
  const int count = static_cast<int>(digits.size());
  if (exponent < 0) {
    // Appended in place: "." + std::string(...) inserts at the front of the
    // temporary, which GCC 12 at -O3 takes for an overlapping copy (a false
    // -Wrestrict).
    std::string out = ".";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
    return out;
  }
  const auto integerPlaces = static_cast<std::size_t>(exponent) + 1;
  if (count <= exponent + 1) {
    return std::string(digits) + std::string(integerPlaces - digits.size(), '0');
  }
  return std::string(digits.substr(0, integerPlaces)) + "." +
         std::string(digits.substr(integerPlaces));
}

// The sign, then at most seven significant `digits` (the first not 0) of a
// value whose first digit stands for 10^exponent, then a blank.
std::string shown(std::string out, std::string digits, int exponent) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int count = static_cast<int>(digits.size());
  const int places = exponent >= 0 ? std::max(exponent + 1, count) : -exponent - 1 + count;
  out += places <= kDigits ? fixedForm(digits, exponent) : exponentForm(digits, exponent);
  return out + " ";
}

// `digits` (decimal, no leading zero) rounded to seven, halves to even, as
// the C library rounds an exact decimal value; the exponent grows by one
// when 9999999.5 and the like round up to ten million.
void roundToSeven(std::string& digits, int& exponent) {
  if (digits.size() <= kDigits) return;
  const std::string_view rest = std::string_view(digits).substr(kDigits);
  const bool half = rest.front() == '5' && rest.find_first_not_of('0', 1) == std::string_view::npos;
  const bool up = rest.front() > '5' || (rest.front() == '5' && !half) ||
                  (half && (digits[kDigits - 1] - '0') % 2 == 1);
  digits.resize(kDigits);
  if (!up) return;
  int place = kDigits - 1;
  while (place >= 0 && digits[static_cast<std::size_t>(place)] == '9') {
    digits[static_cast<std::size_t>(place--)] = '0';
  }
  if (place >= 0) {
    ++digits[static_cast<std::size_t>(place)];
  } else {
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    ++exponent;
  }
}

}  // namespace

std::string formatNumber(double value) {
  std::string out = std::signbit(value) && value != 0.0 ? "-" : " ";
  const double magnitude = std::fabs(value);
  if (magnitude == 0.0) return out + "0 ";

  // Round to seven significant digits: "d.dddddde+XX".
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*e", kDigits - 1, magnitude);
  std::string digits;
  digits += buffer[0];
  digits.append(buffer + 2, static_cast<std::size_t>(kDigits - 1));
  return shown(out, digits, std::atoi(buffer + kDigits + 2));
}

std::string formatWholeNumber(std::int64_t value) {
  // The whole value of the double the console would print: every int64 up
  // to 2^53 as it is, larger ones rounded as that conversion rounds them.
  const auto asDouble = static_cast<double>(value);
  const auto magnitude = static_cast<std::uint64_t>(std::fabs(asDouble));
  const std::string out = value < 0 ? "-" : " ";
  std::string digits = std::to_string(magnitude);
  // Seven digits or fewer show as they are; more always in exponent form,
  // even once rounded.
  if (digits.size() <= kDigits) return out + digits + " ";
  int exponent = static_cast<int>(digits.size()) - 1;
  roundToSeven(digits, exponent);
  while (digits.back() == '0') digits.pop_back();
  return out + exponentForm(digits, exponent) + " ";
}

}  // namespace console
