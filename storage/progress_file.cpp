/*
 * Keeps one drill's progress in a file: picks its path, loads it, saves answers into it, puts it
 * aside and merges another file into it. The drill's file is read through StateFile for its bytes,
 * then engine::readProgress for their meaning; the file an import names is read directly. Writes
 * hand StateFile::update a callback, which runs under the lock on the content stored at that
 * moment, so a save or an import builds on that and not on an earlier load. An empty
 * ProgressLocation::file means there is no place for progress, and each step tests for it before
 * it reads or writes there.
 */
#include "storage/progress_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/calendar.h"

namespace storage {

namespace fs = std::filesystem;

std::string progressFileName(std::string_view program, engine::Era era, engine::QuestionKind kind) {
  return engine::drillName(program, era, kind) + ".progress";
}

ProgressLocation progressLocation(std::string_view fileName, const char* xdgStateHome,
                                  const char* home) {
  const std::string name(fileName);
  // Relative paths are not valid, and are ignored.
  const fs::path homeFolder = home != nullptr && home[0] == '/' ? fs::path(home) : fs::path();
  // Looking at the first character rules out an empty value as well as a relative one. With
  // XDG_STATE_HOME unset and HOME=/home/u, the folder is /home/u/.local/state/geovanta.
  if (xdgStateHome != nullptr && xdgStateHome[0] == '/') {
    return {fs::path(xdgStateHome) / "geovanta" / name, "", homeFolder};
  }
  if (!homeFolder.empty()) {
    return {homeFolder / ".local" / "state" / "geovanta" / name, "", homeFolder};
  }
  return {{}, "neither XDG_STATE_HOME nor HOME names a folder to keep it in", {}};
}

namespace {

using engine::progress_limits::kMostBytes;

// Reasons of this file's own, beside errno's, for a file to import.
constexpr int kNotARegularFile = -1;
// Both are negative, so they cannot be mistaken for an errno value, which is positive, or for the
// 0 of a read that worked.
constexpr int kTooLarge = -2;

// ", line 3: " or ": ", before a problem's message.
std::string problemPlace(const engine::ProgressProblem& problem) {
  return problem.line > 0 ? ", line " + std::to_string(problem.line) + ": " : ": ";
}

std::string errorText(int error) {
  if (error == kNotARegularFile) return "not a regular file";
  if (error == kTooLarge) return engine::tooLargeText();
  return std::strerror(error);
}

// The whole file, or the error of opening or reading it; ENOENT when there
// is none. Only a regular file is read (a FIFO would never end), and no
// more of it than a progress may hold.
int readWhole(const fs::path& file, std::string& text) {
  // O_NONBLOCK lets the open of a FIFO return at once instead of waiting for a writer, so that the
  // fstat below can turn it down. The check is made on the open descriptor, so what was checked is
  // what is read.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return errno;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return kNotARegularFile;
  }
  text.clear();
  char buffer[8192];
  int error = 0;
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error = errno;
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    // Tested after each append, so the text never grows more than one buffer past the limit; a
    // file of exactly kMostBytes is accepted.
    if (text.size() > kMostBytes) {
      error = kTooLarge;
      break;
    }
  }
  ::close(fd);
  return error;
}

}  // namespace

// state_ is built from location_, not from the parameter, which has been moved from by then;
// location_ must therefore stay declared before state_. The edition is held by reference and must
// outlive this object.
ProgressFile::ProgressFile(ProgressLocation location, const engine::Edition& edition,
                           std::chrono::milliseconds lockWait)
    : location_(std::move(location)),
      edition_(edition),
      state_(location_.file, location_.home, kMostBytes, lockWait) {}

// Shared by loadStored and inspect, which differ only in the trust they ask for. It first clears
// what the last load reported, so lastProblem_, note_ and textIsWrong_ describe this load alone;
// unsaved_ and unsynced_ belong to saving and are left as they are.
std::optional<engine::StoredProgress> ProgressFile::stored(StateFile::Trust trust,
                                                           std::vector<std::string>& warnings) {
  lastProblem_.clear();
  note_.clear();
  textIsWrong_ = false;
  if (location_.file.empty()) return engine::freshProgress(edition_.nationCount());
  const StateFile::Read read = state_.read(trust);
  warnings = read.warnings;
  switch (read.kind) {
    case StateFile::Read::kNone:
      return engine::freshProgress(edition_.nationCount());
    // textIsWrong_ stays false: the file was refused before its text was judged, so nothing is
    // known against the text.
    case StateFile::Read::kRefused:
      lastProblem_ = read.problem;
      return std::nullopt;
    case StateFile::Read::kTooLarge:
      textIsWrong_ = true;
      lastProblem_ = shownPath(location_.file) + ": " + engine::tooLargeText();
      return std::nullopt;
    case StateFile::Read::kText:
      break;
  }
  engine::ProgressProblem problem;
  auto progress = engine::readProgress(read.text, edition_, problem);
  if (!progress) {
    textIsWrong_ = true;
    lastProblem_ = shownPath(location_.file) + problemPlace(problem) + problem.message;
  } else if (progress->blankNamesDropped > 0) {
    note_ = shownPath(location_.file) + ": " + engine::blankNamesText(progress->blankNamesDropped);
  }
  return progress;
}

