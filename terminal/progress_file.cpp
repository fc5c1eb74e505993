#include "terminal/progress_file.h"

#include <algorithm>
#include <map>

#include "console/calendar.h"
#include "console/plain_text.h"

namespace terminal {

namespace fs = std::filesystem;

ProgressLocation progressLocation(std::string_view drill, const char* xdgStateHome,
                                  const char* home) {
  const std::string name = std::string(drill) + ".progress";
  // Relative paths are not valid, and are ignored.
  const fs::path homeFolder = home != nullptr && home[0] == '/' ? fs::path(home) : fs::path();
  if (xdgStateHome != nullptr && xdgStateHome[0] == '/') {
    return {fs::path(xdgStateHome) / "geovanta" / name, "", homeFolder};
  }
  if (!homeFolder.empty()) {
    return {homeFolder / ".local" / "state" / "geovanta" / name, "", homeFolder};
  }
  return {{}, "neither XDG_STATE_HOME nor HOME names a folder to keep it in", {}};
}

namespace {

std::string progressLine(const engine::NationProgress& progress, std::string_view name) {
  return std::to_string(progress.box) + " " +
         (progress.box == 0 ? std::string("-") : console::isoDate(progress.due)) + " " +
         std::string(name);
}

// One nation's line: its progress and name, or what is wrong with it.
bool readLine(std::string_view line, engine::NationProgress& progress, std::string_view& name,
              std::string& problem) {
  const std::size_t boxEnd = line.find(' ');
  const std::size_t dueEnd = boxEnd == std::string_view::npos ? boxEnd : line.find(' ', boxEnd + 1);
  if (dueEnd == std::string_view::npos || dueEnd + 1 >= line.size()) {
    problem = "expected a box, a due day and a nation's name";
    return false;
  }
  const std::string_view box = line.substr(0, boxEnd);
  const std::string_view due = line.substr(boxEnd + 1, dueEnd - boxEnd - 1);
  name = line.substr(dueEnd + 1);
  if (box.size() != 1 || box[0] < '0' || box[0] - '0' > engine::kTopBox) {
    problem = "the box \"" + std::string(box) + "\" is not 0 to 5";
    return false;
  }
  progress.box = box[0] - '0';
  if (progress.box == 0) {
    if (due != "-") {
      problem = "a new nation (box 0) has \"-\" as its due day";
      return false;
    }
    progress.due = 0;
    return true;
  }
  const auto day = console::dayFromIsoDate(due);
  if (!day) {
    problem = "the due day \"" + std::string(due) + "\" is not a date as YYYY-MM-DD";
    return false;
  }
  progress.due = *day;
  return true;
}

}  // namespace

std::optional<ProgressText> readProgressText(std::string_view text, const engine::Edition& edition,
                                             ProgressTextProblem& problem) {
  auto fault = [&problem](int line, std::string message) {
    problem = {line, std::move(message)};
    return std::nullopt;
  };
  if (text.empty()) return fault(1, "the file is empty");

  std::map<std::string_view, int> nations;
  for (int n = 1; n <= edition.nationCount(); ++n) {
    nations.emplace(edition.nations[static_cast<std::size_t>(n - 1)].name, n);
  }
  std::map<std::string_view, int> seenOn;

  ProgressText read;
  read.progress.resize(static_cast<std::size_t>(edition.nationCount()));
  int number = 0;
  bool ended = false;
  for (std::size_t at = 0; at < text.size();) {
    ++number;
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) return fault(number, "cut short: the line has no end");
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (!console::isPlainText(line))
      return fault(number, "holds a character that is not plain text");
    if (number == 1) {
      const std::string prefix = std::string(kProgressFormat) + " ";
      const std::string_view version =
          line.substr(0, prefix.size()) == prefix ? line.substr(prefix.size()) : "";
      if (version.empty() || version.size() > 6 ||
          version.find_first_not_of("0123456789") != std::string_view::npos) {
        return fault(number, "not a progress file of geovanta (the first line is not \"" + prefix +
                                 std::to_string(kProgressVersion) + "\")");
      }
      const int found = std::stoi(std::string(version));
      if (found > kProgressVersion) {
        return fault(number, "format version " + std::to_string(found) +
                                 " is newer than this program reads (" +
                                 std::to_string(kProgressVersion) + ")");
      }
      if (found != kProgressVersion) {
        return fault(number, "format version " + std::to_string(found) + " is not known");
      }
      continue;
    }
    if (ended) return fault(number, "text after the end line");
    if (line == "end") {
      ended = true;
      continue;
    }
    engine::NationProgress progress;
    std::string_view name;
    std::string message;
    if (!readLine(line, progress, name, message)) return fault(number, message);
    if (const auto seen = seenOn.find(name); seen != seenOn.end()) {
      return fault(number, std::string(name) + " is named twice (also on line " +
                               std::to_string(seen->second) + ")");
    }
    seenOn.emplace(name, number);
    const auto nation = nations.find(name);
    if (nation == nations.end()) {
      read.lines.push_back({0, std::string(line)});
    } else {
      read.lines.push_back({nation->second, ""});
      read.progress[static_cast<std::size_t>(nation->second - 1)] = progress;
    }
  }
  if (!ended) return fault(number + 1, "cut short: the end line is missing");
  return read;
}

