#include "programs/command_line.h"

#include "console/scan_codes.h"
#include "console/shown_name.h"
#include "console/word_wrap.h"
#include "editions/today_sources.h"
#include "engine/screen_keys.h"

#ifndef GEOVANTA_VERSION
#error "GEOVANTA_VERSION must be defined by the build"
#endif

namespace programs {

const std::vector<OptionRow>& optionTable() {
  static const std::vector<OptionRow> rows{
      {"-h", "--help", Request::kHelp, nullptr, "shows a short help and exits"},
      {nullptr, "--version", Request::kVersion, nullptr,
       "shows the version and the licence and exits"},
      {nullptr, "--today", Request::kRunQuiz, &RunOptions::today,
       "asks about the nations of today instead of those of the mid-1980s: the member and "
       "observer states of the United Nations in {today}"},
      {nullptr, "--summary", Request::kRunQuiz, &RunOptions::summary,
       "once Esc or X has ended the quiz and the terminal is back as it was, prints the final "
       "score and the nations missed, with their capitals, on standard output"},
      {nullptr, "--learn", Request::kRunQuiz, &RunOptions::learn,
       "the learn mode: asks first for the nations missed and due, then for new ones, keeps "
       "each nation's progress from run to run and shows it under the introduction; with "
       "--summary, the progress and the nations moved up follow the score"},
      {nullptr, "--progress", Request::kProgress, nullptr,
       "prints every nation with its capital, its box (0 to 5), its state (known, learning, "
       "new) and the day it is next due in the learn mode, and exits"},
      {nullptr, "--forget", Request::kForget, nullptr,
       "puts the learn mode's progress aside, in the same file with .old added to its name, "
       "and exits"},
  };
  return rows;
}

std::string optionMeaning(const OptionRow& row, const Program& program) {
  std::string meaning = row.meaning;
  const std::string placeholder = "{today}";
  if (const std::size_t at = meaning.find(placeholder); at != std::string::npos) {
    meaning.replace(at, placeholder.size(), program.todayRegion);
  }
  return meaning;
}

namespace {

const OptionRow* findOption(const std::string& argument) {
  for (const OptionRow& row : optionTable()) {
    if ((row.shortName != nullptr && argument == row.shortName) || argument == row.longName) {
      return &row;
    }
  }
  return nullptr;
}

CommandLine wrong(std::string problem) {
  return {Request::kWrongArgument, {}, std::move(problem)};
}

}  // namespace

CommandLine parseArguments(const std::vector<std::string>& arguments) {
  CommandLine commandLine;
  bool requested = false;
  for (const std::string& argument : arguments) {
    const OptionRow* row = findOption(argument);
    if (row == nullptr) return wrong("unknown argument " + console::shownName(argument));
    if (row->switchOn != nullptr) {
      commandLine.options.*(row->switchOn) = true;
    } else if (requested) {
      return wrong("too many arguments");
    } else {
      requested = true;
      commandLine.request = row->request;
    }
  }
  return commandLine;
}

namespace {

bool asksForProgress(const OptionRow& row) {
  return row.request == Request::kProgress || row.request == Request::kForget;
}

std::vector<std::string> namesOf(const OptionRow& row) {
  std::vector<std::string> names;
  if (row.shortName != nullptr) names.emplace_back(row.shortName);
  names.emplace_back(row.longName);
  return names;
}

std::string formLine(const Program& program, const std::vector<std::vector<std::string>>& groups,
                     const char* open, const char* close) {
  std::string line = program.name;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    std::string names;
    for (const std::string& name : groups[i]) names += (names.empty() ? "" : " | ") + name;
    const bool last = i + 1 == groups.size();
    line += std::string(" ") + (last ? open : "[") + names + (last ? close : "]");
  }
  return line;
}

}  // namespace

std::vector<std::vector<std::string>> usageGroups() {
  std::vector<std::vector<std::string>> groups;
  std::vector<std::string> requests;
  for (const OptionRow& row : optionTable()) {
    if (asksForProgress(row)) continue;
    const std::vector<std::string> names = namesOf(row);
    auto& into = row.switchOn != nullptr ? groups.emplace_back() : requests;
    into.insert(into.end(), names.begin(), names.end());
  }
  if (!requests.empty()) groups.push_back(requests);
  return groups;
}

std::vector<std::vector<std::string>> progressUsageGroups() {
  std::vector<std::vector<std::string>> groups;
  std::vector<std::string> requests;
  for (const OptionRow& row : optionTable()) {
    if (row.switchOn == &RunOptions::today) groups.push_back(namesOf(row));
    if (!asksForProgress(row)) continue;
    const std::vector<std::string> names = namesOf(row);
    requests.insert(requests.end(), names.begin(), names.end());
  }
  groups.push_back(requests);
  return groups;
}

std::string usageLine(const Program& program) {
  return formLine(program, usageGroups(), "[", "]");
}

std::string progressUsageLine(const Program& program) {
  return formLine(program, progressUsageGroups(), "{", "}");
}

