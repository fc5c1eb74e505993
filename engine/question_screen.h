#pragma once

#include <string>
#include <string_view>

#include "console/text_screen.h"
#include "engine/edition.h"
#include "engine/option_builder.h"

namespace engine {

// The heading: each title line and a carriage return, then 40 asterisks.
std::string composeHeading(const Edition& edition);

// Clears the screen and writes the question on `nation` with its five
// options, leaving the cursor on the row for the key.
void showQuestion(const NationRow& nation, const QuestionOptions& options, std::string_view heading,
                  console::TextScreen& screen);

}  // namespace engine
