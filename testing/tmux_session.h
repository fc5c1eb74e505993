#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

// What a terminal cell shows, as tmux reports it.
struct TerminalCell {
  char ch = ' ';
  bool reverse = false;
  bool blink = false;
};

using TerminalRow = std::vector<TerminalCell>;

// Runs a shell command, returns what it printed; a failing command fails the
// test.
inline std::string shell(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run: " << command;
    return output;
  }
  std::array<char, 4096> buffer{};
  std::size_t count = 0;
  while ((count = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    output.append(buffer.data(), count);
  const int status = pclose(pipe);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ADD_FAILURE() << "command failed (" << status << "): " << command << "\n" << output;
  }
  return output;
}

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A line of `tmux capture-pane -e` output as cells: SGR sequences set the
// attributes of the characters after them, which carry on across lines.
inline TerminalRow parseCapturedLine(const std::string& line, TerminalCell& pen) {
  TerminalRow row;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\x1b') {
      TerminalCell cell = pen;
      cell.ch = line[i];
      row.push_back(cell);
      continue;
    }
    if (i + 1 >= line.size() || line[i + 1] != '[') continue;
    std::size_t end = i + 2;
    while (end < line.size() && (line[end] < 0x40 || line[end] > 0x7e)) ++end;
    if (end < line.size() && line[end] == 'm') {
      std::stringstream params(line.substr(i + 2, end - i - 2));
      std::string field;
      bool any = false;
      while (std::getline(params, field, ';')) {
        any = true;
        const int code = field.empty() ? 0 : std::stoi(field);
        if (code == 0) pen = TerminalCell{};
        if (code == 5) pen.blink = true;
        if (code == 7) pen.reverse = true;
        if (code == 25) pen.blink = false;
        if (code == 27) pen.reverse = false;
      }
      if (!any) pen = TerminalCell{};
    }
    i = end;
  }
  return row;
}

// A control-mode client of a tmux server (tmux -C), kept open: each command
// a line on its input, each answer the lines between its %begin and %end,
// with no process started for a command. Without pane output (no-output).
class TmuxControl {
 public:
  TmuxControl(const std::string& socket, const std::string& session) {
    int commands[2] = {-1, -1};
    int answers[2] = {-1, -1};
    if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(commands[0], STDIN_FILENO);
      dup2(answers[1], STDOUT_FILENO);
      const int quiet = ::open("/dev/null", O_WRONLY);
      if (quiet >= 0) dup2(quiet, STDERR_FILENO);
      execlp("tmux", "tmux", "-L", socket.c_str(), "-C", "attach-session", "-f", "no-output", "-t",
             session.c_str(), nullptr);
      _exit(127);
    }
    close(commands[0]);
    close(answers[1]);
    commands_ = commands[1];
    answers_ = answers[0];
  }
  ~TmuxControl() {
    if (commands_ >= 0) close(commands_);
    if (answers_ >= 0) close(answers_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  TmuxControl(const TmuxControl&) = delete;
  TmuxControl& operator=(const TmuxControl&) = delete;

  bool running() const { return pid_ > 0; }

  // What the command printed, each line ending in a line end, as tmux run
  // alone prints it; a command that fails, or gets no answer within ten
  // seconds, fails the test.
  std::string run(const std::string& command) {
    const std::string line = command + "\n";
    if (write(commands_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
      ADD_FAILURE() << "tmux took no command: " << command;
      return "";
    }
    std::string number;  // of the answer: %begin <time> <number> 1 for our commands
    std::string answer;
    for (std::string got; readLine(got);) {
      std::istringstream fields(got);
      std::string mark;
      std::string time;
      std::string at;
      std::string flags;
      fields >> mark >> time >> at >> flags;
      if (number.empty()) {
        if (mark == "%begin" && flags == "1") number = at;
      } else if ((mark == "%end" || mark == "%error") && at == number) {
        if (mark == "%error") ADD_FAILURE() << "tmux: " << command << "\n" << answer;
        return answer;
      } else {
        answer += got + "\n";
      }
    }
    ADD_FAILURE() << "tmux did not answer: " << command;
    return answer;
  }

 private:
  bool readLine(std::string& line) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
        line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      pollfd ready{answers_, POLLIN, 0};
      if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
      char bytes[4096];
      const ssize_t count = read(answers_, bytes, sizeof bytes);
      if (count <= 0) return false;
      buffer_.append(bytes, static_cast<std::size_t>(count));
    }
  }

  pid_t pid_ = -1;
  int commands_ = -1;
  int answers_ = -1;
  std::string buffer_;
};