std::string versionText(const Program& program) {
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

std::string todayDataNotice() {
  return "The present-day edition (--today) is made from data: nations and capitals from " +
         std::string(editions::today_sources::kNations) + "; cities from " +
         std::string(editions::today_sources::kCities) + ".";
}

std::string progressPlaces(const Program& program) {
  const std::string name = program.name;
  return "$XDG_STATE_HOME/geovanta/" + name + ".progress (" + name +
         "-today.progress with --today), or ~/.local/state/geovanta/ when XDG_STATE_HOME is not "
         "set";
}

std::string learnModeText(const Program& program) {
  return "With --learn each nation has a box, from 0 (new) to 5. A right answer at the first "
         "try moves it one box up, and it is due again 1, 3, 7, 16 or 35 days later for boxes 1 "
         "to 5; a wrong answer puts it back in box 1, and it comes back after three other "
         "questions. A nation is known from box 3. The progress is saved after every answer in " +
         progressPlaces(program) + ". " + program.name +
         " --forget puts it aside (to the same name with .old added); the next learn run then "
         "starts afresh.";
}

const char* classicTablesNote() {
  return "Without --today the nations are those of the mid-1980s, as their tables were first "
         "drawn up, corrected where they were wrong for their own years.";
}

std::string wrongArgumentText(const Program& program, const std::string& problem) {
  return std::string(program.name) + ": " + problem + "; usage: " + usageLine(program) + "\n";
}

std::string oneLineSummary(const Program& program, const engine::Edition& edition) {
  return "drill on the capital cities of " + std::to_string(edition.nationCount()) +
         " nations of " + program.region;
}

namespace {

std::string extendedKeyName(int scanCode) {
  const std::string_view label = console::scan::label(scanCode);
  return label.empty() ? "the key of scan code " + std::to_string(scanCode) : std::string(label);
}

std::string keyName(std::string_view key) {
  if (key == engine::screen_keys::kSpace) return "space bar";
  if (key == engine::screen_keys::kEsc) return "Esc";
  if (key == "\r") return "Enter";
  if (key == "\t") return "Tab";
  if (key == "\x08") return "Backspace";
  if (key.size() == 2 && key[0] == '\0') return extendedKeyName(static_cast<unsigned char>(key[1]));
  if (key.size() == 1 && key[0] > 0 && key[0] < 0x20) {
    return "Ctrl+" + std::string(1, static_cast<char>(key[0] + '@'));
  }
  return std::string(key);
}

// Three digits or more, each one more than the one before.
bool isDigitRun(std::span<const std::string_view> keys) {
  char expected = keys.empty() || keys.front().empty() ? '0' : keys.front().front();
  for (const std::string_view key : keys) {
    if (key.size() != 1 || key[0] != expected || key[0] < '0' || key[0] > '9') return false;
    ++expected;
  }
  return keys.size() > 2;
}

}  // namespace

std::string keyNames(std::span<const std::string_view> keys) {
  if (keys.empty()) return "any key";
  if (isDigitRun(keys)) return std::string(keys.front()) + " to " + std::string(keys.back());
  std::string names = keyName(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    names += (i + 1 == keys.size() ? " or " : ", ") + keyName(keys[i]);
  }
  return names;
}

const std::vector<KeyHelp>& keyHelp() {
  static const std::vector<KeyHelp> keys = [] {
    std::vector<KeyHelp> rows;
    for (const engine::ScreenKeyRow& row : engine::kScreenKeys) {
      rows.push_back({keyNames(row.keys), engine::keysDo(row.screen, row.meaning)});
    }
    return rows;
  }();
  return keys;
}

const std::vector<StatusHelp>& exitStatusHelp() {
  static const std::vector<StatusHelp> statuses{
      {0, "the quiz was ended with Esc or X, or help or the version was shown"},
      {1,
       "there is no usable terminal, or the terminal went away; or the learn mode's progress "
       "cannot be read, was not saved or cannot be put aside"},
      {2, "a wrong argument was given"},
  };
  return statuses;
}

namespace {

constexpr std::size_t kHelpWidth = 76;

// Words run into lines of the help's width, each after `indent`; the first
// line after `first` instead, when given.
std::string wrapped(const std::string& paragraph, std::size_t indent,
                    const std::string& first = "") {
  std::string text;
  for (const std::string& line : console::wrapWords(paragraph, kHelpWidth - indent)) {
    text += (text.empty() && !first.empty() ? first : std::string(indent, ' ')) + line + "\n";
  }
  return text;
}

}  // namespace

std::string keyList(const std::vector<KeyHelp>& keys) {
  std::string text;
  for (const KeyHelp& key : keys) {
    std::string names = "  " + key.key;
    if (names.size() >= 14) {
      text += names + "\n";  // too long to stand beside what the keys do
      names.clear();
    }
    names.resize(14, ' ');
    text += wrapped(std::string(key.action), 14, names);
  }
  return text;
}

std::string helpText(const Program& program, const engine::Edition& edition) {
  std::string text = "Usage: " + usageLine(program) + "\n";
  text += "       " + progressUsageLine(program) + "\n";
  std::string summary = oneLineSummary(program, edition);
  summary[0] = static_cast<char>(summary[0] - 'a' + 'A');
  text += wrapped(summary +
                      ". Each question names a nation and offers five numbered answers; the "
                      "score panel after each answer shows the answers right so far. Needs a "
                      "terminal of at least 40 columns and 24 rows. " +
                      classicTablesNote(),
                  0);
  text += "\n";
  for (const OptionRow& row : optionTable()) {
    std::string names =
        "  " + std::string(row.shortName != nullptr ? row.shortName + std::string(", ") : "    ") +
        row.longName;
    if (names.size() >= 16) {
      text += names + "\n";  // too long to stand beside its meaning
      names.clear();
    }
    names.resize(16, ' ');
    text += wrapped(optionMeaning(row, program), 16, names);
  }
  text += "\nKeys:\n" + keyList(keyHelp());
  text += "\nExit status:\n";
  for (const StatusHelp& status : exitStatusHelp()) {
    text += wrapped(status.meaning, 5, "  " + std::to_string(status.status) + "  ");
  }
  text += "\nLearn mode:\n";
  text += wrapped(learnModeText(program), 2, "  ");
  text += '\n';
  text += wrapped(todayDataNotice(), 0);
  return text;
}

}  // namespace programs
