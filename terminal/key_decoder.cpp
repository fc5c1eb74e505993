#include "terminal/key_decoder.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/scan_codes.h"
#include "console/utf8.h"

namespace terminal {

namespace {

constexpr unsigned char kEsc = 0x1b;
constexpr std::size_t kLongestSequence = KeyDecoder::kLongestSequence;

using namespace console::scan;
using console::extendedKey;
using console::keyCharacter;
using console::Utf8Prefix;
using console::utf8Prefix;
constexpr int kF6 = functionKey(6);
constexpr int kAltO = kAltLetters['o' - 'a'];

constexpr unsigned char kBel = 0x07;

struct Decoded {
  // kString: the introducer of a control string, `length` bytes; `key` is
  // the BEL when that ends the string as well as ST does.
  enum Kind { kIncomplete, kKey, kDropped, kString } kind = kIncomplete;
  std::size_t length = 0;
  std::string key;
};

Decoded incomplete() {
  return {};
}
Decoded key(std::size_t length, std::string text) {
  return {Decoded::kKey, length, std::move(text)};
}
Decoded extended(std::size_t length, int scanCode) {
  return key(length, extendedKey(scanCode));
}
Decoded dropped(std::size_t length) {
  return {Decoded::kDropped, length, {}};
}

unsigned char at(std::string_view bytes, std::size_t i) {
  return static_cast<unsigned char>(bytes[i]);
}

// The numeric fields of a parameter string such as "15;2"; nothing when a
// field holds anything but digits.
std::optional<std::vector<int>> numericFields(std::string_view params) {
  std::vector<int> fields{0};
  for (char ch : params) {
    if (ch == ';') {
      fields.push_back(0);
    } else if (ch >= '0' && ch <= '9') {
      if (fields.back() > 9999) return std::nullopt;
      fields.back() = fields.back() * 10 + (ch - '0');
    } else {
      return std::nullopt;
    }
  }
  return fields;
}

// The scan code of a control sequence ending in `final`, or 0 when it is not
// a key. A modifier field ("1;5A", "15;2~") is accepted and left aside: the
// key is the same key.
int csiScanCode(std::string_view params, unsigned char final) {
  const auto fields = numericFields(params);
  if (!fields) return 0;
  const int first = fields->front();
  if (final == '~') {
    switch (first) {
      case 1:
      case 7:
        return kHome;
      case 2:
        return kInsert;
      case 3:
        return kDelete;
      case 4:
      case 8:
        return kEnd;
      case 5:
        return kPageUp;
      case 6:
        return kPageDown;
      case 11:
      case 12:
      case 13:
      case 14:
      case 15:
        return kF1 + first - 11;
      case 17:
      case 18:
      case 19:
      case 20:
      case 21:
        return kF6 + first - 17;
      case 23:
        return kF11;
      case 24:
        return kF12;
      default:
        return 0;
    }
  }
  // Letter-final keys carry no parameter, or "1;modifier".
  if (!params.empty() && first != 1) return 0;
  switch (final) {
    case 'A':
      return kUp;
    case 'B':
      return kDown;
    case 'C':
      return kRight;
    case 'D':
      return kLeft;
    case 'H':
      return kHome;
    case 'F':
      return kEnd;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return kF1 + (final - 'P');
    case 'Z':
      return params.empty() ? kShiftTab : 0;
    default:
      return 0;
  }
}

// ESC [ ...
Decoded decodeCsi(std::string_view bytes, bool expired) {
  const std::size_t size = bytes.size();
  if (size == 2) return expired ? dropped(2) : incomplete();

  if (at(bytes, 2) == '[') {  // Linux console F1-F5: ESC [ [ A to E
    if (size == 3) return expired ? dropped(3) : incomplete();
    const unsigned char final = at(bytes, 3);
    if (final >= 'A' && final <= 'E') return extended(4, kF1 + (final - 'A'));
    return final >= 0x40 && final <= 0x7e ? dropped(4) : dropped(3);
  }
  if (at(bytes, 2) == 'M') {  // X10 mouse report: three raw bytes follow
    if (size < 6) return expired ? dropped(size) : incomplete();
    return dropped(6);
  }

  std::size_t i = 2;
  while (i < size && at(bytes, i) >= 0x30 && at(bytes, i) <= 0x3f) ++i;
  const std::size_t paramsEnd = i;
  while (i < size && at(bytes, i) >= 0x20 && at(bytes, i) <= 0x2f) ++i;
  if (i == size) {
    return expired || size >= kLongestSequence ? dropped(size) : incomplete();
  }
  const unsigned char final = at(bytes, i);
  if (final < 0x40 || final > 0x7e) return dropped(i);  // broken off: keep the stray byte
  if (i != paramsEnd) return dropped(i + 1);
  const int scanCode = csiScanCode(bytes.substr(2, paramsEnd - 2), final);
  return scanCode != 0 ? extended(i + 1, scanCode) : dropped(i + 1);
}

// ESC O ...: cursor and function keys in application mode, and the keypad.
Decoded decodeSs3(std::string_view bytes, bool expired) {
  const std::size_t size = bytes.size();
  if (size == 2) return expired ? extended(2, kAltO) : incomplete();
  std::size_t i = 2;
  while (i < size && ((at(bytes, i) >= '0' && at(bytes, i) <= '9') || at(bytes, i) == ';')) ++i;
  if (i == size) return expired || size >= kLongestSequence ? dropped(size) : incomplete();
  const unsigned char final = at(bytes, i);
  if (final < 0x40 || final > 0x7e) return extended(2, kAltO);
  const std::size_t length = i + 1;
  switch (final) {
    case 'A':
      return extended(length, kUp);
    case 'B':
      return extended(length, kDown);
    case 'C':
      return extended(length, kRight);
    case 'D':
      return extended(length, kLeft);
    case 'H':
      return extended(length, kHome);
    case 'F':
      return extended(length, kEnd);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return extended(length, kF1 + (final - 'P'));
    case 'M':
      return key(length, "\r");
    case 'X':
      return key(length, "=");
    default:
      break;
  }
  if (final >= 'j' && final <= 'y') {  // keypad * + , - . / 0-9
    return key(length, std::string(1, static_cast<char>(final - 'j' + '*')));
  }
  return dropped(length);
}

Decoded decodeEscape(std::string_view bytes, bool expired);

// ESC ESC ...: Esc with Alt, or a whole key sequence with Alt (rxvt, PuTTY),
// which is that key.
Decoded decodeEscapedEscape(std::string_view bytes, bool expired) {
  if (bytes.size() == 2) return expired ? key(2, "\x1b") : incomplete();
  const unsigned char third = at(bytes, 2);
  if (third != '[' && third != 'O') return key(2, "\x1b");
  Decoded inner = decodeEscape(bytes.substr(1), expired || bytes.size() > kLongestSequence);
  if (inner.kind == Decoded::kKey || inner.kind == Decoded::kDropped) ++inner.length;
  return inner;
}

// ESC ] (OSC), ESC P (DCS), ESC _ (APC), ESC ^ (PM), ESC X (SOS): a control
// string once anything follows within the wait. Alone, ESC P and ESC X are
// Alt+P and Alt+X.
Decoded decodeStringIntroducer(std::string_view bytes, bool expired) {
  const unsigned char second = at(bytes, 1);
  if (bytes.size() > 2) return {Decoded::kString, 2, second == ']' ? "\x07" : ""};
  if (!expired) return incomplete();
  if (second == 'P' || second == 'X') {
    return extended(2, kAltLetters[static_cast<std::size_t>(second - 'A')]);
  }
  return dropped(2);
}

bool introducesString(unsigned char second) {
  return second == ']' || second == 'P' || second == '_' || second == '^' || second == 'X';
}

// ESC followed by at least one byte.
Decoded decodeEscape(std::string_view bytes, bool expired) {
  const unsigned char second = at(bytes, 1);
  if (second == kEsc) return decodeEscapedEscape(bytes, expired);
  if (second == '[') return decodeCsi(bytes, expired);
  if (second == 'O') return decodeSs3(bytes, expired);
  if (introducesString(second)) return decodeStringIntroducer(bytes, expired);
  if (second >= 'a' && second <= 'z')
    return extended(2, kAltLetters[static_cast<std::size_t>(second - 'a')]);
  if (second >= 'A' && second <= 'Z')
    return extended(2, kAltLetters[static_cast<std::size_t>(second - 'A')]);
  if (second >= '1' && second <= '9') return extended(2, kAlt1 + (second - '1'));
  if (second == '0') return extended(2, kAlt0);
  if (second == '-') return extended(2, kAltMinus);
  if (second == '=') return extended(2, kAltEquals);
  // Alt+Space gives the space bar's own character on a PC keyboard.
  if (second == ' ') return key(2, " ");
  // Alt with any other key: not a key the PC keyboard gives. With a
  // character beyond ASCII, drop its continuation bytes too.
  std::size_t length = 2;
  if (second >= 0x80) {
    while (length < bytes.size() && (at(bytes, length) & 0xc0) == 0x80) ++length;
  }
  return dropped(length);
}

// A character beyond ASCII sent as UTF-8 is one key: its Latin-1 code, as
// the PC's keyboard gives the characters of its upper half (see
// keyCharacter), or beyond Latin-1 the character itself in UTF-8, so that
// a letter typed into an answer is the letter whatever the locale. A byte
// that cannot stand where it is, a lead without its continuation among
// them, is a key of its own.
Decoded decodeUtf8(std::string_view bytes, bool expired) {
  const std::string single(1, bytes[0]);
  const Utf8Prefix prefix = utf8Prefix(bytes);
  switch (prefix.status) {
    case Utf8Prefix::kComplete:
      if (prefix.codePoint > 0xff)
        return key(prefix.length, std::string(bytes.substr(0, prefix.length)));
      return key(prefix.length, std::string(1, keyCharacter(prefix.codePoint, bytes[0])));
    case Utf8Prefix::kIncomplete:
      return expired ? key(1, single) : incomplete();
    case Utf8Prefix::kMalformed:
      break;
  }
  return key(1, single);
}

Decoded decode(std::string_view bytes, bool expired) {
  const unsigned char first = at(bytes, 0);
  if (first == kEsc) {
    if (bytes.size() == 1) return expired ? key(1, "\x1b") : incomplete();
    return decodeEscape(bytes, expired);
  }
  if (first == 0x7f) return key(1, "\x08");
  if (first < 0x80) return key(1, std::string(1, static_cast<char>(first)));
  return decodeUtf8(bytes, expired);
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes, std::int64_t nowMs) {
  if (bytes.empty()) return;
  const bool afterGap = listening_ && nowMs >= listeningSince_ + kEscapeWaitMs;
  // A string whose bytes have all been dropped ends at the gap.
  if (afterGap && pending() == 0) inString_ = false;
  listening_ = false;
  bytes_.append(bytes);
  arrivals_.push_back({base_ + bytes_.size(), afterGap});
}

std::optional<std::string> KeyDecoder::next(std::int64_t nowMs) {
  while (head_ < bytes_.size()) {
    const std::size_t end = runEnd();
    // Later bytes came after a gap: the run before them is over.
    const bool expired =
        end < bytes_.size() || (listening_ && nowMs >= listeningSince_ + kEscapeWaitMs);
    if (inString_) {
      if (!skipString(end, expired)) return listen(nowMs);
      continue;
    }
    Decoded decoded = decode(std::string_view(bytes_).substr(head_, end - head_), expired);
    if (decoded.kind == Decoded::kIncomplete) return listen(nowMs);
    consume(decoded.length);
    if (decoded.kind == Decoded::kString) {
      inString_ = true;
      belEndsString_ = !decoded.key.empty();
    } else if (decoded.kind == Decoded::kKey) {
      return std::move(decoded.key);
    }
  }
  if (inString_ && listening_ && nowMs >= listeningSince_ + kEscapeWaitMs) inString_ = false;
  return listen(nowMs);
}

std::optional<std::int64_t> KeyDecoder::deadline() const {
  if (pending() == 0 || !listening_) return std::nullopt;
  return listeningSince_ + kEscapeWaitMs;
}

std::optional<std::string> KeyDecoder::listen(std::int64_t nowMs) {
  if (!listening_) {
    listening_ = true;
    listeningSince_ = nowMs;
  }
  return std::nullopt;
}

// Where the run of bytes that the first waiting byte belongs to ends (an
// index into bytes_): at the first read after a gap.
std::size_t KeyDecoder::runEnd() const {
  for (std::size_t i = 1; i < arrivals_.size(); ++i) {
    if (arrivals_[i].afterGap) return arrivals_[i - 1].end - base_;
  }
  return bytes_.size();
}

// Drops the bytes of the control string under way, up to `end`; false
// while its terminator may be on its way.
bool KeyDecoder::skipString(std::size_t end, bool expired) {
  std::size_t i = head_;
  while (i < end && at(bytes_, i) != kEsc && !(belEndsString_ && at(bytes_, i) == kBel)) ++i;
  if (i == end) {
    // All of it the string's. No byte of a string waits for a later run:
    // the reader hears of a gap only after it has listened, which it does
    // only once the string has been dropped up to all that had come, but
    // for the escape of a terminator cut short (below). A gap then finds
    // nothing of the string waiting, and feed ends the string.
    consume(end - head_);
    return false;
  }
  consume(i - head_);
  if (at(bytes_, i) == kBel) {
    consume(1);
    inString_ = false;
    return true;
  }
  if (i + 1 == end) {
    if (!expired) return false;  // half a terminator so far
    consume(1);                  // a terminator cut short
    inString_ = false;
    return true;
  }
  // ESC \ ends the string; an escape with anything else ends it too, and
  // begins a sequence of its own, as on a terminal.
  if (at(bytes_, i + 1) == '\\') consume(2);
  inString_ = false;
  return true;
}

// Decided bytes are let go of in bulk, once they are the greater part of
// the buffer, so that a long paste costs time in proportion to its length.
void KeyDecoder::consume(std::size_t length) {
  head_ += length;
  while (!arrivals_.empty() && arrivals_.front().end <= base_ + head_) arrivals_.pop_front();
  if (head_ == bytes_.size()) {
    base_ += head_;
    bytes_.clear();
    head_ = 0;
  } else if (head_ >= 4096 && head_ * 2 >= bytes_.size()) {
    base_ += head_;
    bytes_.erase(0, head_);
    head_ = 0;
  }
}

}  // namespace terminal
