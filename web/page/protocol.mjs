// What the drill's WebAssembly and the page hand each other, as numbers:
// the same values as web/page_protocol.h, which the web build's protocol
// test holds against these.

// A key as the page queues it: a character's code (its Latin-1 code up to
// 255), EXTENDED_KEY plus the PC scan code of an extended key, or
// CODE_POINT_KEY plus the code point of a character beyond Latin-1 (typed
// into an answer). NO_KEY: the keydown is not the drill's, and the browser
// keeps it.
export const NO_KEY = -1;
export const EXTENDED_KEY = 256;
export const CODE_POINT_KEY = 512;

// The modifiers held with a keydown, as bits.
export const MODIFIER = { ctrl: 1, alt: 2, meta: 4, shift: 8, altGraph: 16 };

// Room for a keydown's key and code, in UTF-8 with a closing 0.
export const KEY_TEXT_BYTES = 64;

// A frame: ROWS rows of MAX_COLUMNS cells, each the character and its
// style, whatever the width shown.
export const ROWS = 25;
export const MAX_COLUMNS = 80;
export const CELL_BYTES = 2;
export const ROW_BYTES = MAX_COLUMNS * CELL_BYTES;
export const FRAME_BYTES = ROWS * ROW_BYTES;

// A cell's style bits, and the class of the grid's CSS that shows each.
export const STYLE = { reverse: 1, blink: 2, bright: 4 };
