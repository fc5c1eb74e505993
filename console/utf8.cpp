/*
 * Decodes and encodes single UTF-8 characters. utf8Prefix tells bytes that may still grow into a
 * character from bytes that cannot, so a caller reading piecemeal can wait for more or give up.
 * utf8Of goes the other way and keeps to the same limits.
 */
#include "console/utf8.h"

namespace console {

namespace {

// The bytes a lead byte may have next.
struct SecondByteRange {
  unsigned char low = 0x80;
  unsigned char high = 0xbf;
};

// These leads narrow the second byte: 0xe0 0x80 would open an overlong form, 0xed 0xa0 a
// surrogate, 0xf4 0x90 a value above U+10FFFF.
SecondByteRange secondByteRange(unsigned char lead) {
  switch (lead) {
    case 0xe0:
      return {0xa0, 0xbf};
    case 0xed:
      return {0x80, 0x9f};
    case 0xf0:
      return {0x90, 0xbf};
    case 0xf4:
      return {0x80, 0x8f};
    default:
      return {};
  }
}

}  // namespace

Utf8Prefix utf8Prefix(std::string_view bytes) {
  if (bytes.empty()) return {Utf8Prefix::kIncomplete};
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {Utf8Prefix::kComplete, lead, 1};
  std::size_t continuation = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    continuation = 1;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    continuation = 2;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    continuation = 3;
  } else {
    return {};
  }
  const SecondByteRange second = secondByteRange(lead);
  // Keeps the lead's payload bits: for 0xe2 the mask is 0x3f >> 2 = 0x0f, leaving 2; the bytes
  // 0x82 and 0xac then bring it to 0x20ac.
  unsigned codePoint = lead & (0x3fu >> continuation);
  for (std::size_t i = 1; i <= continuation; ++i) {
    // Reached only when the bytes so far fit, so a wrong byte is malformed even in a short input.
    if (i >= bytes.size()) return {Utf8Prefix::kIncomplete};
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const unsigned char low = i == 1 ? second.low : 0x80;
    const unsigned char high = i == 1 ? second.high : 0xbf;
    if (byte < low || byte > high) return {};
    codePoint = (codePoint << 6) | (byte & 0x3fu);
  }
  return {Utf8Prefix::kComplete, codePoint, continuation + 1};
}

std::string utf8Of(unsigned codePoint) {
  const auto byte = [](unsigned value) { return static_cast<char>(value); };
  if (codePoint < 0x80) return std::string(1, byte(codePoint));
  if (codePoint < 0x800) return {byte(0xc0 | (codePoint >> 6)), byte(0x80 | (codePoint & 0x3f))};
  if (codePoint >= 0xd800 && codePoint <= 0xdfff) return "";
  if (codePoint < 0x10000) {
    return {byte(0xe0 | (codePoint >> 12)), byte(0x80 | ((codePoint >> 6) & 0x3f)),
            byte(0x80 | (codePoint & 0x3f))};
  }
  if (codePoint > 0x10ffff) return "";
  return {byte(0xf0 | (codePoint >> 18)), byte(0x80 | ((codePoint >> 12) & 0x3f)),
          byte(0x80 | ((codePoint >> 6) & 0x3f)), byte(0x80 | (codePoint & 0x3f))};
}

char keyCharacter(unsigned codePoint, char lead) {
  return codePoint <= 0xff ? static_cast<char>(codePoint) : lead;
}

}  // namespace console