std::optional<engine::StoredProgress> ProgressFile::loadStored() {
  std::vector<std::string> warnings;
  return stored(StateFile::Trust::kRequired, warnings);
}

std::optional<engine::StoredProgress> ProgressFile::inspect(std::vector<std::string>& warnings) {
  return stored(StateFile::Trust::kWarn, warnings);
}

engine::ProgressStore::Loaded ProgressFile::load() {
  Loaded loaded;
  const auto progress = loadStored();
  loaded.readable = progress.has_value();
  loaded.problem = lastProblem_;
  // An unreadable file still gives one default record per nation, so the list has the edition's
  // length either way; `readable` tells the two cases apart.
  loaded.progress =
      progress
          ? progress->nations
          : std::vector<engine::NationProgress>(static_cast<std::size_t>(edition_.nationCount()));
  if (progress) loaded.newPerDay = progress->newPerDay;
  return loaded;
}

// The change is queued before the attempt and the queue is emptied only when flush succeeds. If
// the save for nation 5 fails, the next one, for nation 9, applies both in the order they were
// answered.
void ProgressFile::save(int n, const engine::ProgressChange& change) {
  pending_.emplace_back(n, change);
  if (flush()) pending_.clear();
}

namespace {

// The progress stored now, under the lock: all new when there is no file
// yet; nothing, having said why, when it cannot be read (changed meanwhile
// into something this program cannot read: left as it is).
std::optional<engine::StoredProgress> readUnderLock(const StateFile::Read& read,
                                                    const ProgressLocation& location,
                                                    const engine::Edition& edition,
                                                    std::string& problem) {
  if (read.kind == StateFile::Read::kNone) return engine::freshProgress(edition.nationCount());
  // Filled in beforehand for a file that is too large, where the codec is not run. A refused read
  // does not get here, because StateFile::update returns before calling its callback.
  engine::ProgressProblem fault{0, engine::tooLargeText()};
  auto progress = read.kind == StateFile::Read::kText
                      ? engine::readProgress(read.text, edition, fault)
                      : std::nullopt;
  if (!progress) {
    problem = shownPath(location.file) + " can no longer be read (" +
              (fault.line > 0 ? "line " + std::to_string(fault.line) + ": " : "") + fault.message +
              ")";
  }
  return progress;
}

// The codec's text of `progress`, with the file of an earlier version kept
// beside it as <file>.v1 by the save.
std::optional<StateFile::Replacement> textToStore(const engine::StoredProgress& progress,
                                                  const engine::Edition& edition,
                                                  std::string& problem) {
  auto text = engine::writeProgress(progress, edition, problem);
  if (!text) return std::nullopt;
  // A file of version 1 gives ".v1", and the old file is linked under that ending before the new
  // one takes its place. An empty ending keeps nothing.
  const bool earlier = progress.version < engine::kProgressVersion;
  return StateFile::Replacement{std::move(*text),
                                earlier ? ".v" + std::to_string(progress.version) : ""};
}

}  // namespace

