/*
 * Checks exit statuses and the error line across the dump, check and convert commands: usage, read
 * and limit failures exit 2, check findings exit 1, and success, help and version exit 0.
 * ExpectStatus runs one case and, when an error part is given, also requires that standard error
 * hold exactly one line starting with "qfparams: ". The tests also cover where options may stand,
 * the -- separator, the group and list-item limits, and a failed write.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "qfparams_runner.h"

namespace qf::cli::test {
namespace {

struct StatusCase {
  std::vector<std::string> args;
  int status;
  std::string err;  // a part of the one line on standard error; empty: none
};

void ExpectStatus(const StatusCase& c) {
  // shown joins the arguments with blanks and is streamed into each failure message to name the
  // case.
  std::string shown;
  for (const std::string& arg : c.args) shown += arg + ' ';
  const RunResult result = RunQfparams(c.args);
  EXPECT_EQ(result.status, c.status) << shown << '\n' << result.err;
  if (c.err.empty()) {
    EXPECT_EQ(result.err, "") << shown;
    return;
  }
  EXPECT_NE(result.err.find(c.err), std::string::npos) << shown << '\n' << result.err;
  // Exactly one newline, so each error is a single line.
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  EXPECT_EQ(result.err.rfind("qfparams: ", 0), 0u) << result.err;
}

TEST(ExitStatus, UsageErrorsAreTwo) {
  const std::string file = FixturePath("example.ini");
  // Model names match exactly: qf7a is refused, none is refused though dump reports it as a model,
  // and --to= gives an empty name, which is refused too.
  const StatusCase cases[] = {
      {{}, 2, "no command given"},
      {{"frob", file}, 2, "unknown command \"frob\""},
      {{"--frob"}, 2, "unknown option \"--frob\""},
      {{"dump"}, 2, "dump takes one FILE"},
      {{"check", file, file}, 2, "check takes one FILE"},
      {{"convert", file}, 2, "convert takes IN and OUT"},
      {{"dump", "--to", "QF7A", file}, 2, "unknown option \"--to\" for dump"},
      {{"check", "--json", file}, 2, "unknown option \"--json\" for check"},
      {{"dump", "--json=yes", file}, 2, "option --json takes no value"},
      {{"dump", "--model", "QF9", file}, 2, "unknown model \"QF9\""},
      {{"dump", "--model", "none", file}, 2, "unknown model \"none\""},
      {{"dump", "--model", "qf7a", file}, 2, "unknown model \"qf7a\""},
      {{"dump", file, "--model"}, 2, "option --model needs a model"},
      {{"convert", "--to=", file, file}, 2, "unknown model \"\""},
  };
  for (const StatusCase& c : cases) ExpectStatus(c);
}

TEST(ExitStatus, OptionsStandAnywhereAndDoubleDashEndsThem) {
  const std::string file = FixturePath("example.ini");
  // Options are taken before or after the file, and after -- a word like --json is read as a path.
  const StatusCase cases[] = {
      {{"dump", file, "--json"}, 0, ""},
      {{"dump", "--model=QF7B", file}, 0, ""},
      {{"dump", "--", file}, 0, ""},
      {{"dump", "--", "--json"}, 2, "Unable to read --json: No such file or directory"},
      {{"check", "--model", "auto", file}, 0, ""},
  };
  for (const StatusCase& c : cases) ExpectStatus(c);
}

TEST(ExitStatus, InputAndLimitFailuresAreTwoAndNameThePath) {
  const ScratchDir dir;
  const std::string missing = dir / "missing.ini";
  const std::string doubling = FixturePath("over_limits_doubling.ini");
  const std::string items = FixturePath("over_limits_items.ini");
  // Each limit message names the path and the bound it went over.
  const StatusCase cases[] = {
      {{"dump", missing}, 2, "Unable to read " + missing + ": No such file or directory"},
      {{"check", missing}, 2, "Unable to read " + missing + ": No such file or directory"},
      {{"dump", dir / "."}, 2, "Is a directory"},
      {{"dump", "/dev/null"}, 2, "Unable to read /dev/null: not a regular file"},
      {{"check", doubling},
       2,
       "Unable to load " + doubling +
           ": the file would make more than 100000 groups and "
           "parameters, the most for a file of"},
      {{"dump", "--json", doubling}, 2, "more than 100000 groups and parameters"},
      {{"dump", items},
       2,
       "Unable to load " + items + ": the file would make more than " + "1000000 list items"},
      // The limits apply to the layout read: as QF7A the doubling file has no "Param".
      {{"dump", "--model", "QF7A", doubling}, 0, ""},
  };
  for (const StatusCase& c : cases) ExpectStatus(c);
}

TEST(ExitStatus, SuccessFindingsAndAFailedWrite) {
  ExpectStatus({{"check", FixturePath("example.ini")}, 0, ""});
  ExpectStatus({{"check", FixturePath("check_qf_missing.ini")}, 1, ""});
  // /dev/full as standard output makes the first write fail.
  const RunResult full = RunQfparams({"dump", FixturePath("example.ini")}, "/dev/full");
  EXPECT_EQ(full.status, 2);
  EXPECT_EQ(full.err, "qfparams: Unable to write to standard output: No space left on device\n");
}

TEST(ExitStatus, HelpAndVersion) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"-h"}, {"check", "--help"}}) {
    const RunResult result = RunQfparams(args);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    for (const char* part :
         {"qfparams dump    [--model M] [--json] FILE",
          "qfparams convert [--model M] [--to M2] IN OUT", "qfparams check   [--model M] FILE",
          "qfparams dump params.ini", "qfparams convert --to QF7A params.ini params-flat.ini",
          "qfparams check params.ini", "Exit status"}) {
      EXPECT_NE(result.out.find(part), std::string::npos) << part;
    }
  }
  const RunResult version = RunQfparams({"--version"});
  EXPECT_EQ(version.status, 0);
  // QFPARAMS_VERSION must be a string literal, since it is joined with the neighbouring literals
  // at compile time.
  EXPECT_EQ(version.out, "qfparams " QFPARAMS_VERSION "\n");
}

}  // namespace
}  // namespace qf::cli::test
