#pragma once

#include <string>
#include <vector>

#include "engine/edition.h"

// What a program says about itself, and what its arguments ask for.

struct ProgramInfo {
  const char* name;    // "africa"
  const char* region;  // the region of its nations, as in "nations of Africa"
};

enum class Request { kRunQuiz, kHelp, kVersion, kWrongArgument };

// How the quiz runs, as its options set it.
struct RunOptions {
  bool summary = false;  // the score and the nations missed, after the quiz
};

// The options a program takes, one row each. An option either asks for
// something instead of the quiz (help, version: at most one of these) or
// switches on something in the run; the run's switches go with any of the
// others.
struct OptionRow {
  const char* shortName;       // "-h", or nullptr
  const char* longName;        // "--help"
  Request request;             // kRunQuiz for a switch of the run
  bool RunOptions::*switchOn;  // what a switch of the run turns on, else nullptr
  const char* meaning;         // for --help and the manual page
};
const std::vector<OptionRow>& optionTable();

struct CommandLine {
  Request request = Request::kRunQuiz;
  RunOptions options;
  std::string problem;  // what is wrong, for kWrongArgument
};

// No arguments runs the quiz; see optionTable for the rest.
CommandLine parseArguments(const std::vector<std::string>& arguments);

// The forms the usage shows, one per group of options, each a list of the
// names that may stand there: {"--summary"}, {"-h", "--help", "--version"}.
std::vector<std::vector<std::string>> usageGroups();

// "africa [--summary] [-h | --help | --version]"
std::string usageLine(const ProgramInfo& program);

// "africa (geovanta) 1.0.0"
std::string versionText(const ProgramInfo& program);

// The one line on standard error for a wrong argument.
std::string wrongArgumentText(const ProgramInfo& program, const std::string& problem);

// What --help prints.
std::string helpText(const ProgramInfo& program, const engine::Edition& edition);

// The parts of the help, also used by the manual page.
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
