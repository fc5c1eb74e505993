// libFuzzer target: random bytes, arriving at random moments, through the
// key decoder. The input is a series of chunks, each a byte of delay in
// milliseconds, a byte of length, then that many bytes of terminal input.
//
// The same chunks go through a second decoder with whole control strings
// among them, each split across reads: no byte inside a control string ever
// becomes a key, and the keys around the strings are the keys without them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "console/utf8.h"
#include "terminal/key_decoder.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// A key as the PC keyboard gives it: one character, or 0 and a scan code;
// or a character beyond Latin-1, well formed in UTF-8.
void checkKey(const std::string& key) {
  if (key.size() > 1 && static_cast<unsigned char>(key[0]) >= 0xc4) {
    const console::Utf8Prefix prefix = console::utf8Prefix(key);
    check(prefix.status == console::Utf8Prefix::kComplete && prefix.length == key.size() &&
          prefix.codePoint > 0xff);
    return;
  }
  check(key.size() == 1 || (key.size() == 2 && key[0] == '\0'));
}

using terminal::KeyDecoder;
constexpr std::int64_t kWait = KeyDecoder::kEscapeWaitMs;

// A chunk's delay byte at or above this puts a control string before the
// chunk in the second run.
constexpr std::uint8_t kStringMark = 200;

struct Chunk {
  std::int64_t delay;
  std::string_view bytes;
};

std::vector<Chunk> chunksOf(const std::uint8_t* data, std::size_t size) {
  std::vector<Chunk> chunks;
  std::size_t at = 0;
  while (at + 2 <= size) {
    const std::int64_t delay = data[at];
    std::size_t length = data[at + 1];
    at += 2;
    if (length > size - at) length = size - at;
    chunks.push_back({delay, std::string_view(reinterpret_cast<const char*>(data + at), length)});
    at += length;
  }
  return chunks;
}

// A control string made of a chunk's bytes: the kind and its terminator
// chosen by the delay, the bytes that would end it early left out.
std::string controlString(const Chunk& chunk) {
  static constexpr std::string_view kIntroducers[] = {"\x1b]", "\x1bP", "\x1b_", "\x1b^", "\x1bX"};
  const auto kind = static_cast<std::size_t>(chunk.delay) % 5;
  const bool byBel = kind == 0 && (chunk.delay & 1) != 0;
  std::string string(kIntroducers[kind]);
  for (const char ch : chunk.bytes) {
    if (ch != '\x1b' && !(kind == 0 && ch == '\x07')) string += ch;
  }
  string += byBel ? "\x07" : "\x1b\\";
  return string;
}

// Both runs over the chunks: keys decided as the reader takes them, with
// every sequence decided by a wait before each marked chunk.
std::vector<std::string> keysOf(const std::vector<Chunk>& chunks, bool withStrings) {
  KeyDecoder decoder;
  std::vector<std::string> keys;
  std::int64_t now = 1'000;
  const auto drain = [&] {
    while (auto key = decoder.next(now)) keys.push_back(std::move(*key));
  };
  for (const Chunk& chunk : chunks) {
    if (chunk.delay >= kStringMark) {
      now += kWait;
      drain();
      if (withStrings) {
        const std::string string = controlString(chunk);
        // In three reads, split where the chunk's first bytes say, each
        // within the wait of the one before.
        const std::size_t first =
            chunk.bytes.empty() ? 1
                                : 1 + static_cast<unsigned char>(chunk.bytes[0]) % string.size();
        const std::size_t second = first + (string.size() - std::min(first, string.size())) / 2;
        for (const auto& [from, to] : {std::pair{std::size_t{0}, first}, std::pair{first, second},
                                       std::pair{second, string.size()}}) {
          if (from >= std::min(to, string.size())) continue;
          decoder.feed(std::string_view(string).substr(from, to - from), now);
          const std::size_t before = keys.size();
          drain();
          check(keys.size() == before);  // nothing of the string is a key
          now += chunk.delay % kWait;
        }
        check(decoder.pending() == 0);
      }
    }
    now += chunk.delay % kWait;
    drain();
    decoder.feed(chunk.bytes, now);
    drain();
  }
  now += kWait;
  drain();
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  terminal::KeyDecoder decoder;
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
      check(*deadline > now && *deadline <= now + terminal::KeyDecoder::kEscapeWaitMs);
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
  now += terminal::KeyDecoder::kEscapeWaitMs;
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

  const auto chunks = chunksOf(data, size);
  check(keysOf(chunks, true) == keysOf(chunks, false));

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