// A program running in a pane of a private tmux server, in a shell script
// that records the terminal's modes before and after it and its exit status.
class TmuxSession {
 public:
  // `setup` runs in the pane's shell before the program: a command that puts
  // the terminal in some state the program must leave as it found it.
  // `redirection` follows the program on its command line ("< /dev/pts/7").
  TmuxSession(const std::string& program, int columns, int rows, const std::string& setup = "",
              const std::string& redirection = "") {
    static int sessions = 0;
    socket_ = "geovanta-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++sessions);
    dir_ = std::filesystem::temp_directory_path() / socket_;
    std::filesystem::create_directories(dir_);
    const std::string d = dir_.string();
    // Job control as in a login shell: the program runs as a job of its
    // own, and a job stopped from outside is brought back with `fg` when
    // the test presses Enter. The shell outlives a program ended by SIGINT
    // (its trap, unlike an ignored signal, is not passed on to the program).
    std::ofstream(dir_ / "pane.sh") << "ulimit -c 0\n"
                                    << "set -m\n"
                                    << "trap : INT\n"
                                    << setup << "\n"
                                    << "stty -g > '" << d << "/modes.before'\n"
                                    << "echo ready\n"
                                    << "read -r _\n"
                                    << "'" << program << "' " << redirection << "\n"
                                    << "status=$?\n"
                                    << "while [ \"$status\" -eq 148 ]; do\n"
                                    << "  read -r _\n"
                                    << "  fg >/dev/null\n"
                                    << "  status=$?\n"
                                    << "done\n"
                                    << "echo $status > '" << d << "/status'\n"
                                    << "stty -g > '" << d << "/modes.after'\n"
                                    << "touch '" << d << "/done'\n"
                                    << "exec sleep 600\n";
    shell("tmux -L " + socket_ + " -f /dev/null new-session -d -s e2e -x " +
          std::to_string(columns) + " -y " + std::to_string(rows) + " \"bash --noprofile --norc '" +
          d + "/pane.sh'\"");
    control_ = std::make_unique<TmuxControl>(socket_, "e2e");
    EXPECT_TRUE(waitFor([&] { return row(1).substr(0, 5) == "ready"; }))
        << "the pane did not start";
    paneTty_ = tmux("display -p -t e2e '#{pane_tty}'");
    paneTty_.erase(paneTty_.find_last_not_of('\n') + 1);
    modesBefore_ = readFile(dir_ / "modes.before");
    flagsBefore_ = flags();
    send("Enter");  // starts the program
  }

  ~TmuxSession() {
    control_.reset();
    // The server may have gone already; either way it is gone after this.
    [[maybe_unused]] const int status =
        std::system(("tmux -L " + socket_ + " kill-server >/dev/null 2>&1").c_str());
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
  }

  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Keys in tmux's names ("Enter", "Escape", "F1", "C-c", "a").
  void send(const std::string& keys) { tmux("send-keys -t e2e " + keys); }
  // Raw bytes, in hex ("1b 5b 49"), sent together.
  void sendBytes(const std::string& hex) { tmux("send-keys -t e2e -H " + hex); }

  std::vector<TerminalRow> screen() {
    const std::string captured = tmux("capture-pane -t e2e -p -e -N");
    std::vector<TerminalRow> rows;
    std::stringstream lines(captured);
    std::string line;
    TerminalCell pen;
    while (std::getline(lines, line)) rows.push_back(parseCapturedLine(line, pen));
    return rows;
  }

  // Row r (1-based) as tmux writes it out: the characters' UTF-8, without
  // attributes or the blanks that end it.
  std::string utf8Row(int r) {
    std::stringstream lines(tmux("capture-pane -t e2e -p"));
    std::string line;
    for (int i = 1; i <= r && std::getline(lines, line); ++i) {
      if (i == r) return line;
    }
    return "";
  }

