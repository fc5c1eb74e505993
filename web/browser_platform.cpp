/*
 * Joins the drill to the page's script. Screens go out twice over, as a packed frame of cells and
 * as a JSON description in words, and keys come back as integer codes. Going the other way, the
 * page writes a keydown's texts into two static buffers and calls geovanta_key, which answers with
 * the code to queue or with kNoKey. Waiting for a key or for a restart suspends the C++ code while
 * the browser goes on running.
 */
#include "web/browser_platform.h"

#include <emscripten.h>

#include "console/cell_style.h"
#include "web/key_mapping.h"
#include "web/page_data.h"
#include "web/page_keys.h"
#include "web/page_protocol.h"
#include "web/screen_meaning.h"

// The page's side of these calls is Module.geovanta, which the page hands
// to the module as it starts it (web/page/drill.mjs).

// clang-format off
EM_JS(void, geovanta_present, (const std::uint8_t* cells, int size, int width), {
  Module.geovanta.present(HEAPU8.subarray(cells, cells + size), width);
});
// UTF8ToString makes a script string of its own, so the C string need only last for the call.
EM_JS(void, geovanta_describe, (const char* json), {
  Module.geovanta.describe(JSON.parse(UTF8ToString(json)));
});
EM_JS(int, geovanta_take_key, (), {
  return Module.geovanta.takeKey();
});
// Suspends the calling C++ stack until the promise settles, which needs a build that supports
// async imports. A plain blocking loop would keep the browser from delivering the very key
// awaited.
EM_ASYNC_JS(int, geovanta_wait_key, (), {
  return await Module.geovanta.nextKey();
});
EM_JS(void, geovanta_end_run, (), {
  Module.geovanta.endRun();
});
EM_JS(void, geovanta_show_end, (const char* json), {
  Module.geovanta.showEnd(JSON.parse(UTF8ToString(json)));
});
EM_ASYNC_JS(void, geovanta_wait_restart, (), {
  await Module.geovanta.restart();
});
// clang-format on

namespace web {

namespace {

namespace protocol = web::protocol;

// Keeps only reverse, blink and bright, each as its own bit, so a cell that is both bright and
// reverse carries both.
std::uint8_t styleBits(std::uint8_t attr) {
  const console::CellStyle style = console::cellStyle(attr);
  return static_cast<std::uint8_t>((style.reverse ? protocol::kStyleReverse : 0) |
                                   (style.blink ? protocol::kStyleBlink : 0) |
                                   (style.bright ? protocol::kStyleBright : 0));
}

// Where the page writes a keydown's key and code for geovanta_key.
std::array<char, protocol::kKeyTextBytes> keyText{};
// Apart from keyText because one keydown needs both texts at the same time.
std::array<char, protocol::kKeyTextBytes> codeText{};

}  // namespace

std::string PageKeyboard::waitForKey() {
  // A key typed ahead is taken at once; the run is suspended only when the queue is empty.
  int code = geovanta_take_key();
  if (code == protocol::kNoKey) code = geovanta_wait_key();
  return keyOfPageCode(code);
}

void PageDisplay::present() {
  static_assert(console::TextScreen::kRows == protocol::kRows);
  static_assert(console::TextScreen::kMaxWidth == protocol::kMaxColumns);
  // Two bytes for each cell, character and style. The loop below writes through i++ without a
  // bounds check and relies on this size.
  static_assert(std::tuple_size_v<decltype(cells_)> == protocol::kFrameBytes);
  std::size_t i = 0;
  for (int row = 1; row <= console::TextScreen::kRows; ++row) {
    for (int column = 1; column <= console::TextScreen::kMaxWidth; ++column) {
      // Every row is sent at full width: on a 40-column screen, columns 41 and up are blank
      // default cells. The frame's size and row stride thus stay fixed, and the page learns the
      // real width separately.
      const bool shown = column <= screen_.width();
      const console::Cell cell = shown ? screen_.cell(row, column) : console::Cell{};
      cells_[i++] = static_cast<std::uint8_t>(cell.ch);
      cells_[i++] = styleBits(cell.attr);
    }
  }
  // The page gets a view of cells_, not a copy, and the next present() overwrites what it sees.
  geovanta_present(cells_.data(), protocol::kFrameBytes, screen_.width());

  std::string described = describe_(screen_, facts_, edition_, atlas_);
  // The frame goes out on each call, the description only when its text has changed.
  if (described != described_) {
    described_ = std::move(described);
    geovanta_describe(described_.c_str());
  }
}

std::string describeScreen(const console::TextScreen& screen, const engine::ScreenFacts& facts,
                           const engine::Edition& edition, const engine::Atlas* /*atlas*/) {
  return meaningJson(readScreen(screen, facts, edition));
}

// Unlike its two neighbours, this one reads the atlas, so the pointer must not be null.
std::string describeChoiceScreen(const console::TextScreen& screen,
                                 const engine::ScreenFacts& facts, const engine::Edition& edition,
                                 const engine::Atlas* atlas) {
  return kindMeaningJson(readChoiceScreen(screen, facts, edition, *atlas));
}

std::string describeTypedScreen(const console::TextScreen& screen, const engine::ScreenFacts& facts,
                                const engine::Edition& edition, const engine::Atlas* /*atlas*/) {
  return kindMeaningJson(readTypedScreen(screen, facts, edition));
}

void PageEnd::endProgram() {
  geovanta_end_run();
}

// Returns only once the page's restart promise has settled.
void showEndAndWait(const std::string& endJson) {
  geovanta_show_end(endJson.c_str());
  geovanta_wait_restart();
}

}  // namespace web

// The page's keydown, as the drill's key: its code as queued, or kNoKey
// when the browser keeps the event.
extern "C" EMSCRIPTEN_KEEPALIVE char* geovanta_key_text() {
  return web::keyText.data();
}
extern "C" EMSCRIPTEN_KEEPALIVE char* geovanta_code_text() {
  return web::codeText.data();
}
extern "C" EMSCRIPTEN_KEEPALIVE int geovanta_key(int modifiers) {
  namespace protocol = web::protocol;
  // The page fills these buffers, so the last byte is forced to zero: a text that takes up the
  // whole buffer still ends inside it.
  web::keyText.back() = '\0';
  web::codeText.back() = '\0';
  const web::DomKey dom{
      .key = web::keyText.data(),
      .code = web::codeText.data(),
      .ctrl = (modifiers & protocol::kCtrl) != 0,
      .alt = (modifiers & protocol::kAlt) != 0,
      .meta = (modifiers & protocol::kMeta) != 0,
      .shift = (modifiers & protocol::kShift) != 0,
      .altGraph = (modifiers & protocol::kAltGraph) != 0,
  };
  const std::optional<std::string> key = web::drillKeyOf(dom);
  // Plain "a" returns 97; Tab or Ctrl+C returns kNoKey, which leaves the event to the browser.
  return key ? web::pageKeyCode(*key) : protocol::kNoKey;
}
