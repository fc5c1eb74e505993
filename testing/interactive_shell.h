#pragma once

// An interactive bash on a pseudo-terminal of its own, with job control, as
// a learner has it: the test types command lines and reads what they print.

#include <string>

#include "testing/pty_process.h"

namespace testing_support {

class InteractiveShell {
 public:
  explicit InteractiveShell(int columns = 80, int rows = 25)
      : shell_("/bin/bash", options(columns, rows)) {
    ready_ = run("echo started").find("started") != std::string::npos;
  }

  bool ready() const { return ready_; }
  PtyProcess& terminal() { return shell_; }

  // Types a command line, then an echo of a mark of its own, and reads
  // until the mark has been printed: what the line printed, from the mark's
  // end back to where it started. Empty when the mark never comes.
  std::string run(const std::string& line, int timeoutMs = 5000) {
    const std::string mark = "mark-" + std::to_string(++marks_);
    const std::size_t from = shell_.bytesSent();
    // The mark is split in the command line, so that its echo is not it.
    shell_.type(line + "; echo \"mark-\"" + std::to_string(marks_) + "\n");
    if (!shell_.readUntil(mark + "\r\n", timeoutMs, from)) return "";
    const std::string& sent = shell_.output();
    return sent.substr(from, sent.find(mark + "\r\n", from) - from);
  }

  // Types a line that runs a job in the foreground, without waiting.
  void start(const std::string& line) { shell_.type(line + "\n"); }

  // The first value printed as `name=value` by a command line.
  std::string value(const std::string& line, const std::string& name, int timeoutMs = 5000) {
    const std::string printed = run(line, timeoutMs);
    const std::size_t at = printed.rfind(name + "=");
    if (at == std::string::npos) return "";
    const std::size_t end = printed.find_first_of("\r\n", at);
    return printed.substr(at + name.size() + 1, end - at - name.size() - 1);
  }

 private:
  static PtyProcess::Options options(int columns, int rows) {
    PtyProcess::Options options;
    options.columns = columns;
    options.rows = rows;
    options.environment = {"TERM=xterm-256color", "PS1=$ ", "HISTFILE=/dev/null",
                           "PROMPT_COMMAND="};
    options.arguments = {"--norc", "--noprofile", "-i"};
    return options;
  }

  PtyProcess shell_;
  int marks_ = 0;
  bool ready_ = false;
};

}  // namespace testing_support