  // Every row at one moment, each as text of `width` characters; at least
  // 25 of them.
  std::vector<std::string> rows(std::size_t width = 40) {
    const auto cells = screen();
    std::vector<std::string> texts(std::max<std::size_t>(cells.size(), 25));
    for (std::size_t r = 0; r < texts.size(); ++r) {
      if (r < cells.size()) {
        for (const TerminalCell& cell : cells[r]) texts[r] += cell.ch;
      }
      texts[r].resize(width, ' ');
    }
    return texts;
  }

  // Row r (1-based) as text of `width` characters.
  std::string row(int r, std::size_t width = 40) {
    const auto texts = rows(width);
    return r <= static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(r - 1)]
                                               : std::string(width, ' ');
  }

  // The first 25 rows, 80 characters and a line end each.
  std::string text() {
    std::string all;
    const auto texts = rows(80);
    for (std::size_t r = 0; r < 25; ++r) all += texts[r] + "\n";
    return all;
  }

  // "alternate screen, cursor shown, keypad, cursor keys" as tmux sees them.
  std::string flags() {
    return tmux(
        "display -p -t e2e '#{alternate_on} #{cursor_flag} #{keypad_flag} "
        "#{keypad_cursor_flag}'");
  }

  // The program's process: the pane shell's child.
  pid_t programPid() {
    const std::string shellPid = tmux("display -p -t e2e '#{pane_pid}'");
    return childOf(static_cast<pid_t>(std::stol(shellPid)));
  }

  // The process whose parent is `parent`, or -1.
  static pid_t childOf(pid_t parent) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      const std::string name = entry.path().filename().string();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      std::ifstream stat(entry.path() / "stat");
      std::string line;
      if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
      std::istringstream fields(line.substr(line.rfind(')') + 2));
      char state = 0;
      long ppid = 0;
      if (fields >> state >> ppid && ppid == parent) return static_cast<pid_t>(std::stol(name));
    }
    return -1;
  }

  // The program's state letter: 'S' waiting, 'T' stopped, 0 when gone.
  static char processState(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) return 0;
    return line[line.rfind(')') + 2];
  }

  void resize(int columns, int rows) {
    tmux("resize-window -t e2e -x " + std::to_string(columns) + " -y " + std::to_string(rows));
  }

  // The pane's terminal modes now, as `stty -g` prints them; asks tmux
  // nothing, so works while its server is stopped too.
  std::string modesNow() { return shell("stty -g < '" + paneTty_ + "'"); }

  // The tmux server's process: stopped, it reads nothing from the pane,
  // like a frozen connection.
  pid_t serverPid() { return static_cast<pid_t>(std::stol(tmux("display -p '#{pid}'"))); }

  bool ended() { return std::filesystem::exists(dir_ / "done"); }

  // The program has ended with `status` ("0\n") and left the terminal's
  // modes and tmux's flags as they were before it started.
  void expectEndedAsFound(const std::string& status) {
    ASSERT_TRUE(waitForEnd()) << text();
    EXPECT_EQ(exitStatus(), status);
    EXPECT_EQ(modesAfter(), modesBefore());
    EXPECT_EQ(flags(), flagsBefore()) << "alternate screen, cursor, keypad";
  }
  bool waitForEnd() {
    return waitFor([&] { return ended(); });
  }
  std::string exitStatus() { return readFile(dir_ / "status"); }
  std::string modesAfter() { return readFile(dir_ / "modes.after"); }
  const std::string& modesBefore() const { return modesBefore_; }
  const std::string& flagsBefore() const { return flagsBefore_; }

  static bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
  }

 private:
  std::string tmux(const std::string& arguments) {
    if (control_ && control_->running()) return control_->run(arguments);
    return shell("exec tmux -L " + socket_ + " " + arguments);
  }

  std::string socket_;
  std::unique_ptr<TmuxControl> control_;
  std::filesystem::path dir_;
  std::string paneTty_;
  std::string modesBefore_;
  std::string flagsBefore_;
};

}  // namespace e2e
