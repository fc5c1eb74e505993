/*
 * Holds parseArguments to tables of argument lists, each with the request, switches or message it
 * has to give, and the usage texts to their exact wording. Parsing yields either a request with
 * its options or kWrongArgument with a problem; that parsed value goes on into wrongArgumentText,
 * which shows the usage of the run or, where progressForm is set, that of the progress requests.
 * No program is started and each list is parsed afresh. Usage is written out whole, so a new
 * option has to be added to these strings and groups too.
 */
#include "programs/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "editions/catalogue.h"
#include "editions/editions.h"

namespace programs {
namespace {

// A program of the catalogue by its name.
const editions::Program& program(std::string_view name) {
  return *editions::findProgram(name);
}

using Arguments = std::vector<std::string>;

TEST(CommandLineTest, TheQuizOrOneRequestWithTheRunsSwitches) {
  struct Case {
    Arguments arguments;
    Request request;
    bool today;
    bool summary;
    // Empty when the arguments are taken; otherwise the message without the program's name and the
    // usage, which wrongArgumentText adds.
    std::string problem;
  };
  // A refusal also leaves the switches off, even those read before the bad argument: {"--summary",
  // "x"} expects summary false, while {"--summary", "--help"} keeps it true. A switch may come
  // twice, but requests are counted, not compared: "-h" with "--help" is too many although both
  // mean help. The 131072 letters come back as the first 40 and three dots, which keeps the
  // message short.
  for (const Case& c : {
           // No arguments at all is the plain quiz; the {""} further down is one empty argument,
           // and that is refused.
           Case{{}, Request::kRunQuiz, false, false, ""},
           Case{{"--summary"}, Request::kRunQuiz, false, true, ""},
           Case{{"--summary", "--summary"}, Request::kRunQuiz, false, true, ""},
           Case{{"--today"}, Request::kRunQuiz, true, false, ""},
           Case{{"--summary", "--today"}, Request::kRunQuiz, true, true, ""},
           Case{{"--today", "--today"}, Request::kRunQuiz, true, false, ""},
           Case{{"-h"}, Request::kHelp, false, false, ""},
           Case{{"--help"}, Request::kHelp, false, false, ""},
           Case{{"--version"}, Request::kVersion, false, false, ""},
           Case{{"--summary", "--help"}, Request::kHelp, false, true, ""},
           Case{{"--version", "--summary"}, Request::kVersion, false, true, ""},
           Case{{"--today", "--help"}, Request::kHelp, true, false, ""},
           Case{{"--Help"}, Request::kWrongArgument, false, false, "unknown argument \"--Help\""},
           Case{{"--Today"}, Request::kWrongArgument, false, false, "unknown argument \"--Today\""},
           Case{{"-v"}, Request::kWrongArgument, false, false, "unknown argument \"-v\""},
           // Whole names only: neither a name run on nor one cut short.
           Case{{"--todays"},
                Request::kWrongArgument,
                false,
                false,
                "unknown argument \"--todays\""},
           Case{{"--tod"}, Request::kWrongArgument, false, false, "unknown argument \"--tod\""},
           Case{{"--summaryx"},
                Request::kWrongArgument,
                false,
                false,
                "unknown argument \"--summaryx\""},
           Case{{"--sum"}, Request::kWrongArgument, false, false, "unknown argument \"--sum\""},
           Case{{"--helpme"},
                Request::kWrongArgument,
                false,
                false,
                "unknown argument \"--helpme\""},
           Case{{"--vers"}, Request::kWrongArgument, false, false, "unknown argument \"--vers\""},
           Case{{"-hh"}, Request::kWrongArgument, false, false, "unknown argument \"-hh\""},
           Case{{"-"}, Request::kWrongArgument, false, false, "unknown argument \"-\""},
           // "--" ends the options; nothing may follow it.
           Case{{"--"}, Request::kRunQuiz, false, false, ""},
           Case{{"--summary", "--"}, Request::kRunQuiz, false, true, ""},
           Case{{"--", "--summary"},
                Request::kWrongArgument,
                false,
                false,
                "unexpected argument \"--summary\" after --"},
           Case{{"--", "--"},
                Request::kWrongArgument,
                false,
                false,
                "unexpected argument \"--\" after --"},
           Case{{"--", "x"},
                Request::kWrongArgument,
                false,
                false,
                "unexpected argument \"x\" after --"},
           // A long argument is shown cut.
           Case{{std::string(131072, 'a')},
                Request::kWrongArgument,
                false,
                false,
                "unknown argument \"" + std::string(40, 'a') + "...\""},
           Case{{""}, Request::kWrongArgument, false, false, "unknown argument \"\""},
           Case{
               {"--summary", "x"}, Request::kWrongArgument, false, false, "unknown argument \"x\""},
           Case{{"--today", "now"},
                Request::kWrongArgument,
                false,
                false,
                "unknown argument \"now\""},
           Case{{"--help", "--version"},
                Request::kWrongArgument,
                false,
                false,
                "too many arguments"},
           Case{{"-h", "--help"}, Request::kWrongArgument, false, false, "too many arguments"},
       }) {
    const CommandLine parsed = parseArguments(c.arguments);
    EXPECT_EQ(parsed.request, c.request) << testing::PrintToString(c.arguments);
    EXPECT_EQ(parsed.options.today, c.today) << testing::PrintToString(c.arguments);
    EXPECT_EQ(parsed.options.summary, c.summary) << testing::PrintToString(c.arguments);
    EXPECT_EQ(parsed.problem, c.problem) << testing::PrintToString(c.arguments);
  }
}

// The learn mode is a switch of the quiz, not a request of its own, so it joins --today and
// --summary. --progress, --forget and --import are requests, and a second request beside one of
// them is refused, as it is beside --help.
TEST(CommandLineTest, TheLearnModeAndItsProgress) {
  struct Case {
    Arguments arguments;
    Request request;
    bool learn;
    bool today;
    bool summary;
  };
  // --import takes whatever follows it as its file: in {"--today", "--import", "--learn"} the last
  // is a file name, so learn stays false; in {"--import", "x", "--forget"} the x is used up and
  // --forget is the second request.
  for (const Case& c : {
           Case{{"--learn"}, Request::kRunQuiz, true, false, false},
           Case{{"--learn", "--today", "--summary"}, Request::kRunQuiz, true, true, true},
           Case{{"--summary", "--learn"}, Request::kRunQuiz, true, false, true},
           Case{{"--progress"}, Request::kProgress, false, false, false},
           Case{{"--today", "--progress"}, Request::kProgress, false, true, false},
           Case{{"--forget"}, Request::kForget, false, false, false},
           Case{{"--forget", "--today"}, Request::kForget, false, true, false},
           Case{{"--import", "a file"}, Request::kImport, false, false, false},
           Case{{"--today", "--import", "--learn"}, Request::kImport, false, true, false},
           Case{{"--progress", "--forget"}, Request::kWrongArgument, false, false, false},
           Case{{"--forget", "--help"}, Request::kWrongArgument, false, false, false},
           Case{{"--import", "x", "--forget"}, Request::kWrongArgument, false, false, false},
       }) {
    const CommandLine parsed = parseArguments(c.arguments);
    const std::string shown = testing::PrintToString(c.arguments);
    EXPECT_EQ(parsed.request, c.request) << shown;
    if (c.request == Request::kWrongArgument) {
      EXPECT_EQ(parsed.problem, "too many arguments") << shown;
      continue;
    }
    // progressForm marks a refusal that calls for the progress usage, so it stays false for an
    // accepted list, even one asking for --progress.
    EXPECT_FALSE(parsed.progressForm) << shown;
    EXPECT_EQ(parsed.options.learn, c.learn) << shown;
    EXPECT_EQ(parsed.options.today, c.today) << shown;
    EXPECT_EQ(parsed.options.summary, c.summary) << shown;
  }
  EXPECT_EQ(parseArguments({"--today", "--import", "--learn"}).importFile, "--learn");
}

TEST(CommandLineTest, NewTakesTheNewNationsADayWithTheLearnMode) {
  struct Case {
    Arguments arguments;
    // 0 stands for no --new given, which no accepted value can equal, since the range starts at 1.
    int newPerDay;
    std::string problem;
  };
  // A repeated --new takes the last value: 99 and then 3 gives 3. The value has to lie from 1 to
  // 99 and carry no blank, so " 5" is refused as 0 and 100 are. --new goes with --learn, before or
  // after it, or with --progress; alone it is refused, though its value is good.
  for (const Case& c : {
           Case{{"--learn", "--new", "5"}, 5, ""},
           Case{{"--new", "1", "--learn"}, 1, ""},
           Case{{"--learn", "--new", "99", "--new", "3"}, 3, ""},
           Case{{"--progress", "--new", "4"}, 4, ""},
           Case{{"--learn"}, 0, ""},
           Case{{"--learn", "--new", "0"}, 0, "--new takes a whole number from 1 to 99, not \"0\""},
           Case{{"--learn", "--new", "100"},
                0,
                "--new takes a whole number from 1 to 99, not \"100\""},
           Case{{"--learn", "--new", "-3"},
                0,
                "--new takes a whole number from 1 to 99, not \"-3\""},
           Case{{"--learn", "--new", " 5"},
                0,
                "--new takes a whole number from 1 to 99, not \" 5\""},
           Case{{"--learn", "--new", ""}, 0, "--new takes a whole number from 1 to 99, not \"\""},
           Case{{"--learn", "--new"}, 0, "--new needs N after it"},
           Case{{"--new", "5"}, 0, "--new goes with --learn"},
           Case{{"--import"}, 0, "--import needs FILE after it"},
       }) {
    const CommandLine parsed = parseArguments(c.arguments);
    const std::string shown = testing::PrintToString(c.arguments);
    EXPECT_EQ(parsed.problem, c.problem) << shown;
    if (c.problem.empty()) {
      EXPECT_EQ(parsed.options.newPerDay, c.newPerDay) << shown;
    }
  }
}

TEST(CommandLineTest, ForceGoesWithAnImportAlone) {
  // --force may come before the --import it belongs to, so whether it fits can only be judged once
  // the whole list is read.
  for (const Arguments& arguments :
       {Arguments{"--import", "copy.progress", "--force"},
        Arguments{"--force", "--today", "--import", "copy.progress"}}) {
    const CommandLine parsed = parseArguments(arguments);
    EXPECT_EQ(parsed.request, Request::kImport) << testing::PrintToString(arguments);
    EXPECT_TRUE(parsed.options.force) << testing::PrintToString(arguments);
  }
  EXPECT_FALSE(parseArguments({"--import", "copy.progress"}).options.force);
  // With no progress request in the list the message says what --force needs; beside --progress or
  // --forget, in the next test, it names the two that clash.
  for (const Arguments& arguments : {Arguments{"--force"}, Arguments{"--learn", "--force"}}) {
    const CommandLine parsed = parseArguments(arguments);
    EXPECT_EQ(parsed.request, Request::kWrongArgument);
    EXPECT_EQ(parsed.problem, "--force goes with --import") << testing::PrintToString(arguments);
  }
}

// The progress form of the usage takes --today and a kind alone beside its
// request, and --force beside --import: any other switch is outside it, and
// its usage is the one shown.
TEST(CommandLineTest, TheProgressRequestsTakeNoSwitchButTodayAndAKind) {
  struct Case {
    Arguments arguments;
    std::string problem;
  };
  // The message names the switch that clashes, wherever it stands, then the request: {"--learn",
  // "--today", "--forget"} passes over --today and names --learn. --force is in the progress
  // usage, yet it is refused beside --progress and --forget, as it serves an import alone.
  for (const Case& c : {
           Case{{"--forget", "--summary"}, "--summary does not go with --forget"},
           Case{{"--progress", "--summary"}, "--summary does not go with --progress"},
           Case{{"--progress", "--learn"}, "--learn does not go with --progress"},
           Case{{"--learn", "--today", "--forget"}, "--learn does not go with --forget"},
           Case{{"--new", "5", "--forget"}, "--new does not go with --forget"},
           Case{{"--import", "copy.progress", "--map"}, "--map does not go with --import"},
           Case{{"--progress", "--force"}, "--force does not go with --progress"},
           Case{{"--force", "--forget"}, "--force does not go with --forget"},
       }) {
    const CommandLine parsed = parseArguments(c.arguments);
    const std::string shown = testing::PrintToString(c.arguments);
    EXPECT_EQ(parsed.request, Request::kWrongArgument) << shown;
    EXPECT_EQ(parsed.problem, c.problem) << shown;
    EXPECT_TRUE(parsed.progressForm) << shown;
  }
  EXPECT_EQ(wrongArgumentText(program("europe"), parseArguments({"--progress", "--summary"})),
            "europe: --summary does not go with --progress; usage: europe [--today] [--reverse | "
            "--where | --type] [--force] {--progress | --forget | --import FILE}\n");
  // Each kind's progress is its own.
  for (const auto& [arguments, kind] : std::vector<std::pair<Arguments, engine::QuestionKind>>{
           {{"--progress", "--reverse"}, engine::QuestionKind::kNationOf},
           {{"--today", "--where", "--forget"}, engine::QuestionKind::kWhereIs},
           {{"--import", "copy.progress", "--type"}, engine::QuestionKind::kTypeCapital},
       }) {
    // A kind is accepted before or after its request; in the last row --type follows the file name
    // and is still read as a switch, since --import takes just one argument.
    const CommandLine parsed = parseArguments(arguments);
    EXPECT_TRUE(parsed.problem.empty()) << parsed.problem;
    EXPECT_EQ(parsed.options.kind, kind) << testing::PrintToString(arguments);
  }
}

// One kind of question a run, with any switch of the run; where a nation
// lies is asked on the map.
TEST(CommandLineTest, AKindOfQuestionGoesWithTheSwitchesButNotWithAnotherKind) {
  using engine::QuestionKind;
  struct Case {
    Arguments arguments;
    QuestionKind kind;
    // Left out of a row, map is expected off. --where turns it on without --map, while the other
    // kinds get it only by asking.
    bool map = false;
  };
  for (const Case& c : {
           Case{{}, QuestionKind::kCapitalOf},
           Case{{"--reverse"}, QuestionKind::kNationOf},
           Case{{"--where"}, QuestionKind::kWhereIs, true},
           Case{{"--type"}, QuestionKind::kTypeCapital},
           Case{{"--type", "--type"}, QuestionKind::kTypeCapital},
           Case{{"--today", "--learn", "--new", "3", "--summary", "--reverse", "--map"},
                QuestionKind::kNationOf,
                true},
           Case{{"--where", "--learn", "--today", "--summary"}, QuestionKind::kWhereIs, true},
           Case{{"--learn", "--type", "--map"}, QuestionKind::kTypeCapital, true},
       }) {
    const CommandLine parsed = parseArguments(c.arguments);
    const std::string shown = testing::PrintToString(c.arguments);
    EXPECT_EQ(parsed.request, Request::kRunQuiz) << shown << parsed.problem;
    EXPECT_EQ(parsed.options.kind, c.kind) << shown;
    EXPECT_EQ(parsed.options.map, c.map) << shown;
  }
  // The later kind comes first in the message and the earlier one second: {"--reverse", "--type"}
  // says that --type does not go with --reverse. In the last row two kinds meet beside --progress,
  // and their clash is what is reported, as either of them alone would go with that request.
  for (const auto& [arguments, problem] : std::vector<std::pair<Arguments, std::string>>{
           {{"--reverse", "--type"}, "--type does not go with --reverse"},
           {{"--type", "--where"}, "--where does not go with --type"},
           {{"--where", "--reverse", "--learn"}, "--reverse does not go with --where"},
           {{"--progress", "--type", "--reverse"}, "--reverse does not go with --type"},
       }) {
    const CommandLine parsed = parseArguments(arguments);
    EXPECT_EQ(parsed.request, Request::kWrongArgument) << testing::PrintToString(arguments);
    EXPECT_EQ(parsed.problem, problem);
  }
  EXPECT_EQ(wrongArgumentText(program("andes"), parseArguments({"--where", "--type"})),
            "andes: --type does not go with --where; usage: andes [--today] [--summary] [--learn] "
            "[--new N] [--map] [--reverse | --where | --type] [-h | --help | --version]\n");
}

TEST(CommandLineTest, TheUsageComesFromTheTableOfOptions) {
  // usageLine writes out the groups checked next: after the program's name, each group in square
  // brackets, its alternatives parted by bars.
  EXPECT_EQ(usageLine(program("africa")),
            "africa [--today] [--summary] [--learn] [--new N] [--map] [--reverse | --where | "
            "--type] [-h | --help | --version]");
  // -h, --help and --version share a group because a run takes at most one of them, as the three
  // kinds share theirs; the others stand alone, as they may be given together. A value's name
  // belongs to its option's text, as in "--new N".
  EXPECT_EQ(usageGroups(), (std::vector<Arguments>{{"--today"},
                                                   {"--summary"},
                                                   {"--learn"},
                                                   {"--new N"},
                                                   {"--map"},
                                                   {"--reverse", "--where", "--type"},
                                                   {"-h", "--help", "--version"}}));
  // The last group is in braces, not brackets: one of its three requests has to be given, or the
  // arguments are not of this form.
  EXPECT_EQ(progressUsageLine(program("africa")),
            "africa [--today] [--reverse | --where | --type] [--force] {--progress | --forget | "
            "--import FILE}");
  EXPECT_EQ(progressUsageGroups(),
            (std::vector<Arguments>{{"--today"},
                                    {"--reverse", "--where", "--type"},
                                    {"--force"},
                                    {"--progress", "--forget", "--import FILE"}}));
  for (const OptionRow& row : optionTable()) {
    // A switch of the run turns something on, takes a value or asks a
    // kind of question.
    if (row.request == Request::kRunQuiz) {
      // A row of kRunQuiz that did none of these would be accepted and change nothing.
      EXPECT_TRUE(row.switchOn != nullptr || row.valueName != nullptr || programs::asksAKind(row))
          << row.longName;
    } else {
      // An option that is a request sets no switch beside it; it may still take a value, as
      // --import does with FILE, so valueName is left unchecked.
      EXPECT_EQ(row.switchOn, nullptr) << row.longName;
    }
  }
}

TEST(CommandLineTest, AWrongArgumentIsNamedOnOneLineWithTheUsage) {
  EXPECT_EQ(wrongArgumentText(program("africa"), parseArguments({"--colour"})),
            "africa: unknown argument \"--colour\"; usage: africa [--today] [--summary] [--learn] "
            "[--new N] [--map] [--reverse | --where | --type] [-h | --help | --version]\n");
  EXPECT_EQ(wrongArgumentText(program("europe"), parseArguments({"--help", "--version"})),
            "europe: too many arguments; usage: europe [--today] [--summary] [--learn] [--new N] "
            "[--map] [--reverse | --where | --type] [-h | --help | --version]\n");
  // Written raw, ESC ] 0 ; text BEL would set a terminal's title. The message spells the two
  // control bytes out as \x1b and \x07, four plain characters each, so the argument is shown and
  // not acted on.
  EXPECT_EQ(wrongArgumentText(program("andes"), parseArguments({"\x1b]0;x\x07"})),
            "andes: unknown argument \"\\x1b]0;x\\x07\"; usage: andes [--today] [--summary] "
            "[--learn] [--new N] [--map] [--reverse | --where | --type] [-h | --help | "
            "--version]\n");
}

}  // namespace
}  // namespace programs
