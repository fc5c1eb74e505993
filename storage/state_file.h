#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A file of the program's own state (the learn mode's progress) on disk:
// only its owner can change it, a save never tears it, and nothing planted
// at a name the program uses is obeyed.
//  - Every folder the program writes into, or makes a folder in, belongs to
//    the user and cannot be written by group or others. Missing folders are
//    made 0700 below the first one that exists, never the home folder or a
//    folder above it.
//  - Names are reached through the folder opened once and checked, never
//    through a symbolic link, but for the file's own name: that may link to
//    a regular file of the user's in such a folder (as dotfile managers make
//    them), which is then read and replaced in its own folder, the link
//    kept.
//  - What is read is a regular file of the user's. The lock (<name>.lock) is
//    one too, and is never written or changed.
//  - A new file is written under a name that nobody has taken (O_CREAT |
//    O_EXCL), synced, renamed over the old one, and the folder synced; a
//    failure before the rename leaves the old file as it was.
namespace storage {

class StateFile {
 public:
  // The longest another run's save is waited for, by default.
  static constexpr std::chrono::milliseconds kLockWait{5000};

  // `file` is the file's name; `home`, when not empty, the user's home
  // folder, which is never made; `mostBytes`, the most a file of the state
  // may hold: a larger one is not read whole.
  StateFile(std::filesystem::path file, std::filesystem::path home, std::size_t mostBytes,
            std::chrono::milliseconds lockWait = kLockWait);

  // Whether a folder that others could have written is refused, or read
  // with a warning (to show what it holds).
  enum class Trust { kRequired, kWarn };

  struct Read {
    enum Kind {
      kNone,      // no file yet: nothing stored
      kText,      // the file's text
      kTooLarge,  // a file there, larger than mostBytes
      kRefused,   // a file or folder that is not to be used, or cannot be read
    } kind = kNone;
    std::string text;
    std::filesystem::path target;       // kText: the file read, the one a link leads to
    std::string problem;                // kRefused: what, naming the file or folder
    std::vector<std::string> warnings;  // with Trust::kWarn: what would have been refused
  };

  // The file as stored now. Outside the lock: a save replaces it whole.
  Read read(Trust trust) const;

  struct Saved {
    enum Outcome {
      kNotSaved,       // the file is as it was
      kSaved,          // replaced, and the folder synced
      kSavedUnsynced,  // replaced (a run from now on reads it), but the folder's sync failed
    } outcome = kNotSaved;
    std::string problem;  // why, unless kSaved
  };

  // What replaces the file: its new text, and, when `keepAs` is not empty,
  // the file replaced kept beside it under its name with `keepAs` added
  // (".v1"; "-2.v1", "-3.v1" ... when taken): a hard link made just before
  // the rename, taken back when the rename fails.
  struct Replacement {
    std::string text;
    std::string keepAs;
  };

  // Computes the new text from what is stored, both under the lock: the
  // folder made if missing, the lock taken, the file read, then the file
  // replaced by what `change` returns. `change` gets a read of kind kNone,
  // kText or kTooLarge; returning nothing, with the reason in its second
  // argument, leaves the file as it is. A save that fails takes back every
  // name it made (the temporary file, the link kept beside).
  using Change = std::function<std::optional<Replacement>(const Read&, std::string&)>;
  Saved update(const Change& change) const;

  struct MovedAside {
    enum Outcome {
      kNothing,   // no file there
      kMoved,     // renamed to the other name (the folder synced)
      kUnsynced,  // renamed, but the folder's sync failed
      kTaken,     // not renamed: something is at the other name already
      kNotAFile,  // not renamed: what is there is no regular file (a folder, a FIFO, a
                  // link to none)
      kFailed,    // there, and not renamed
      kUnknown,   // whether there is a file cannot be told
    } outcome = kFailed;
    std::string problem;  // why, unless kNothing or kMoved
  };

  // Renames the file (a symbolic link to a regular file as it is) to its
  // name with `suffix` added, in its folder, under the lock; never over
  // something that is there already (kTaken then), and never what is not a
  // regular file (kNotAFile, `problem` saying what it is).
  MovedAside moveAside(std::string_view suffix) const;

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::filesystem::path home_;
  std::size_t mostBytes_;
  std::chrono::milliseconds lockWait_;
};

// A path from outside the program as a message shows it: made printable
// (console::printable), and cut after kShownPathBytes bytes.
inline constexpr std::size_t kShownPathBytes = 200;
std::string shownPath(const std::filesystem::path& path);

}  // namespace storage
