#include "console/shown_name.h"

namespace console {

std::string shownName(std::string_view name) {
  std::string text;
  for (const char ch : name) {
    const auto code = static_cast<unsigned char>(ch);
    text += code >= 0x20 && code < 0x7f ? ch : '?';
  }
  return "\"" + text + "\"";
}

}  // namespace console
