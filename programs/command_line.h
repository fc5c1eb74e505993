#pragma once

#include <string>
#include <vector>

#include "engine/edition.h"

// What a program says about itself, and what its arguments ask for.

struct ProgramInfo {
  const char* name;         // "africa"
  const char* region;       // the region of its nations, as in "nations of Africa"
  const char* todayRegion;  // the same for its present-day edition
};

enum class Request { kRunQuiz, kRunToday, kHelp, kVersion, kWrongArgument };

// No arguments runs the quiz; "--today" runs it on the present-day edition;
// "-h" or "--help", and "--version", alone, ask for those; anything else is
// a wrong argument.
Request parseArguments(const std::vector<std::string>& arguments);

// "africa (geovanta) 1.0.0", then the copyright notice and the licence lines.
std::string versionText(const ProgramInfo& program);

// "Copyright (c) 2026 The geovanta developers", as LICENSE has it.
const char* copyrightNotice();
// What follows the copyright notice in --version and the manual pages.
const std::vector<const char*>& licenceLines();

// The one line on standard error for a wrong argument.
std::string wrongArgumentText(const ProgramInfo& program,
                              const std::vector<std::string>& arguments);

// What --help prints.
std::string helpText(const ProgramInfo& program, const engine::Edition& edition);

// The parts of the help, also used by the manual page.
std::string todayDataNotice();  // sources and licences of the present-day data
std::string oneLineSummary(const ProgramInfo& program, const engine::Edition& edition);
struct KeyHelp {
  const char* key;
  const char* action;
};
const std::vector<KeyHelp>& keyHelp();
struct StatusHelp {
  int status;
  const char* meaning;
};
const std::vector<StatusHelp>& exitStatusHelp();
