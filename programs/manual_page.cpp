// Writes a program's manual page (section 6, man macros) to standard output,
// from the same edition and texts the program itself uses; the build runs it
// for each program.
//
//   manual_page <program> <version> <date>

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "console/random.h"
#include "console/text_screen.h"
#include "editions/catalogue.h"
#include "engine/option_builder.h"
#include "engine/question_screen.h"
#include "programs/command_line.h"
#include "programs/help_text.h"
#include "programs/summary.h"

#ifndef GEOVANTA_DOC_DIR
#error "GEOVANTA_DOC_DIR must be defined by the build"
#endif

namespace {

// One program's page, of one release.
struct Manual {
  // A reference, not a copy: seeAlsoSection recognises the program by its address, so this has to
  // be the catalogue's own entry, and it must outlive the Manual.
  const editions::Program& program;
  std::string version;
  std::string date;
  // Both editions are reached through pointers that are followed without a test, so a program
  // needs the two of them set before its page can be written.
  const engine::Edition& classic() const { return *program.classic; }
  const engine::Edition& today() const { return *program.today; }  // the present-day edition
};

// Text for a roff line: backslashes and minus signs kept as typed, and no
// line taken for a request.
std::string roff(std::string_view text) {
  // Works on one character at a time, so "--new" becomes "\-\-new". Double quotes pass through
  // unchanged, which matters where the result is put inside a quoted macro argument.
  std::string out;
  for (const char ch : text) {
    // A bare backslash would start a roff escape; \e prints one instead.
    if (ch == '\\') {
      out += "\\e";
    } else if (ch == '-') {
      // A plain "-" may be set as a hyphen, which would spoil an option copied from the page.
      out += "\\-";
    } else {
      out += ch;
    }
  }
  // A dot or an apostrophe at the start of a line marks a request; \& has no width and hides it.
  // Only the start of the whole text is guarded, so text of several lines has to be passed in line
  // by line, as the two pictures below do.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

// Changes a to z only and leaves other bytes as they are, whatever the locale.
std::string upper(std::string text) {
  for (char& ch : text) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return text;
}

// The first question screen on the first nation, as the program draws it.
std::string screenPicture(const engine::Edition& edition) {
  // The question is drawn by the program's own code into a screen held in memory, then read back
  // cell by cell, so the picture follows changes in the layout.
  console::TextScreen screen;
  screen.setWidth(40);
  console::LinearCongruential generator;
  const std::string heading = engine::composeHeading(edition);
  // Nations are numbered from 1 here, while the table counts from 0: number 1 and nations[0] are
  // the same nation and must be changed together.
  const auto options = engine::buildOptions(edition, 1, generator, screen);
  engine::showQuestion(edition.nations[0], options, heading, screen);
  std::string picture;
  // Rows count from 1, and the cursor's own row is left out, so the picture ends with the row
  // above it.
  for (int row = 1; row < screen.cursorRow(); ++row) {
    std::string text;
    for (int column = 1; column <= 40; ++column) text += screen.cell(row, column).ch;
    // On a row of blanks nothing is found, and npos + 1 wraps to 0, so the whole row is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    // An empty row becomes a line with one blank: it keeps its height in the picture without
    // leaving a bare empty line in the roff source.
    picture += text.empty() ? std::string(" \n") : roff(text) + "\n";
  }
  return picture;
}

// The summary of a run of five answers, three of them right, with two
// nations missed.
std::string summaryPicture(const engine::Edition& edition) {
  // Only the score and the missed nations are filled in; the other fields keep their defaults. The
  // nations are given by number, so the edition needs at least two.
  engine::RunResult run;
  run.score = {5, 3};
  run.missedNations = {2, 1};
  std::string picture;
  const std::string summary = programs::summaryText(edition, run);
  // Cuts the summary into lines so that roff can guard the start of each. The loop relies on the
  // last line ending in a newline: `start` then reaches the size and the loop stops.
  for (std::size_t start = 0; start < summary.size();) {
    const std::size_t end = summary.find('\n', start);
    picture += roff(summary.substr(start, end - start)) + "\n";
    start = end + 1;
  }
  return picture;
}

// The sections of the page, in order.

std::string titleLine(const Manual& manual) {
  // The version is quoted and may hold blanks; the date is not, so it has to be one word for the
  // arguments after it to keep their places.
  return ".TH " + upper(manual.program.name) + " 6 " + manual.date + " \"geovanta " +
         manual.version + "\" \"Games Manual\"\n";
}

// The name, an escaped dash and a short description on one line is the form that whatis and
// apropos look for.
std::string nameSection(const Manual& manual) {
  return ".SH NAME\n" + std::string(manual.program.name) + " \\- " +
         roff(programs::oneLineSummary(manual.program, manual.classic())) + "\n";
}

// One form of the command: the program's name, then its groups of options,
// the last in braces when one of it must be given.
std::string synopsisForm(const Manual& manual, const std::vector<std::vector<std::string>>& groups,
                         bool lastBraced) {
  // .RB sets its arguments in roman and bold by turns. Brackets and bars take the odd places and
  // options the even ones, so anything added to a group must keep that alternation.
  std::string text = ".B " + std::string(manual.program.name) + "\n";
  for (std::size_t g = 0; g < groups.size(); ++g) {
    // Only the last group can be braced, and only when the caller asks; the groups before it stay
    // optional.
    const bool braced = lastBraced && g + 1 == groups.size();
    text += braced ? ".RB {" : ".RB [";
    for (std::size_t i = 0; i < groups[g].size(); ++i) {
      // An option and its value ("--new N") stay one word, the value in
      // italics.
      std::string form = roff(groups[g][i]);
      if (const std::size_t blank = form.find(' '); blank != std::string::npos) {
        form = form.substr(0, blank) + "\\ \\fI" + form.substr(blank + 1) + "\\fP";
      }
      text += std::string(i == 0 ? " " : " \" | \" ") + form;
    }
    text += braced ? " }\n" : " ]\n";
  }
  return text;
}

// The quiz's form, then the learn mode's progress form.
std::string synopsisSection(const Manual& manual) {
  // Every group of the quiz's form is optional, hence false; the progress form needs one of its
  // last group, hence true. The .br starts it on a line of its own.
  return ".SH SYNOPSIS\n" + synopsisForm(manual, programs::usageGroups(), false) + ".br\n" +
         synopsisForm(manual, programs::progressUsageGroups(), true);
}

std::string descriptionSection(const Manual& manual) {
  // The fixed text here is already written as roff, so only the region goes through roff();
  // escaping the whole would print the macros. The count is that of the classic edition;
  // editionsParagraph gives the present-day one.
  return ".SH DESCRIPTION\n.B " + std::string(manual.program.name) +
         "\nquizzes one learner at the keyboard on the capital cities of " +
         std::to_string(manual.classic().nationCount()) + " nations of " +
         roff(manual.program.region) +
         ".\nAfter an introduction, each question names a nation drawn at random and offers "
         "five numbered options: its capital, two other cities of that nation, a city of "
         "another nation, and \\(lqNone of the above\\(rq.\n.PP\n"
         "A right answer moves on to a new nation.\nA wrong answer asks the same nation "
         "again, with the options in a new order, until the capital is chosen.\nAfter every "
         "answer a panel in reverse video shows the answers right, the questions answered "
         "and the score in per cent since the start.\n.PP\nThe quiz takes a screen of 40 "
         "columns by 25 rows at the top left of the terminal and writes on its first 24, so a "
         "terminal of 40 columns and 24 rows is enough; a smaller terminal shows the size it "
         "needs until it is made larger.\n";
}

// The classic edition and the present-day one, a paragraph of the
// description.
std::string kindsParagraph() {
  return ".PP\n" + roff(programs::kindsText()) + "\n";
}

std::string editionsParagraph(const Manual& manual) {
  // The note ends with its own full stop, so a new sentence can follow at once. The count and the
  // region are both the present-day ones, as the region's name may differ between the editions.
  return ".PP\n" + roff(programs::classicTablesNote()) +
         "\nWith\n.B \\-\\-today\nthe quiz asks instead about the " +
         std::to_string(manual.today().nationCount()) +
         " member and observer states of the United Nations in " +
         roff(manual.program.todayRegion) +
         " today, on the same screens; its introduction ends with the sources of the data "
         "(see DATA).\n";
}

std::string keysSubsection() {
  // After .TP the next source line is the tag and what follows is its text, so each key's names
  // must stay on a single line. The full stop is added here, since the table's actions have none.
  std::string text = ".SS Keys\n";
  for (const programs::KeyHelp& key : programs::keyHelp()) {
    text += ".TP 12\n" + roff(key.key) + "\n" + roff(key.action) + ".\n";
  }
  text +=
      ".PP\nEvery other key is ignored, Ctrl+C among them.\nAt a question of\n.BR "
      "\\-\\-type :\n";
  // Lists just the keys of the typed question; the other screens use those above.
  for (const programs::KeyHelp& key : programs::typedKeyHelp()) {
    text += ".TP 12\n" + roff(key.key) + "\n" + roff(key.action) + ".\n";
  }
  return text;
}

std::string optionsSubsection(const Manual& manual) {
  std::string text = ".SS Options\n";
  for (const programs::OptionRow& row : programs::optionTable()) {
    text += ".TP\n";
    // A row with a short name shows both names, one with a value shows it in italics after a
    // blank, and the rest show the long name alone. The short name is tested first, so a row with
    // both would be shown without its value.
    text += row.shortName != nullptr
                ? ".BR " + roff(row.shortName) + " \", \" " + roff(row.longName) + "\n"
            : row.valueName != nullptr
                ? ".BI " + roff(row.longName) + " \" " + row.valueName + "\"\n"
                : ".B " + roff(row.longName) + "\n";
    std::string meaning = programs::optionMeaning(row, manual.program);
    // The help prints the meanings in lower case, the manual as sentences. The sum is right only
    // for a first letter from a to z, and the meaning must not be empty.
    meaning[0] = static_cast<char>(meaning[0] - 'a' + 'A');
    text += roff(meaning) + ".\n";
  }
  // Between .nf and .fi lines are not filled, which keeps the sample summary's own line breaks.
  return text +
         ".PP\nWith\n.BR \\-\\-summary ,\nthe terminal is put back first, then the "
         "summary comes on standard output, as in:\n.PP\n.RS 4\n.nf\n" +
         summaryPicture(manual.classic()) +
         ".fi\n.RE\n.PP\nWith standard output redirected to a file or a pipe, the quiz is "
         "shown on the controlling terminal\n.RI ( /dev/tty ),\nand only the summary goes to "
         "the redirect.\n";
}

std::string learnModeSection(const Manual& manual) {
  // The first paragraph is shared with the help. The order in which the next nation is picked is
  // told here in fixed words, so a change to the scheduler's choice has to be made in this text as
  // well.
  return ".SH LEARN MODE\n" + roff(programs::learnModeText(manual.program)) +
         "\n.PP\nThe next nation is one missed in this run, or one met before and missed today "
         "and then answered right, once its questions on other nations have passed; else the "
         "most overdue one; else, while the day's new nations are not all met, a new one, drawn "
         "at random; else, the day's lesson done, the one most likely forgotten (the largest "
         "share of its interval waited since its last answer), as practice.\nThe nation just asked "
         "is not asked again while another can be.\nThe "
         "screens, the keys, the judging and the options are those of the quiz without "
         "\n.BR \\-\\-learn ;\nthe introduction shows, under its text, how many nations are "
         "known, due today (or, when none is, the next due day) and met today of the day's "
         "limit, and the score panel says when the day's lesson is done.\n.PP\nA progress file "
         "that cannot be read stops the learn "
         "mode before it starts, with the file and the line named, and is left as it is.\nA "
         "save that fails does not stop the quiz; once the terminal is back, one line on "
         "standard error says why, and the exit status is 1.\n";
}

std::string screenSection(const Manual& manual) {
  // The rows of the picture come already escaped, so they are put between .nf and .fi as they are;
  // filling would run them together.
  return ".SH SCREEN\nA question, as the first one may look:\n.PP\n.RS 4\n.nf\n" +
         screenPicture(manual.classic()) + ".fi\n.RE\n";
}

std::string exitStatusSection() {
  std::string text = ".SH EXIT STATUS\n";
  for (const programs::StatusHelp& status : programs::exitStatusHelp()) {
    text += ".TP\n" + std::to_string(status.status) + "\n" + roff(status.meaning) + ".\n";
  }
  // An end by signal has no row in the table because the program returns no status of its own
  // then.
  return text +
         ".PP\nEnded by a signal such as SIGTERM or SIGHUP, the program puts the terminal "
         "back and ends by that signal.\n";
}

std::string environmentSection() {
  return ".SH ENVIRONMENT\n.TP\n.B TERM\nThe terminal type.\nWhen it is not set, empty or "
         "unknown, a plain ANSI terminal (vt220) is assumed.\n"
         ".TP\n.B XDG_STATE_HOME\nWhere the learn mode keeps its progress, in the folder "
         "geovanta under it; when it is not set, empty or not an absolute path, "
         "~/.local/state is used.\n.TP\n.B HOME\nThe home folder, for ~/.local/state.\n";
}

std::string filesSection(const Manual& manual) {
  // The name goes in without escaping, so it must hold no minus sign or backslash. The endings
  // such as "\-today" are spelt out here, whereas progressPlaces asks engine::drillName for them;
  // a change of naming must reach both.
  const std::string name = manual.program.name;
  return ".SH FILES\n.TP\n.I ~/.local/state/geovanta/" + name +
         ".progress\nThe learn mode's progress (with\n.BR \\-\\-today ,\n.IR " + name +
         "\\-today.progress ;\nwith\n.BR \\-\\-reverse ,\n.IR " + name +
         "\\-reverse.progress ,\nand so on for each kind of question, which learns apart):\na "
         "first line naming the format and its version, then one line "
         "per nation with its interval, its due day, its last and first days and its name, then "
         "a line \\(lqend\\(rq.\nThe learn page saves and loads the same text.\nThe "
         "folder is made readable by its owner only, and so is the file.\n.TP\n.I "
         "~/.local/state/geovanta/" +
         name +
         ".progress.YYYY\\-MM\\-DD.old\nThe progress put aside by\n.B \\-\\-forget\n"
         "on that day.\n.TP\n.I ~/.local/state/geovanta/" +
         name +
         ".progress.v1\nA file of the first version, kept as it was when the first save "
         "wrote the second.\n";
}

std::string dataSection() {
  // The two notices are the ones the help and the version print, escaped for roff; the sentence on
  // the licences between them is written only here.
  return ".SH DATA\n" + roff(programs::todayDataNotice()) +
         "\n.PP\nThe licences: https://opendatacommons.org/licenses/odbl/1.0/ and "
         "https://creativecommons.org/licenses/by/4.0/.\n.PP\n" +
         roff(programs::mapDataNotice()) + "\n";
}

std::string copyrightSection() {
  std::string text = ".SH COPYRIGHT\n" + roff(programs::copyrightNotice()) + "\n";
  // Without .br the licence lines would be filled into one paragraph.
  for (const char* line : programs::licenceLines()) text += ".br\n" + roff(line) + "\n";
  // .IR takes the path in italics and the full stop in roman as two arguments, so the folder's
  // name may hold no blank.
  return text + ".PP\nThe licence in full is in\n.IR " + roff(GEOVANTA_DOC_DIR) + "/copyright .\n";
}

// The other programs of the catalogue.
std::string seeAlsoSection(const Manual& manual) {
  std::string others;
  for (const editions::Program& other : editions::kPrograms) {
    // Compares addresses, not names: it works because the Manual refers to the entry inside the
    // catalogue.
    if (&other == &manual.program) continue;
    // The separator is written before each later entry, so its comma sticks to the "(6)" of the
    // one before and the last entry has none.
    others += std::string(others.empty() ? "" : ",\n") + ".BR " + other.name + " (6)";
  }
  return ".SH SEE ALSO\n" + others + "\n";
}

// The order matters beyond looks: the paragraphs on editions and kinds and the subsections on keys
// and options have no section heading, so they belong to DESCRIPTION only by following it
// directly.
std::string page(const Manual& manual) {
  return titleLine(manual) + nameSection(manual) + synopsisSection(manual) +
         descriptionSection(manual) + editionsParagraph(manual) + kindsParagraph() +
         keysSubsection() + optionsSubsection(manual) + learnModeSection(manual) +
         screenSection(manual) + exitStatusSection() + environmentSection() + filesSection(manual) +
         dataSection() + copyrightSection() + seeAlsoSection(manual);
}

}  // namespace

// Returns 2 for a wrong call or an unknown program, with nothing on standard output, and 1 when
// the page could not be written out.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: manual_page <program> <version> <date>\n", stderr);
    return 2;
  }
  const editions::Program* program = editions::findProgram(argv[1]);
  if (program == nullptr) {
    std::fprintf(stderr, "manual_page: no program named %s\n", argv[1]);
    return 2;
  }
  std::fputs(page(Manual{*program, argv[2], argv[3]}).c_str(), stdout);
  // Output is buffered, so a failed write, as on a full disk, may show only at the flush. The
  // status lets the build notice a page cut short.
  return std::fflush(stdout) == 0 ? 0 : 1;
}
