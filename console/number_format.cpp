#include "console/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace console {

namespace {

constexpr int kDigits = 7;

std::string exponentForm(std::string_view digits, int exponent) {
  std::string out(1, digits.front());
  if (digits.size() > 1) {
    out += '.';
    out += digits.substr(1);
  }
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return out + buffer;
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
  const int exponent = std::atoi(buffer + kDigits + 2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  const int count = static_cast<int>(digits.size());
  const int places = exponent >= 0 ? std::max(exponent + 1, count) : -exponent - 1 + count;
  out += places <= kDigits ? fixedForm(digits, exponent) : exponentForm(digits, exponent);
  return out + " ";
}

}  // namespace console
