/*
 * Swaps bytes one for one, so the result is the name's length plus two.
 */
#include "console/shown_name.h"

#include "console/plain_text.h"

namespace console {

std::string shownName(std::string_view name) {
  std::string text;
  for (const char ch : name) {
    text += isPlainCharacter(ch) ? ch : '?';
  }
  return "\"" + text + "\"";
}

}  // namespace console
