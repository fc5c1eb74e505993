// Plain ASCII as the 40-column screen shows it: accents dropped (São Paulo,
// Reykjavík), special letters spelt out (Łódź as Lodz, Straße as Strasse),
// typographic apostrophes and dashes made plain. Anything else is refused,
// so that no name ever reaches the screen as a replacement character. An
// apostrophe before the first capital letter stands for a sound the Latin
// letters do not write (the ayn of 'Ali Sabieh) and is dropped; the Dutch
// 's- and 't of 's-Hertogenbosch stay.

// Letters that are not a base letter with marks, and marks of punctuation.
const SPELLED_OUT = new Map([
  ["ß", "ss"],
  ["ẞ", "SS"],
  ["æ", "ae"],
  ["Æ", "Ae"],
  ["œ", "oe"],
  ["Œ", "Oe"],
  ["ø", "o"],
  ["Ø", "O"],
  ["đ", "d"],
  ["Đ", "D"],
  ["ð", "d"],
  ["Ð", "D"],
  ["þ", "th"],
  ["Þ", "Th"],
  ["ł", "l"],
  ["Ł", "L"],
  ["ħ", "h"],
  ["Ħ", "H"],
  ["ı", "i"],
  ["ŀ", "l"],
  ["Ŀ", "L"],
  ["ŋ", "ng"],
  ["Ŋ", "Ng"],
  ["ǝ", "e"],
  ["Ə", "E"],
  ["ə", "e"],
  // Apostrophes and the letters written as one: okina, saltillo, glottal stop.
  ["\u2018", "'"],
  ["\u2019", "'"],
  ["\u02bb", "'"],
  ["\u02bc", "'"],
  ["\u02be", "'"],
  ["\u02bf", "'"],
  ["\ua78c", "'"],
  ["\u00b4", "'"],
  ["\u2010", "-"],
  ["\u2011", "-"],
  ["\u2013", "-"],
  ["\u2014", "-"],
  ["\u00a0", " "],
]);

// Combining marks left over once a letter is taken apart (NFD).
const COMBINING = /[\u0300-\u036f]/g;

export function transliterate(text) {
  let out = "";
  for (const ch of text.normalize("NFD").replace(COMBINING, "")) {
    const code = ch.codePointAt(0);
    if (code >= 0x20 && code <= 0x7e) {
      out += ch;
    } else if (SPELLED_OUT.has(ch)) {
      out += SPELLED_OUT.get(ch);
    } else {
      const hex = code.toString(16).toUpperCase().padStart(4, "0");
      throw new Error(`cannot write "${text}" in plain ASCII: U+${hex} ${ch}`);
    }
  }
  return out.replace(/^'+(?=[A-Z])/, "");
}
