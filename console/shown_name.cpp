/*
 * Escapes the whole name uncut, then puts quotes around it.
 */
#include "console/shown_name.h"

#include "console/plain_text.h"

namespace console {

std::string shownName(std::string_view name) {
  return "\"" + printable(name) + "\"";
}

}  // namespace console
