#include "programs/command_line.h"

#include "editions/today_sources.h"
#include "terminal/terminal_type.h"

#ifndef GEOVANTA_VERSION
#error "GEOVANTA_VERSION must be defined by the build"
#endif

Request parseArguments(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return Request::kRunQuiz;
  if (arguments.size() == 1) {
    if (arguments[0] == "-h" || arguments[0] == "--help") return Request::kHelp;
    if (arguments[0] == "--version") return Request::kVersion;
    if (arguments[0] == "--today") return Request::kRunToday;
  }
  return Request::kWrongArgument;
}

std::string versionText(const ProgramInfo& program) {
  std::string text = std::string(program.name) + " (geovanta) " + GEOVANTA_VERSION + "\n";
  text += std::string(copyrightNotice()) + "\n";
  for (const char* line : licenceLines()) text += std::string(line) + "\n";
  return text;
}

const char* copyrightNotice() {
  return "Copyright (c) 2026 The geovanta developers";
}

const std::vector<const char*>& licenceLines() {
  static const std::vector<const char*> lines{
      "Licence: MIT <https://spdx.org/licenses/MIT.html>",
      "This is free software: you are free to change and redistribute it.",
      "There is NO WARRANTY, to the extent permitted by law.",
  };
  return lines;
}

std::string wrongArgumentText(const ProgramInfo& program,
                              const std::vector<std::string>& arguments) {
  const std::string name = program.name;
  std::string wrong;
  for (const std::string& argument : arguments) {
    if (argument != "-h" && argument != "--help" && argument != "--version" &&
        argument != "--today") {
      wrong = argument;
      break;
    }
  }
  const std::string what = wrong.empty() && !arguments.empty()
                               ? "too many arguments"
                               : "unknown argument " + terminal::shownName(wrong);
  return name + ": " + what + "; usage: " + name + " [--today | -h | --help | --version]\n";
}

std::string oneLineSummary(const ProgramInfo& program, const engine::Edition& edition) {
  return "drill on the capital cities of " + std::to_string(edition.nationCount) + " nations of " +
         program.region;
}

const std::vector<KeyHelp>& keyHelp() {
  static const std::vector<KeyHelp> keys{
      {"any key", "starts the quiz from the introduction"},
      {"1 to 5", "answers the question with that option"},
      {"Esc", "ends the quiz at a question"},
      {"space bar", "goes on from the score panel to the next question"},
      {"X or x", "ends the quiz at the score panel"},
  };
  return keys;
}

const std::vector<StatusHelp>& exitStatusHelp() {
  static const std::vector<StatusHelp> statuses{
      {0, "the quiz was ended with Esc or X, or help or the version was shown"},
      {1, "there is no usable terminal, or the terminal went away"},
      {2, "a wrong argument was given"},
  };
  return statuses;
}

namespace {

// Words run into lines of at most `width` characters.
std::string wrapped(const std::string& paragraph, std::size_t width) {
  std::string text;
  std::string line;
  std::size_t start = 0;
  while (start < paragraph.size()) {
    std::size_t end = paragraph.find(' ', start);
    if (end == std::string::npos) end = paragraph.size();
    const std::string word = paragraph.substr(start, end - start);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      text += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  return text + line + "\n";
}

// "--today" in the help's list of options, its text under the others'.
std::string todayOptionHelp(const ProgramInfo& program) {
  const std::string text = wrapped(
      "asks about the nations of today instead of those of the mid-1980s: the member and "
      "observer states of the United Nations in " +
          std::string(program.todayRegion),
      62);
  std::string lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos;
       start = end + 1, end = text.find('\n', start)) {
    lines += (start == 0 ? "      --today   " : std::string(16, ' ')) +
             text.substr(start, end - start) + "\n";
  }
  return lines;
}

}  // namespace

std::string todayDataNotice() {
  return "The present-day edition (--today) is made from data: nations and capitals from " +
         std::string(editions::today_sources::kNations) + "; cities from " +
         std::string(editions::today_sources::kCities) + ".";
}

std::string helpText(const ProgramInfo& program, const engine::Edition& edition) {
  const std::string name = program.name;
  std::string text = "Usage: " + name + " [--today | -h | --help | --version]\n";
  std::string summary = oneLineSummary(program, edition);
  summary[0] = static_cast<char>(summary[0] - 'a' + 'A');
  text += wrapped(summary +
                      ". Each question names a nation and offers five numbered answers; the "
                      "score panel after each answer shows the answers right so far. Needs a "
                      "terminal of at least 40 columns and 24 rows.",
                  76);
  text += '\n';
  text += todayOptionHelp(program);
  text +=
      "  -h, --help    shows this help and exits\n"
      "      --version shows the version and exits\n"
      "\nKeys:\n";
  for (const KeyHelp& key : keyHelp()) {
    std::string line = "  " + std::string(key.key);
    line.resize(14, ' ');
    text += line + key.action + "\n";
  }
  text += "\nExit status:\n";
  for (const StatusHelp& status : exitStatusHelp()) {
    text += "  " + std::to_string(status.status) + "  " + status.meaning + "\n";
  }
  text += '\n';
  text += wrapped(todayDataNotice(), 76);
  return text;
}