// True once the changes are in the file: from the rename on, whatever
// follows it.
bool ProgressFile::flush() {
  if (location_.file.empty()) {
    unsaved_ = location_.problem;
    return false;
  }
  // Applies the queued changes to the progress just read under the lock, so what another process
  // saved since this one loaded is kept. Returning nothing makes update leave the file alone, and
  // the reason in `problem` ends up in unsaved_.
  const auto change = [this](const StateFile::Read& read,
                             std::string& problem) -> std::optional<StateFile::Replacement> {
    auto progress = readUnderLock(read, location_, edition_, problem);
    if (!progress) return std::nullopt;
    for (const auto& [n, answer] : pending_) {
      auto& nation = progress->nations[static_cast<std::size_t>(n - 1)];
      nation = engine::changed(nation, answer);
    }
    return textToStore(*progress, edition_, problem);
  };
  const StateFile::Saved saved = state_.update(change);
  switch (saved.outcome) {
    case StateFile::Saved::kNotSaved:
      unsaved_ = saved.problem;
      return false;
    case StateFile::Saved::kSavedUnsynced:
      unsaved_.clear();
      // The first reason stays until a later save syncs the folder. This case returns true all the
      // same: the changes are in the file, and keeping them queued would apply them twice.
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

FileOutcome forgetProgress(const ProgressLocation& location, int today) {
  if (location.file.empty()) return {false, "no progress to forget: " + location.problem};
  const StateFile state(location.file, location.home, kMostBytes);
  // <file>.YYYY-MM-DD.old, then with -2, -3 ... after the day.
  for (int copy = 1; copy < 1000; ++copy) {
    const std::string suffix = "." + console::isoDate(today) +
                               (copy > 1 ? "-" + std::to_string(copy) : std::string()) + ".old";
    // The move itself reports a taken name, so no separate look beforehand is needed that another
    // process could overtake. Only kTaken goes on to the next of the 999 names; every other
    // outcome returns.
    const StateFile::MovedAside moved = state.moveAside(suffix);
    const std::string aside = shownPath(location.file.string() + suffix);
    switch (moved.outcome) {
      case StateFile::MovedAside::kTaken:
        continue;
      case StateFile::MovedAside::kNothing:
        return {true, "no progress to forget in " + shownPath(location.file)};
      case StateFile::MovedAside::kMoved:
        return {true, "progress put aside in " + aside + "; the next learn run starts afresh"};
      // The file has already moved here, yet `ok` is false because the move may still be lost.
      case StateFile::MovedAside::kUnsynced:
        return {false,
                "progress put aside in " + aside +
                    ", but the move may not outlast a crash of the system: " + moved.problem};
      case StateFile::MovedAside::kUnknown:
        return {false, "cannot tell whether there is progress to forget: " + moved.problem};
      case StateFile::MovedAside::kNotAFile:
        return {false, "nothing put aside: " + moved.problem};
      case StateFile::MovedAside::kFailed:
        return {false, "progress not put aside: " + moved.problem};
    }
  }
  return {false, "progress not put aside: every name for today's copy is taken"};
}

namespace {

// Why `theirs`, read from `other`, is not to be merged at all; "" when it may.
std::string refusedImport(const engine::StoredProgress& theirs, const engine::Edition& edition,
                          const ImportRules& rules) {
  // This check comes first and ignores `force`; only the refusal over foreign nations can be
  // overridden.
  if (std::string after = engine::answeredAfterText(theirs, edition, rules.today); !after.empty()) {
    return after;
  }
  if (const engine::ForeignNations foreign = engine::foreignNations(theirs);
      foreign.most && !rules.force) {
    return foreign.text + " (--force imports it all the same)";
  }
  return "";
}

}  // namespace

// The other file is read, parsed and checked before the drill's own is touched, so a refusal at
// that stage takes no lock. The callback then merges into what is stored, and its captured
// variables carry the result out for the message.
FileOutcome importProgress(const ProgressLocation& location, const engine::Edition& edition,
                           const fs::path& other, const ImportRules& rules) {
  const std::string cannot = "cannot import " + shownPath(other);
  std::string text;
  if (const int error = readWhole(other, text); error != 0) {
    return {false, "cannot read " + shownPath(other) + ": " + errorText(error)};
  }
  engine::ProgressProblem problem;
  const auto theirs = engine::readProgress(text, edition, problem);
  if (!theirs) return {false, cannot + problemPlace(problem) + problem.message};
  if (const std::string refused = refusedImport(*theirs, edition, rules); !refused.empty()) {
    return {false, cannot + ": " + refused + "; nothing was imported"};
  }
  if (location.file.empty()) return {false, "nowhere to import to: " + location.problem};
  // Merged under the lock, into what is stored then.
  engine::MergeOutcome merged;
  int dropped = theirs->blankNamesDropped;
  bool tooMuch = false;
  const auto change = [&](const StateFile::Read& read,
                          std::string& failure) -> std::optional<StateFile::Replacement> {
    auto mine = readUnderLock(read, location, edition, failure);
    if (!mine) return std::nullopt;
    dropped += mine->blankNamesDropped;
    merged = engine::mergeProgress(*mine, *theirs, edition);
    // A file of an earlier version is rewritten even when the merge brings nothing, which moves it
    // to the current version.
    const bool changed =
        !merged.taken.empty() || !merged.added.empty() || mine->version < engine::kProgressVersion;
    if (!changed) return std::nullopt;  // nothing to write, and nothing wrong
    auto replacement = textToStore(*mine, edition, failure);
    // Marks that the merged progress could not be turned into text, so the message below can tell
    // this from a failure of the lock or the file.
    tooMuch = !replacement;
    return replacement;
  };
  const StateFile::Saved saved = StateFile(location.file, location.home, kMostBytes).update(change);
  // An empty problem means the callback found nothing to write, which counts as a successful
  // import and goes on to the merge's message.
  if (saved.outcome == StateFile::Saved::kNotSaved && !saved.problem.empty()) {
    if (tooMuch)
      return {false, cannot + ": merged here, " + saved.problem + "; nothing was imported"};
    return {false, saved.problem};
  }
  std::string message = "imported " + shownPath(other) + " into " + shownPath(location.file) +
                        ": " + engine::mergeText(merged);
  if (dropped > 0) message += "; " + engine::blankNamesText(dropped);
  if (saved.outcome == StateFile::Saved::kSavedUnsynced) {
    return {false, message + "; but it may not outlast a crash of the system: " + saved.problem};
  }
  return {true, message};
}

}  // namespace storage
