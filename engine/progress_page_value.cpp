// The page's value of before: JSON as its script wrote it with
// JSON.stringify, {"format":"geovanta progress","version":1,"nations":{...}},
// each nation {"box":0 to 5,"due":"YYYY-MM-DD" or "-"} under its name.
// Read once, and stored as version 2 at the first save: names placed as
// the lines of version 1 are (engine/progress_placing.h).

#include <cstddef>
#include <string>

#include "console/calendar.h"
#include "console/plain_text.h"
#include "engine/progress_codec.h"
#include "engine/progress_placing.h"

namespace engine {

namespace {

// The page's value as its script wrote it, with JSON.stringify: the keys in
// the order it gave them, no blanks, names in plain ASCII. Read token by
// token rather than as JSON at large: a value edited into another shape is
// put aside as one that cannot be read, and the page's WebAssembly carries
// a fraction of a JSON reader's code.
class PageValue {
 public:
  explicit PageValue(std::string_view text) : text_(text) {}

  bool take(std::string_view token) {
    if (text_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }
  bool atEnd() const { return at_ == text_.size(); }

  // A string's value; an escape only for plain ASCII, all that names hold.
  bool string(std::string& out) {
    if (!take("\"")) return false;
    while (at_ < text_.size()) {
      const char ch = text_[at_++];
      if (ch == '"') return true;
      if (static_cast<unsigned char>(ch) < 0x20) return false;
      if (ch != '\\') {
        out += ch;
        continue;
      }
      if (at_ >= text_.size()) return false;
      const char escaped = text_[at_++];
      if (escaped == '"' || escaped == '\\' || escaped == '/') {
        out += escaped;
      } else if (escaped == 'u' && take("00") && at_ + 2 <= text_.size()) {
        const int code = hexDigit(text_[at_]) * 16 + hexDigit(text_[at_ + 1]);
        at_ += 2;
        if (code < 0 || code >= 0x80) return false;
        out += static_cast<char>(code);
      } else {
        return false;
      }
    }
    return false;
  }

 private:
  // 0 to 15, or a value that makes any code made of it negative.
  static int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -256;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// One nation's {"box":N,"due":"YYYY-MM-DD" or "-"}.
bool nationOfValue(PageValue& value, NationProgress& progress) {
  std::string due;
  if (!value.take("{\"box\":")) return false;
  int box = -1;
  for (int b = 0; b <= 5 && box < 0; ++b) {
    if (value.take(std::string_view("012345").substr(static_cast<std::size_t>(b), 1))) box = b;
  }
  if (box < 0 || !value.take(",\"due\":") || !value.string(due) || !value.take("}")) return false;
  if (box == 0) {
    progress = {};
    return due == "-";
  }
  const auto day = console::dayFromIsoDate(due);
  if (!day || !console::isStoredDay(*day)) return false;
  progress = fromVersion1(box, *day);
  return true;
}

}  // namespace

bool readPageValue(std::string_view text, const Edition& edition, StoredProgress& read,
                   ProgressProblem& problem) {
  PageValue value(text);
  if (!value.take(R"({"format":"geovanta progress","version":1,"nations":{)")) {
    problem = {0, "not a progress value of geovanta's page that this program reads"};
    return false;
  }
  read.version = 1;
  ProgressPlacing placing(edition, read);
  bool more = !value.take("}");
  while (more) {
    std::string name;
    NationProgress progress;
    if (!value.string(name) || !value.take(":") || !console::isPlainText(name) ||
        !nationOfValue(value, progress)) {
      problem = {
          0, "the page's progress of \"" + shownFileText(name) + "\" is not a box and a due day"};
      return false;
    }
    if (!placing.place(shownNationName(name), progress, 0, problem.message)) return false;
    more = value.take(",");
    if (!more && !value.take("}")) {
      problem = {0, "the page's progress is cut short after \"" + shownFileText(name) + "\""};
      return false;
    }
  }
  if (!value.take("}") || !value.atEnd()) {
    problem = {0, "not a progress value of geovanta's page that this program reads"};
    return false;
  }
  return true;
}

}  // namespace engine
