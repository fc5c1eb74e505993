#pragma once

// What the drill's WebAssembly and the page's script hand each other, as
// numbers: the page's modules import them as the site's build writes them
// from here (drill_catalog --protocol, "geovanta:protocol").

namespace web::protocol {

// A key as the page queues it: a character's code (its Latin-1 code up to
// 255), kExtendedKey plus the PC scan code of an extended key, or
// kCodePointKey plus the code point of a character beyond Latin-1 (typed
// into an answer, which the drill takes in UTF-8). kNoKey: the keydown is
// not the drill's, and the browser keeps it.
inline constexpr int kNoKey = -1;
inline constexpr int kExtendedKey = 256;
inline constexpr int kCodePointKey = 512;

// The modifiers held with a keydown, as bits.
inline constexpr int kCtrl = 1;
inline constexpr int kAlt = 2;
inline constexpr int kMeta = 4;
inline constexpr int kShift = 8;
inline constexpr int kAltGraph = 16;

// Room for a keydown's key and code, in UTF-8 with a closing 0.
inline constexpr int kKeyTextBytes = 64;

// A frame: kRows rows of kMaxColumns cells, each the character and its
// style (the bits below), whatever the width shown.
inline constexpr int kRows = 25;
inline constexpr int kMaxColumns = 80;
inline constexpr int kCellBytes = 2;
inline constexpr int kRowBytes = kMaxColumns * kCellBytes;
inline constexpr int kFrameBytes = kRows * kRowBytes;

inline constexpr int kStyleReverse = 1;
inline constexpr int kStyleBlink = 2;
inline constexpr int kStyleBright = 4;

}  // namespace web::protocol
