// The page's value of before: JSON as its script wrote it with
// JSON.stringify, {"format":"geovanta progress","version":1,"nations":{...}},
// each nation {"box":0 to 5,"due":"YYYY-MM-DD" or "-"} under its name.
// Read once, and stored as version 2 at the first save.

#include <cstddef>
#include <map>
#include <string>

#include "console/calendar.h"
#include "console/plain_text.h"
#include "engine/progress_codec.h"

namespace engine {

namespace {

// A JSON value, as much of it as the page's value holds: objects, strings,
// numbers (whole ones are all it writes) and the literals.
struct Json {
  enum class Kind { kObject, kArray, kString, kNumber, kLiteral } kind = Kind::kLiteral;
  std::string text;               // a string's value, a number's digits
  std::vector<std::string> keys;  // an object's, in order
  std::vector<Json> values;       // an object's members, or an array's items, in order

  const Json* member(std::string_view name) const {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] == name) return &values[i];
    }
    return nullptr;
  }
};

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  bool whole(Json& value) {
    if (!read(value, 0)) return false;
    blanks();
    return at_ == text_.size();
  }

 private:
  static constexpr int kDeepest = 8;

  void blanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }
  bool take(char ch) {
    blanks();
    if (at_ < text_.size() && text_[at_] == ch) {
      ++at_;
      return true;
    }
    return false;
  }

  bool read(Json& value, int depth) {
    if (depth > kDeepest) return false;
    blanks();
    if (at_ >= text_.size()) return false;
    const char ch = text_[at_];
    if (ch == '{') return readObject(value, depth);
    if (ch == '[') return readArray(value, depth);
    if (ch == '"') {
      value.kind = Json::Kind::kString;
      return readString(value.text);
    }
    if (ch == '-' || (ch >= '0' && ch <= '9')) return readNumber(value);
    for (const std::string_view literal : {"true", "false", "null"}) {
      if (text_.substr(at_, literal.size()) == literal) {
        at_ += literal.size();
        value.kind = Json::Kind::kLiteral;
        value.text = literal;
        return true;
      }
    }
    return false;
  }

  bool readObject(Json& value, int depth) {
    value.kind = Json::Kind::kObject;
    ++at_;
    if (take('}')) return true;
    do {
      std::string key;
      blanks();
      if (at_ >= text_.size() || text_[at_] != '"' || !readString(key) || !take(':')) return false;
      Json member;
      if (!read(member, depth + 1)) return false;
      value.keys.push_back(std::move(key));
      value.values.push_back(std::move(member));
    } while (take(','));
    return take('}');
  }

  bool readArray(Json& value, int depth) {
    value.kind = Json::Kind::kArray;
    ++at_;
    if (take(']')) return true;
    do {
      Json item;
      if (!read(item, depth + 1)) return false;
      value.values.push_back(std::move(item));
    } while (take(','));
    return take(']');
  }

  bool readNumber(Json& value) {
    value.kind = Json::Kind::kNumber;
    const std::size_t start = at_;
    while (at_ < text_.size() &&
           std::string_view("+-.eE0123456789").find(text_[at_]) != std::string_view::npos) {
      ++at_;
    }
    value.text = text_.substr(start, at_ - start);
    return true;
  }

  // A string's value; a \u escape only for plain ASCII, all that names hold.
  bool readString(std::string& out) {
    ++at_;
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
      const std::string_view simple = "\"\\/bfnrt";
      const std::string_view meant = "\"\\/\b\f\n\r\t";
      if (const std::size_t i = simple.find(escaped); i != std::string_view::npos) {
        out += meant[i];
        continue;
      }
      if (escaped != 'u' || at_ + 4 > text_.size()) return false;
      int code = 0;
      for (int i = 0; i < 4; ++i) {
        const char hex = text_[at_++];
        const int digit = hex >= '0' && hex <= '9'   ? hex - '0'
                          : hex >= 'a' && hex <= 'f' ? hex - 'a' + 10
                          : hex >= 'A' && hex <= 'F' ? hex - 'A' + 10
                                                     : -1;
        if (digit < 0) return false;
        code = code * 16 + digit;
      }
      if (code >= 0x80) return false;
      out += static_cast<char>(code);
    }
    return false;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

bool nationOfValue(const Json& entry, NationProgress& progress) {
  const Json* box = entry.member("box");
  const Json* due = entry.member("due");
  if (entry.kind != Json::Kind::kObject || box == nullptr || due == nullptr ||
      box->kind != Json::Kind::kNumber || box->text.size() != 1 || box->text[0] < '0' ||
      box->text[0] > '5' || due->kind != Json::Kind::kString) {
    return false;
  }
  if (box->text == "0") {
    progress = {};
    return due->text == "-";
  }
  const auto day = console::dayFromIsoDate(due->text);
  if (!day || !console::isStoredDay(*day)) return false;
  progress = fromVersion1(box->text[0] - '0', *day);
  return true;
}

}  // namespace

bool readPageValue(std::string_view text, const Edition& edition, StoredProgress& read,
                   ProgressProblem& problem) {
  Json value;
  const Json* format = nullptr;
  const Json* version = nullptr;
  const Json* nations = nullptr;
  if (JsonReader(text).whole(value) && value.kind == Json::Kind::kObject) {
    format = value.member("format");
    version = value.member("version");
    nations = value.member("nations");
  }
  if (format == nullptr || format->text != kProgressFormat || version == nullptr ||
      version->kind != Json::Kind::kNumber || version->text != "1" || nations == nullptr ||
      nations->kind != Json::Kind::kObject) {
    problem = {0, "not a progress value of geovanta's page that this program reads"};
    return false;
  }
  std::map<std::string, int> byName;
  for (std::size_t k = 0; k < edition.nations.size(); ++k) {
    byName.emplace(shownNationName(edition.nations[k].name), static_cast<int>(k) + 1);
  }
  read.version = 1;
  for (std::size_t i = 0; i < nations->keys.size(); ++i) {
    const std::string& name = nations->keys[i];
    const Json& entry = nations->values[i];
    NationProgress progress;
    if (!console::isPlainText(name) || !nationOfValue(entry, progress)) {
      problem = {0, "the page's progress of \"" + name + "\" is not a box and a due day"};
      return false;
    }
    const std::string shown = shownNationName(name);
    if (shown.empty()) {
      problem = {0, "the page's progress holds a nation without a name"};
      return false;
    }
    if (const auto nation = byName.find(shown); nation != byName.end()) {
      read.nations[static_cast<std::size_t>(nation->second - 1)] = progress;
    } else {
      read.kept.push_back({shown, progress});
    }
  }
  return true;
}

}  // namespace engine
