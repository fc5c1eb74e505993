#include "web/browser_platform.h"

#include <emscripten.h>

#include "web/key_mapping.h"
#include "web/page_data.h"
#include "web/screen_meaning.h"

// The page's side of these calls is Module.geovanta, set up by drill.js.

// clang-format off
EM_JS(void, geovanta_present, (const std::uint8_t* cells, int width), {
  Module.geovanta.present(HEAPU8.subarray(cells, cells + 25 * 80 * 2), width);
});
EM_JS(void, geovanta_describe, (const char* json), {
  Module.geovanta.describe(JSON.parse(UTF8ToString(json)));
});
EM_JS(int, geovanta_take_key, (), {
  return Module.geovanta.takeKey();
});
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

// The page queues keys as numbers: a character's code, or 256 plus the scan
// code of an extended key.
constexpr int kExtended = 256;

std::string keyOfCode(int code) {
  if (code >= kExtended) return console::extendedKey(code - kExtended);
  return std::string(1, static_cast<char>(code));
}

int codeOfKey(const std::string& key) {
  if (key.size() == 2) return kExtended + static_cast<unsigned char>(key[1]);
  return static_cast<unsigned char>(key[0]);
}

// Where the page writes a keydown's key and code for geovanta_key.
std::array<char, 64> keyText{};
std::array<char, 64> codeText{};

}  // namespace

std::string PageKeyboard::waitForKey() {
  int code = geovanta_take_key();
  if (code < 0) code = geovanta_wait_key();
  return keyOfCode(code);
}

void PageDisplay::present() {
  std::size_t i = 0;
  for (int row = 1; row <= console::TextScreen::kRows; ++row) {
    for (int column = 1; column <= console::TextScreen::kMaxWidth; ++column) {
      const bool shown = column <= screen_.width();
      const console::Cell cell = shown ? screen_.cell(row, column) : console::Cell{};
      cells_[i++] = static_cast<std::uint8_t>(cell.ch);
      cells_[i++] = cell.attr;
    }
  }
  geovanta_present(cells_.data(), screen_.width());

  std::string described = meaningJson(readScreen(screen_, edition_));
  if (described != described_) {
    described_ = std::move(described);
    geovanta_describe(described_.c_str());
  }
}

void PageEnd::endProgram() {
  geovanta_end_run();
}

void showEndAndWait(const std::string& endJson) {
  geovanta_show_end(endJson.c_str());
  geovanta_wait_restart();
}

}  // namespace web

// The page's keydown, mapped to the drill's key: -1 for none, else the key's
// code (as queued) plus 65536 when the page is to take the event.
extern "C" EMSCRIPTEN_KEEPALIVE char* geovanta_key_text() {
  return web::keyText.data();
}
extern "C" EMSCRIPTEN_KEEPALIVE char* geovanta_code_text() {
  return web::codeText.data();
}
extern "C" EMSCRIPTEN_KEEPALIVE int geovanta_key(int modifiers) {
  web::keyText.back() = '\0';
  web::codeText.back() = '\0';
  const web::DomKey dom{
      .key = web::keyText.data(),
      .code = web::codeText.data(),
      .ctrl = (modifiers & 1) != 0,
      .alt = (modifiers & 2) != 0,
      .meta = (modifiers & 4) != 0,
      .shift = (modifiers & 8) != 0,
      .altGraph = (modifiers & 16) != 0,
  };
  const std::optional<web::PcKey> pc = web::pcKeyOf(dom);
  if (!pc) return -1;
  return web::codeOfKey(pc->key) + (pc->take ? 65536 : 0);
}
