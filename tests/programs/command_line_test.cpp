#include "programs/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editions/editions.h"
#include "programs/programs.h"

namespace {

using Arguments = std::vector<std::string>;

TEST(CommandLineTest, TheQuizOrOneRequestWithTheRunsSwitches) {
  struct Case {
    Arguments arguments;
    Request request;
    bool summary;
    std::string problem;
  };
  for (const Case& c : {
           Case{{}, Request::kRunQuiz, false, ""},
           Case{{"--summary"}, Request::kRunQuiz, true, ""},
           Case{{"--summary", "--summary"}, Request::kRunQuiz, true, ""},
           Case{{"-h"}, Request::kHelp, false, ""},
           Case{{"--help"}, Request::kHelp, false, ""},
           Case{{"--version"}, Request::kVersion, false, ""},
           Case{{"--summary", "--help"}, Request::kHelp, true, ""},
           Case{{"--version", "--summary"}, Request::kVersion, true, ""},
           Case{{"--Help"}, Request::kWrongArgument, false, "unknown argument \"--Help\""},
           Case{{"-v"}, Request::kWrongArgument, false, "unknown argument \"-v\""},
           Case{{""}, Request::kWrongArgument, false, "unknown argument \"\""},
           Case{{"--summary", "x"}, Request::kWrongArgument, false, "unknown argument \"x\""},
           Case{{"--help", "--version"}, Request::kWrongArgument, false, "too many arguments"},
           Case{{"-h", "--help"}, Request::kWrongArgument, false, "too many arguments"},
       }) {
    const CommandLine parsed = parseArguments(c.arguments);
    EXPECT_EQ(parsed.request, c.request) << testing::PrintToString(c.arguments);
    EXPECT_EQ(parsed.options.summary, c.summary) << testing::PrintToString(c.arguments);
    EXPECT_EQ(parsed.problem, c.problem) << testing::PrintToString(c.arguments);
  }
}

TEST(CommandLineTest, TheUsageComesFromTheTableOfOptions) {
  EXPECT_EQ(usageLine(kAfricaProgram), "africa [--summary] [-h | --help | --version]");
  EXPECT_EQ(usageGroups(), (std::vector<Arguments>{{"--summary"}, {"-h", "--help", "--version"}}));
  for (const OptionRow& row : optionTable()) {
    EXPECT_EQ(row.request == Request::kRunQuiz, row.switchOn != nullptr) << row.longName;
  }
}

TEST(CommandLineTest, AWrongArgumentIsNamedOnOneLineWithTheUsage) {
  EXPECT_EQ(wrongArgumentText(kAfricaProgram, parseArguments({"--colour"}).problem),
            "africa: unknown argument \"--colour\"; usage: africa [--summary] [-h | --help | "
            "--version]\n");
  EXPECT_EQ(wrongArgumentText(kEuropeProgram, parseArguments({"--help", "--version"}).problem),
            "europe: too many arguments; usage: europe [--summary] [-h | --help | --version]\n");
  EXPECT_EQ(wrongArgumentText(kAndesProgram, parseArguments({"\x1b]0;x\x07"}).problem),
            "andes: unknown argument \"?]0;x?\"; usage: andes [--summary] [-h | --help | "
            "--version]\n");
}

TEST(CommandLineTest, HelpNamesTheRegionTheKeysAndTheExitStatus) {
  const std::string help = helpText(kMonsoonProgram, editions::monsoon);
  EXPECT_TRUE(help.starts_with("Usage: monsoon [--summary] [-h | --help | --version]\nDrill on "))
      << help;
  std::string oneLine = help;
  std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
  EXPECT_NE(oneLine.find("Drill on the capital cities of 51 nations of Asia and the Pacific. "),
            std::string::npos)
      << help;
  for (const char* line :
       {"  -h, --help    shows a short help and exits\n",
        "      --version shows the version and exits\n",
        "  1 to 5      answers the question with that option\n",
        "  Esc         ends the quiz at a question\n",
        "  X or x      ends the quiz at the score panel\n", "  2  a wrong argument was given\n"}) {
    EXPECT_NE(help.find(line), std::string::npos) << line;
  }
  const std::string summary =
      "      --summary once Esc or X has ended the quiz and the terminal is back as\n"
      "                it was, prints the final score and the nations missed, with\n"
      "                their capitals, on standard output\n";
  EXPECT_NE(help.find(summary), std::string::npos) << help;
}

TEST(CommandLineTest, HelpFitsAn80ColumnTerminal) {
  const struct {
    const ProgramInfo& program;
    const engine::Edition& edition;
  } programs[] = {{kAfricaProgram, editions::africa},
                  {kMonsoonProgram, editions::monsoon},
                  {kAndesProgram, editions::andes},
                  {kEuropeProgram, editions::europe}};
  for (const auto& [program, edition] : programs) {
    const std::string help = helpText(program, edition);
    for (std::size_t start = 0; start < help.size();) {
      const std::size_t end = help.find('\n', start);
      ASSERT_NE(end, std::string::npos) << "the help ends with a line end";
      EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
      start = end + 1;
    }
  }
}

TEST(CommandLineTest, VersionIsTheProgramAndTheProjectVersion) {
  EXPECT_EQ(versionText(kAndesProgram), std::string("andes (geovanta) ") + GEOVANTA_VERSION + "\n");
}

}  // namespace
