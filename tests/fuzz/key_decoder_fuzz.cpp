// libFuzzer target: random bytes, arriving at random moments, through the
// key decoder. The input is a series of chunks, each a byte of delay in
// milliseconds, a byte of length, then that many bytes of terminal input.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "console/key_decoder.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// A key as the PC keyboard gives it: one character, or 0 and a scan code.
void checkKey(const std::string& key) {
  check(key.size() == 1 || (key.size() == 2 && key[0] == '\0'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  console::KeyDecoder decoder;
  std::int64_t now = 1'000;
  std::string fed;
  std::vector<std::string> keys;
  const auto drain = [&] {
    while (auto key = decoder.next(now)) {
      checkKey(*key);
      keys.push_back(std::move(*key));
    }
    // Whatever waits is waiting for the rest of a sequence, and not for long.
    if (const auto deadline = decoder.deadline()) {
      check(*deadline > now && *deadline <= now + console::KeyDecoder::kEscapeWaitMs);
    }
  };

  std::size_t at = 0;
  while (at + 2 <= size) {
    now += data[at];
    std::size_t length = data[at + 1];
    at += 2;
    if (length > size - at) length = size - at;
    const std::string_view chunk(reinterpret_cast<const char*>(data + at), length);
    at += length;
    drain();  // keys decided before these bytes came
    decoder.feed(chunk, now);
    fed.append(chunk);
    drain();
  }
  now += console::KeyDecoder::kEscapeWaitMs;
  drain();
  // Once the wait is over, every byte has been decided.
  check(!decoder.deadline().has_value());
  check(!decoder.next(now + 1'000).has_value());
  check(keys.size() <= fed.size());

  // No key is Esc but an escape byte, and no key a digit but a digit byte or
  // the keypad's sequence (ESC O then a letter): no byte sequence spells
  // either in disguise.
  const auto count = [](const auto& items, const auto& wanted) {
    return static_cast<std::size_t>(std::count_if(items.begin(), items.end(), wanted));
  };
  const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
  std::size_t keypadSequences = 0;
  for (std::size_t i = 0; i + 1 < fed.size(); ++i) {
    if (fed[i] == '\x1b' && fed[i + 1] == 'O') ++keypadSequences;
  }
  check(count(keys, [](const std::string& key) { return key == "\x1b"; }) <=
        count(fed, [](char ch) { return ch == '\x1b'; }));
  check(count(keys, [&](const std::string& key) { return key.size() == 1 && isDigit(key[0]); }) <=
        count(fed, isDigit) + keypadSequences);
  check(decoder.pending() == 0);

  // Plain ASCII with no escape byte: one key per byte, as typed, with DEL as
  // backspace.
  bool plain = true;
  for (const char ch : fed) {
    if (ch == '\x1b' || static_cast<unsigned char>(ch) >= 0x80) plain = false;
  }
  if (plain) {
    check(keys.size() == fed.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      check(keys[i] == std::string(1, fed[i] == '\x7f' ? '\x08' : fed[i]));
    }
  }
  return 0;
}
