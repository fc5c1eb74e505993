#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/scan_codes.h"

namespace {

using console::extendedKey;
namespace scan = console::scan;
using terminal::KeyDecoder;
using Keys = std::vector<std::string>;

constexpr std::int64_t kWait = KeyDecoder::kEscapeWaitMs;

Keys drain(KeyDecoder& decoder, std::int64_t nowMs) {
  Keys keys;
  while (auto key = decoder.next(nowMs)) keys.push_back(*key);
  return keys;
}

// Bytes that arrive together in one read, decoded at once.
Keys decodeTogether(const std::string& bytes) {
  KeyDecoder decoder;
  decoder.feed(bytes, 1000);
  return drain(decoder, 1000);
}

TEST(KeyDecoderTest, CharacterKeysAndControlCharacters) {
  EXPECT_EQ(decodeTogether("a1 X"), (Keys{"a", "1", " ", "X"}));
  EXPECT_EQ(decodeTogether("\r\t\x08\x7f"), (Keys{"\r", "\t", "\x08", "\x08"}));
  // Ctrl+C, Ctrl+\, Ctrl+Z, Ctrl+S, Ctrl+Q are keys like any other.
  EXPECT_EQ(decodeTogether("\x03\x1c\x1a\x13\x11"), (Keys{"\x03", "\x1c", "\x1a", "\x13", "\x11"}));
}

TEST(KeyDecoderTest, KnownSequencesAreExtendedKeys) {
  struct Case {
    const char* bytes;
    int scanCode;
  };
  for (const Case c : {
           Case{"\x1b[A", scan::kUp},
           Case{"\x1b[B", scan::kDown},
           Case{"\x1b[C", scan::kRight},
           Case{"\x1b[D", scan::kLeft},
           Case{"\x1bOA", scan::kUp},
           Case{"\x1bOD", scan::kLeft},
           Case{"\x1b[1;5A", scan::kUp},
           Case{"\x1b[H", scan::kHome},
           Case{"\x1b[F", scan::kEnd},
           Case{"\x1bOH", scan::kHome},
           Case{"\x1b[1~", scan::kHome},
           Case{"\x1b[4~", scan::kEnd},
           Case{"\x1b[2~", scan::kInsert},
           Case{"\x1b[3~", scan::kDelete},
           Case{"\x1b[5~", scan::kPageUp},
           Case{"\x1b[6~", scan::kPageDown},
           Case{"\x1bOP", scan::kF1},
           Case{"\x1bOS", scan::functionKey(4)},
           Case{"\x1b[11~", scan::kF1},
           Case{"\x1b[15~", scan::functionKey(5)},
           Case{"\x1b[17~", scan::functionKey(6)},
           Case{"\x1b[21~", scan::functionKey(10)},
           Case{"\x1b[23~", scan::kF11},
           Case{"\x1b[24~", scan::kF12},
           Case{"\x1b[15;2~", scan::functionKey(5)},
           Case{"\x1b[[A", scan::kF1},
           Case{"\x1b[[E", scan::functionKey(5)},
           Case{"\x1b[Z", scan::kShiftTab},
           Case{"\x1b"
                "a",
                scan::altLetter('a')},
           Case{"\x1bq", scan::altLetter('q')},
           Case{"\x1bZ", scan::altLetter('z')},
           Case{"\x1bx", scan::altLetter('x')},
           Case{"\x1b"
                "1",
                scan::altDigit('1')},
           Case{"\x1b"
                "0",
                scan::altDigit('0')},
       }) {
    EXPECT_EQ(decodeTogether(c.bytes), Keys{extendedKey(c.scanCode)})
        << testing::PrintToString(std::string(c.bytes));
  }
}

TEST(KeyDecoderTest, UnknownSequencesAreDroppedWholeAndNeverTakenForEsc) {
  for (const char* bytes : {
           "\x1b[25~",          // F13
           "\x1b[I", "\x1b[O",  // focus reports
           "\x1b[M !!",         // mouse report with raw coordinates
           "\x1b[<0;12;5M",     // mouse report, SGR form
           "\x1b[?1;2c",        // a terminal's answer to an enquiry
           "\x1b[200~",         // paste start
           "\x1bOE",            // keypad centre, not a PC key
       }) {
    const std::string sequence(bytes);
    // Whatever follows in the same read is decoded on its own.
    EXPECT_EQ(decodeTogether(sequence + "5"), Keys{"5"}) << testing::PrintToString(sequence);
  }
}

TEST(KeyDecoderTest, KeypadInApplicationModeGivesItsCharacters) {
  EXPECT_EQ(decodeTogether("\x1bOq\x1bOu\x1bOM"), (Keys{"1", "5", "\r"}));
}

TEST(KeyDecoderTest, LoneEscIsDecidedAfterTheWait) {
  KeyDecoder decoder;
  decoder.feed("\x1b", 100);
  EXPECT_EQ(decoder.next(100), std::nullopt);
  EXPECT_EQ(decoder.deadline(), 100 + kWait);
  EXPECT_EQ(decoder.next(100 + kWait - 1), std::nullopt);
  EXPECT_EQ(decoder.next(100 + kWait), "\x1b");
  EXPECT_EQ(decoder.deadline(), std::nullopt);
  EXPECT_LT(kWait, 150);
}

TEST(KeyDecoderTest, SequenceBytesWithinTheWaitJoinTheSequence) {
  KeyDecoder decoder;
  decoder.feed("\x1b", 0);
  EXPECT_EQ(decoder.next(5), std::nullopt);
  decoder.feed("[2", 10);
  EXPECT_EQ(decoder.next(10), std::nullopt);
  decoder.feed("4~", 20);
  EXPECT_EQ(drain(decoder, 20), Keys{extendedKey(scan::kF12)});
}

TEST(KeyDecoderTest, BytesThatArriveAfterTheWaitAreKeysOfTheirOwn) {
  KeyDecoder decoder;
  decoder.feed("\x1b", 0);
  EXPECT_EQ(decoder.next(0), std::nullopt);  // the reader listens from here
  decoder.feed("[A", kWait + 10);
  EXPECT_EQ(drain(decoder, kWait + 10), (Keys{"\x1b", "[", "A"}));
}

TEST(KeyDecoderTest, UnfinishedSequenceIsDroppedAtTheWait) {
  KeyDecoder decoder;
  decoder.feed("\x1b[1;", 0);
  EXPECT_EQ(decoder.next(0), std::nullopt);
  EXPECT_EQ(decoder.next(kWait - 1), std::nullopt);
  EXPECT_EQ(drain(decoder, kWait), Keys{});
  decoder.feed("2", kWait);
  EXPECT_EQ(drain(decoder, kWait), Keys{"2"});
}

TEST(KeyDecoderTest, TypeAheadKeepsItsOrder) {
  EXPECT_EQ(decodeTogether("1\x1b[A2\x1b\x1b[B\x1bOP3\x1b\x1bx"),
            (Keys{"1", extendedKey(scan::kUp), "2", extendedKey(scan::kDown),
                  extendedKey(scan::kF1), "3", "\x1b", "x"}));
}

// rxvt, urxvt and PuTTY send Alt with a key as an escape before the key's
// own sequence: the key, as with a modifier field, and never Esc.
TEST(KeyDecoderTest, AKeyWithAnEscapeInFrontIsThatKey) {
  struct Case {
    const char* bytes;
    Keys keys;
  };
  for (const Case& c : {
           Case{"\x1b\x1b[A", {extendedKey(scan::kUp)}},  // Alt+Up
           Case{"\x1b\x1bOA", {extendedKey(scan::kUp)}},  // Alt+Up, cursor keys in application mode
           Case{"\x1b\x1b[5~", {extendedKey(scan::kPageUp)}},  // Alt+PgUp
           Case{"\x1b\x1bOP", {extendedKey(scan::kF1)}},       // Alt+F1
           Case{"\x1b\x1b[1;3D", {extendedKey(scan::kLeft)}},
           Case{"\x1b\x1b[I", {}},  // not a key: dropped whole
           Case{"\x1b\x1b[25~5", {"5"}},
       }) {
    EXPECT_EQ(decodeTogether(c.bytes), c.keys) << testing::PrintToString(std::string(c.bytes));
  }
  // Split across reads within the wait, it is joined.
  KeyDecoder decoder;
  decoder.feed("\x1b\x1b", 0);
  EXPECT_EQ(decoder.next(0), std::nullopt);
  decoder.feed("[", 30);
  EXPECT_EQ(decoder.next(30), std::nullopt);
  decoder.feed("A", 60);
  EXPECT_EQ(drain(decoder, 60), Keys{extendedKey(scan::kUp)});
}

// What waiting bytes are once nothing more has come within the wait.
TEST(KeyDecoderTest, WhatWaitsIsDecidedAtTheWait) {
  struct Case {
    const char* bytes;
    Keys keys;
  };
  for (const Case& c : {
           Case{"\x1b", {"\x1b"}},
           Case{"\x1b\x1b", {"\x1b"}},  // Alt+Esc, as rxvt sends it
           Case{"\x1bO", {extendedKey(scan::altLetter('o'))}},
           Case{"\x1bP", {extendedKey(scan::altLetter('p'))}},  // Alt+P, not a control string
           Case{"\x1bX", {extendedKey(scan::altLetter('x'))}},
           Case{"\x1b]", {}},
           Case{"\x1b[", {}},
           Case{"\x1b\x1b[", {}},
           Case{"\xe9", {"\xe9"}},  // Latin-1 e acute: a lead byte with nothing after it
           Case{"\xe2\x82", {"\xe2", "\x82"}},
       }) {
    KeyDecoder decoder;
    decoder.feed(c.bytes, 100);
    EXPECT_EQ(decoder.next(100), std::nullopt) << testing::PrintToString(std::string(c.bytes));
    EXPECT_EQ(decoder.deadline(), 100 + kWait);
    EXPECT_EQ(drain(decoder, 100 + kWait - 1), Keys{});
    EXPECT_EQ(drain(decoder, 100 + kWait), c.keys) << testing::PrintToString(std::string(c.bytes));
    EXPECT_EQ(decoder.pending(), 0u);
  }
}

// Bytes fed one at a time, as a slow link or a serial line gives them:
// each gap shorter than the wait keeps the sequence open, however long the
// whole takes.
class SlowLinkTest : public testing::TestWithParam<int> {};

TEST_P(SlowLinkTest, ASequenceOneByteAtATimeIsOneKey) {
  const std::int64_t gap = GetParam();
  struct Case {
    const char* bytes;
    Keys keys;
  };
  for (const Case& c : {
           Case{"\x1b[15;2~", {extendedKey(scan::functionKey(5))}},  // Shift+F5
           Case{"\x1b[1;5A", {extendedKey(scan::kUp)}},              // Ctrl+Up
           Case{"\x1b[<0;12;5M", {}},                                // a mouse report
           Case{"\x1b]11;rgb:0000/0000/0000\x07", {}},
           Case{"\x1bP1$r0m\x1b\\", {}},
       }) {
    KeyDecoder decoder;
    Keys keys;
    std::int64_t now = 1000;
    for (const char* byte = c.bytes; *byte != '\0'; ++byte, now += gap) {
      decoder.feed(std::string_view(byte, 1), now);
      for (const std::string& key : drain(decoder, now)) keys.push_back(key);
    }
    decoder.feed("4", now);  // a key after the sequence, at the same pace
    for (const std::string& key : drain(decoder, now + kWait)) keys.push_back(key);
    Keys expected = c.keys;
    expected.push_back("4");
    EXPECT_EQ(keys, expected) << gap << " ms: " << testing::PrintToString(std::string(c.bytes));
  }
}

INSTANTIATE_TEST_SUITE_P(Gaps, SlowLinkTest, testing::Values(1, 10, 20, 40, kWait - 1),
                         [](const testing::TestParamInfo<int>& param) {
                           return std::to_string(param.param) + "ms";
                         });

// A paste that fills a read up to its last byte, an escape, with the rest
// of the arrow in the next read: however long the keys before it take, the
// arrow is an arrow.
TEST(KeyDecoderTest, TimeSpentOnEarlierKeysNeverCountsAgainstASequence) {
  std::string paste;
  for (int i = 0; i < 2047; ++i) paste += "1 ";
  paste += "\x1b";
  ASSERT_EQ(paste.size(), 4095u);
  KeyDecoder decoder;
  decoder.feed(paste, 0);
  std::int64_t now = 0;
  std::size_t keys = 0;
  while (auto key = decoder.next(now)) {
    ++keys;
    now += 3;  // a screen drawn for each key
  }
  EXPECT_EQ(keys, 4094u);
  decoder.feed("[A1x", now + 1);
  EXPECT_EQ(drain(decoder, now + 1), (Keys{extendedKey(scan::kUp), "1", "x"}));
}

// The same after a paste long enough for the decided bytes to be let go of
// in bulk while some still wait: sequences split across reads, after the
// paste and long after it, are joined, and a lone escape waits its wait.
TEST(KeyDecoderTest, SplitSequencesAfterALongPasteAreOneKey) {
  KeyDecoder decoder;
  decoder.feed(std::string(std::size_t{8} * 1024, '0') + "\x1b", 0);
  EXPECT_EQ(drain(decoder, 0).size(), 8u * 1024);
  std::int64_t now = 0;
  for (int round = 0; round < 3; ++round) {
    decoder.feed("[A", now + 20);
    EXPECT_EQ(drain(decoder, now + 20), Keys{extendedKey(scan::kUp)}) << "round " << round;
    now += 200;
    decoder.feed("\x1b", now);
    EXPECT_EQ(decoder.next(now), std::nullopt);
    EXPECT_EQ(decoder.deadline(), now + kWait);
    EXPECT_EQ(decoder.next(now + kWait - 1), std::nullopt) << "round " << round;
    EXPECT_EQ(decoder.next(now + kWait), "\x1b");
    now += 200;
    decoder.feed("\x1b", now);
    EXPECT_EQ(decoder.next(now), std::nullopt);
  }
}

// The reader stopped meanwhile (the program was stopped): the time stopped
// is not part of the wait.
TEST(KeyDecoderTest, AfterAStopTheWaitStartsAgain) {
  KeyDecoder decoder;
  decoder.feed("\x1b", 0);
  EXPECT_EQ(decoder.next(0), std::nullopt);
  decoder.stopListening();
  EXPECT_EQ(decoder.next(5000), std::nullopt);
  EXPECT_EQ(decoder.deadline(), 5000 + kWait);
  decoder.feed("[A", 5010);
  EXPECT_EQ(drain(decoder, 5010), Keys{extendedKey(scan::kUp)});
}

// Strings that terminals send in answer to queries, often late, after the
// program that asked has gone: OSC (colours, the clipboard), DCS (settings),
// APC (graphics), PM and SOS. Each is dropped whole: the digits in them
// answer nothing.
class ControlStringTest : public testing::TestWithParam<const char*> {};

TEST_P(ControlStringTest, IsDroppedWholeHoweverItIsSplit) {
  const std::string string = GetParam();
  EXPECT_EQ(decodeTogether("a" + string + "2"), (Keys{"a", "2"}));
  // Split at every byte, into two reads within the wait.
  for (std::size_t split = 1; split < string.size(); ++split) {
    KeyDecoder decoder;
    decoder.feed(string.substr(0, split), 0);
    Keys keys = drain(decoder, 0);
    decoder.feed(string.substr(split) + "3", kWait - 1);
    for (const std::string& key : drain(decoder, kWait - 1)) keys.push_back(key);
    for (const std::string& key : drain(decoder, 10 * kWait)) keys.push_back(key);
    EXPECT_EQ(keys, Keys{"3"}) << "split at " << split;
  }
  // And in reads of one byte each, each after the one before.
  KeyDecoder decoder;
  Keys keys;
  for (std::size_t i = 0; i < string.size(); ++i) {
    decoder.feed(string.substr(i, 1), static_cast<std::int64_t>(i));
    for (const std::string& key : drain(decoder, static_cast<std::int64_t>(i))) {
      keys.push_back(key);
    }
  }
  EXPECT_EQ(keys, Keys{});
}

INSTANTIATE_TEST_SUITE_P(
    Strings, ControlStringTest,
    testing::Values("\x1b]11;rgb:0000/0000/0000\x07",    // a background colour, BEL-ended
                    "\x1b]11;rgb:ffff/ffff/ffff\x1b\\",  // the same, ended by ST
                    "\x1b]52;c;MQ==\x07",                // the clipboard: "1"
                    "\x1bP1$r0m\x1b\\",                  // a DCS answer to DECRQSS
                    "\x1b_Gi=1;OK\x1b\\",                // a graphics answer
                    "\x1b^private 1\x1b\\",              // PM
                    "\x1bXstring 5\x1b\\",               // SOS
                    "\x1bP>|xterm(388)\x1b\\",           // XTVERSION: a BEL in a DCS is no end
                    "\x1bP\x07"
                    "1\x1b\\"));

TEST(KeyDecoderTest, AControlStringOfAnyLengthHoldsNoBytes) {
  KeyDecoder decoder;
  decoder.feed("\x1b]52;c;", 0);
  EXPECT_EQ(drain(decoder, 0), Keys{});
  for (int i = 0; i < 1000; ++i) {
    decoder.feed(std::string(4096, '1'), i);
    EXPECT_EQ(drain(decoder, i), Keys{});
    EXPECT_LE(decoder.pending(), KeyDecoder::kLongestSequence);
  }
  decoder.feed(
      "\x07"
      "5",
      1000);
  EXPECT_EQ(drain(decoder, 1000), Keys{"5"});
}

// A gap ends a string that never got its terminator: the keys after it are
// keys.
TEST(KeyDecoderTest, AGapEndsAStringLeftUnfinished) {
  KeyDecoder decoder;
  decoder.feed("\x1b]11;rgb:00", 0);
  EXPECT_EQ(drain(decoder, 0), Keys{});
  EXPECT_EQ(drain(decoder, kWait), Keys{});
  decoder.feed("1", kWait + 5);
  EXPECT_EQ(drain(decoder, kWait + 5), Keys{"1"});

  decoder.feed("\x1b]11;rgb:00", 200);
  EXPECT_EQ(drain(decoder, 200), Keys{});
  decoder.feed("2", 200 + kWait);  // no look in between
  EXPECT_EQ(drain(decoder, 200 + kWait), Keys{"2"});

  decoder.feed("\x1b]0;title\x1b", 400);  // a terminator cut short
  EXPECT_EQ(drain(decoder, 400), Keys{});
  EXPECT_EQ(drain(decoder, 400 + kWait), Keys{});
  decoder.feed("\x1b", 500);
  EXPECT_EQ(drain(decoder, 500), Keys{});
  EXPECT_EQ(drain(decoder, 500 + kWait), Keys{"\x1b"});
}

// An escape inside a string that is not its terminator (ESC \\) ends the
// string and begins a sequence of its own, as on a terminal: whatever byte
// follows it is that sequence's, never dropped with the string.
TEST(KeyDecoderTest, AnEscapeInsideAStringBeginsASequenceOfItsOwn) {
  struct Case {
    const char* afterTheString;
    Keys keys;
  };
  for (const Case& c : {
           Case{"\x1b[A5", {extendedKey(scan::kUp), "5"}}, Case{"\x1bOP", {extendedKey(scan::kF1)}},
           Case{"\x1b"
                "1",
                {extendedKey(scan::kAlt1)}},
           Case{"\x1b"
                "a2",
                {extendedKey(scan::kAltLetters[0]), "2"}},
           Case{"\x1b\x1b", {"\x1b"}},  // Esc, with Alt: the Esc key
           Case{"\x1b\\"
                "3",
                {"3"}},  // the terminator itself
       }) {
    for (const char* string : {"\x1b]11;rgb:00", "\x1bP1$r", "\x1b_Gi=1"}) {
      KeyDecoder decoder;
      decoder.feed(std::string(string) + c.afterTheString, 0);
      Keys keys = drain(decoder, 0);
      for (const std::string& key : drain(decoder, kWait)) keys.push_back(key);
      EXPECT_EQ(keys, c.keys) << testing::PrintToString(std::string(string) + c.afterTheString);
    }
  }
}

TEST(KeyDecoderTest, AltSpaceIsASpace) {
  EXPECT_EQ(decodeTogether("\x1b "), Keys{" "});
  EXPECT_EQ(decodeTogether("\x1b \x1b"
                           "a\x1b"
                           "5"),
            (Keys{" ", extendedKey(scan::altLetter('a')), extendedKey(scan::altDigit('5'))}));
}

// RFC 3629: no character in more bytes than it needs, no UTF-16 surrogate,
// nothing beyond U+10FFFF. Such bytes are keys of their own, and never the
// Esc or the digit that they would spell.
TEST(KeyDecoderTest, MalformedUtf8IsNeverTheCharacterItWouldSpell) {
  struct Case {
    const char* bytes;
    Keys keys;
  };
  for (const Case& c : {
           Case{"\xe0\x80\x9b", {"\xe0", "\x80", "\x9b"}},  // ESC in three bytes
           Case{"\xe0\x80\xb1", {"\xe0", "\x80", "\xb1"}},  // "1" in three bytes
           Case{"\xc0\x9b", {"\xc0", "\x9b"}},
           Case{"\xc1\xb1", {"\xc1", "\xb1"}},
           Case{"\xf0\x80\x80\xb5", {"\xf0", "\x80", "\x80", "\xb5"}},  // "5" in four
           Case{"\xed\xa0\x80", {"\xed", "\xa0", "\x80"}},              // a surrogate
           Case{"\xf4\x90\x80\x80", {"\xf4", "\x90", "\x80", "\x80"}},  // past U+10FFFF
           Case{"\xf5\x80", {"\xf5", "\x80"}},
       }) {
    EXPECT_EQ(decodeTogether(c.bytes), c.keys) << testing::PrintToString(std::string(c.bytes));
  }
}

TEST(KeyDecoderTest, WellFormedUtf8AtTheEdgesOfTheRangesIsOneKey) {
  struct Case {
    const char* bytes;
    const char* key;
  };
  for (const Case& c : {
           Case{"\xc2\x80", "\x80"},  // U+0080
           Case{"\xc3\xbf", "\xff"},  // U+00FF
           // Beyond Latin-1, the character itself.
           Case{"\xc4\x80", "\xc4\x80"},                  // U+0100
           Case{"\xc5\x82", "\xc5\x82"},                  // U+0142, l with stroke
           Case{"\xe0\xa0\x80", "\xe0\xa0\x80"},          // U+0800
           Case{"\xed\x9f\xbf", "\xed\x9f\xbf"},          // U+D7FF
           Case{"\xee\x80\x80", "\xee\x80\x80"},          // U+E000
           Case{"\xf0\x90\x80\x80", "\xf0\x90\x80\x80"},  // U+10000
           Case{"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},  // U+10FFFF
       }) {
    EXPECT_EQ(decodeTogether(c.bytes), Keys{c.key}) << testing::PrintToString(std::string(c.bytes));
  }
}

TEST(KeyDecoderTest, CharacterBeyondAsciiIsOneKey) {
  EXPECT_EQ(decodeTogether("\xc3\xa9x"), (Keys{"\xe9", "x"}));
  KeyDecoder decoder;
  decoder.feed("\xe2\x82", 0);  // the rest of a euro sign is on its way
  EXPECT_EQ(decoder.next(0), std::nullopt);
  decoder.feed("\xac", 1);
  EXPECT_EQ(drain(decoder, 1), Keys{"\xe2\x82\xac"});
}

// A paste far longer than a read, fed in reads that split sequences, and
// decoded while more arrives: every key in the order typed.
TEST(KeyDecoderTest, ALongPasteKeepsItsOrderAcrossReads) {
  const std::string unit = "1\x1b[A2\x1bOq\xc3\xa9";
  const Keys unitKeys{"1", extendedKey(scan::kUp), "2", "1", "\xe9"};
  std::string paste;
  for (int i = 0; i < 3000; ++i) paste += unit;

  KeyDecoder decoder;
  Keys keys;
  for (std::size_t at = 0; at < paste.size(); at += 7) {
    decoder.feed(std::string_view(paste).substr(at, 7), 0);
    if (auto key = decoder.next(0)) keys.push_back(*key);
  }
  for (const std::string& key : drain(decoder, kWait)) keys.push_back(key);
  ASSERT_EQ(keys.size(), 3000 * unitKeys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    ASSERT_EQ(keys[i], unitKeys[i % unitKeys.size()]) << "key " << i;
  }
  EXPECT_EQ(decoder.pending(), 0u);
}

TEST(KeyDecoderTest, PendingCountsTheBytesNotYetDecided) {
  KeyDecoder decoder;
  EXPECT_EQ(decoder.pending(), 0u);
  decoder.feed("ab\x1b[", 0);
  EXPECT_EQ(decoder.pending(), 4u);
  EXPECT_EQ(decoder.next(0), "a");
  EXPECT_EQ(decoder.pending(), 3u);
  EXPECT_EQ(decoder.next(0), "b");
  EXPECT_EQ(decoder.next(0), std::nullopt);
  EXPECT_EQ(decoder.pending(), 2u) << "the start of a sequence waits";
  decoder.feed("B", 1);
  EXPECT_EQ(decoder.next(1), extendedKey(scan::kDown));
  EXPECT_EQ(decoder.pending(), 0u);
}

}  // namespace