std::string writeProgressText(const ProgressText& progress, const engine::Edition& edition) {
  std::string text = std::string(kProgressFormat) + " " + std::to_string(kProgressVersion) + "\n";
  std::vector<bool> written(static_cast<std::size_t>(edition.nationCount()), false);
  auto nationLine = [&](int n) {
    const auto k = static_cast<std::size_t>(n - 1);
    written[k] = true;
    return progressLine(progress.progress[k], edition.nations[k].name) + "\n";
  };
  for (const ProgressText::Line& line : progress.lines) {
    text += line.nation == 0 ? line.text + "\n" : nationLine(line.nation);
  }
  for (int n = 1; n <= edition.nationCount(); ++n) {
    if (!written[static_cast<std::size_t>(n - 1)]) text += nationLine(n);
  }
  return text + "end\n";
}

ProgressFile::ProgressFile(ProgressLocation location, const engine::Edition& edition,
                           std::chrono::milliseconds lockWait)
    : location_(std::move(location)),
      edition_(edition),
      state_(location_.file, location_.home, lockWait) {}

engine::ProgressStore::Loaded ProgressFile::load() {
  std::vector<std::string> warnings;
  return loaded(StateFile::Trust::kRequired, warnings);
}

engine::ProgressStore::Loaded ProgressFile::inspect(std::vector<std::string>& warnings) {
  return loaded(StateFile::Trust::kWarn, warnings);
}

engine::ProgressStore::Loaded ProgressFile::loaded(StateFile::Trust trust,
                                                   std::vector<std::string>& warnings) {
  Loaded loaded;
  textIsWrong_ = false;
  loaded.progress.resize(static_cast<std::size_t>(edition_.nationCount()));
  if (location_.file.empty()) {
    loaded.readable = true;  // nothing stored; the saves will say why not
    return loaded;
  }
  const StateFile::Read read = state_.read(trust);
  warnings = read.warnings;
  switch (read.kind) {
    case StateFile::Read::kNone:
      loaded.readable = true;
      return loaded;
    case StateFile::Read::kRefused:
      loaded.problem = read.problem;
      return loaded;
    case StateFile::Read::kTooLarge:
      textIsWrong_ = true;
      loaded.problem = read.problem;
      return loaded;
    case StateFile::Read::kText:
      break;
  }
  ProgressTextProblem problem;
  const auto text = readProgressText(read.text, edition_, problem);
  if (!text) {
    textIsWrong_ = true;
    loaded.problem = shownPath(location_.file) + ", line " + std::to_string(problem.line) + ": " +
                     problem.message;
    return loaded;
  }
  loaded.readable = true;
  loaded.progress = text->progress;
  return loaded;
}

void ProgressFile::save(int n, const engine::ProgressChange& change) {
  pending_.emplace_back(n, change);
  if (flush()) pending_.clear();
}

// True once the changes are in the file: from the rename on, whatever
// follows it.
bool ProgressFile::flush() {
  if (location_.file.empty()) {
    unsaved_ = location_.problem;
    return false;
  }
  const auto change = [this](const StateFile::Read& stored,
                             std::string& problem) -> std::optional<std::string> {
    ProgressText text;
    if (stored.kind == StateFile::Read::kNone) {
      text.progress.resize(static_cast<std::size_t>(edition_.nationCount()));
    } else {
      ProgressTextProblem fault;
      auto read = stored.kind == StateFile::Read::kText
                      ? readProgressText(stored.text, edition_, fault)
                      : std::nullopt;
      if (!read) {
        // Changed meanwhile into something this program cannot read: left
        // as it is.
        problem = shownPath(location_.file) + " can no longer be read (" +
                  (stored.kind == StateFile::Read::kText
                       ? "line " + std::to_string(fault.line) + ": " + fault.message
                       : stored.problem) +
                  ")";
        return std::nullopt;
      }
      text = std::move(*read);
    }
    for (const auto& [n, answer] : pending_) {
      auto& nation = text.progress[static_cast<std::size_t>(n - 1)];
      nation = engine::changed(nation, answer);
    }
    return writeProgressText(text, edition_);
  };
  const StateFile::Saved saved = state_.update(change);
  switch (saved.outcome) {
    case StateFile::Saved::kNotSaved:
      unsaved_ = saved.problem;
      return false;
    case StateFile::Saved::kSavedUnsynced:
      unsaved_.clear();
      if (unsynced_.empty()) unsynced_ = saved.problem;
      return true;
    case StateFile::Saved::kSaved:
      // The folder's sync makes every rename before it last too.
      unsaved_.clear();
      unsynced_.clear();
      return true;
  }
  return false;
}

ForgetOutcome forgetProgress(const ProgressLocation& location) {
  if (location.file.empty()) return {false, "no progress to forget: " + location.problem};
  const StateFile state(location.file, location.home);
  const StateFile::MovedAside moved = state.moveAside(".old");
  const std::string aside = shownPath(location.file.string() + ".old");
  switch (moved.outcome) {
    case StateFile::MovedAside::kNothing:
      return {true, "no progress to forget in " + shownPath(location.file)};
    case StateFile::MovedAside::kMoved:
      return {true, "progress put aside in " + aside + "; the next learn run starts afresh"};
    case StateFile::MovedAside::kUnsynced:
      return {false, "progress put aside in " + aside +
                         ", but the move may not outlast a crash of the system: " + moved.problem};
    case StateFile::MovedAside::kUnknown:
      return {false, "cannot tell whether there is progress to forget: " + moved.problem};
    case StateFile::MovedAside::kFailed:
      break;
  }
  return {false, "progress not put aside: " + moved.problem};
}

}  // namespace terminal
