/*
 * Runs the qfparams check command on fixture files and on small files written to a scratch
 * directory, and compares its output line by line with the expected findings. Each finding is one
 * line prefixed by the file's path and ": ". Any finding makes the status 1 and none makes it 0,
 * and the error stream stays empty. The table cases run through one parameterized test, named
 * after each case.
 */
#include <gtest/gtest.h>

#include "qfparams_runner.h"

namespace qf::cli::test {
namespace {

// One table row: the options go between "check" and the path, and the findings are listed in the
// exact order the comparison requires.
struct CheckCase {
  const char* name;
  const char* fixture;
  std::vector<std::string> options;
  std::vector<std::string> findings;  // without the leading "FILE: "
};

// Lets gtest show a failing parameter by its case name rather than by the struct's bytes.
void PrintTo(const CheckCase& c, std::ostream* out) {
  *out << c.name;
}

class CheckFindings : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckFindings, EachFindingIsOneLineAndTheStatusIsOne) {
  const CheckCase& c = GetParam();
  const std::string path = FixturePath(c.fixture);
  std::vector<std::string> args{"check"};
  args.insert(args.end(), c.options.begin(), c.options.end());
  args.push_back(path);
  const RunResult result = RunQfparams(args);
  std::vector<std::string> expected;
  // The expected lines are built from the same path the command was given, so they match however
  // FixturePath resolves the fixture.
  for (const std::string& finding : c.findings) expected.push_back(path + ": " + finding);
  EXPECT_EQ(Lines(result.out), expected);
  // A clean file is exactly a row with no expected lines, so the expected status follows from the
  // table alone.
  EXPECT_EQ(result.status, expected.empty() ? 0 : 1);
  EXPECT_EQ(result.err, "");
}

// A fixture may appear in several rows with different options. check_edit_level.ini is clean as
// read, but under --model QF7B, whose code 200 differs from the file's 300, it also gives an
// edit-level finding. Several rows hold more than one finding, and the vector comparison fixes
// their order.
const CheckCase kCases[] = {
    {"MemberWithoutSection",
     "check_member_missing.ini",
     {},
     {"[Main] member \"x\" has no section"}},
    {"SectionNotReached",
     "check_unreached.ini",
     {},
     {"[Main.e] section is not reached from [Main]"}},
    {"ParamKeyWithoutSection",
     "check_param_key_no_section.ini",
     {},
     {"[Param] key \"b\" has no section"}},
    {"SectionMissingFromParam",
     "check_missing_from_param.ini",
     {},
     {"[z] section is missing from [Param]"}},
    {"RepeatedMember", "check_repeated_member.ini", {}, {"[Main] member \"C\" is repeated"}},
    {"RepeatedSection", "check_repeated_section.ini", {}, {"[Main.c] section repeated at line 20"}},
    {"RepeatedKey", "check_repeated_key.ini", {}, {"[Main.c] key \"Min\" repeated at line 16"}},
    {"MemberWithBlank", "check_member_blank.ini", {}, {"[Main] member \" d\" holds a blank"}},
    {"MemberWithFullStop",
     "check_member_full_stop.ini",
     {},
     {"[Main] member \"d.e\" holds a full stop"}},
    {"EmptyMember", "check_member_empty.ini", {}, {"[Main] member \"\" is empty"}},
    {"CountAndItems",
     "check_count.ini",
     {},
     {"[Main.short] Count is 3 but item 2 is missing",
      "[Main.long] Count is 1 but item 1 is present"}},
    {"ItemsOnOtherType",
     "check_items_on_other_type.ini",
     {},
     {"[Main.c] list items on type 0 are lost"}},
    {"TypeOutOfRange", "check_type_range.ini", {}, {"[Main.c] type 12 is outside 0 to 8"}},
    {"EditLevelOfferedByQFn", "check_edit_level.ini", {}, {}},
    {"EditLevelNotOfferedByQF7B",
     "check_edit_level.ini",
     {"--model", "QF7B"},
     {"[Name] QF 300 differs from model QF7B (200)",
      "[Main.c] edit level 3 is not offered by model QF7B"}},
    {"QfDiffersFromModel",
     "check_qf_differs.ini",
     {},
     {"[Name] QF 250 differs from model QF7B (200)"}},
    {"QfMissing", "check_qf_missing.ini", {}, {"[Name] QF is missing"}},
    {"IntegerKeys",
     "check_integer_keys.ini",
     {},
     {"[Name] QF \"0200\" is written back as \"200\"",
      "[Main] Edit \"01\" is written back as \"1\"", "[Main.c] Type \"zero\" is not an integer"}},
    {"ValuesThatDoNotParse",
     "check_values.ini",
     {},
     {"[Main.i] Max \"x5\" does not parse as integer",
      "[Main.i] Default \"1.5\" does not parse as integer",
      "[Main.u] Default \"-1\" does not parse as unsigned",
      "[Main.u] Value \"4294967296\" does not parse as unsigned",
      "[Main.f] Default \"1,5\" does not parse as float",
      "[Main.f] Value \"nan\" does not parse as float",
      "[Main.l] Default \"first\" does not parse as list index",
      "[Main.b] Default \"yes\" does not parse as bool",
      "[Main.ch] Default \"ab\" does not parse as char"}},
    {"ValuesOutsideLimits",
     "check_range.ini",
     {},
     {"[Main.i] Default \"-6\" is below Min \"-5\"", "[Main.i] Value \"100\" is above Max \"99\"",
      "[Main.f] Value \"25.01\" is above Max \"2.5e1\"",
      "[Main.ch] Value \"z\" is above Max \"m\""}},
    // A group file read as QF7A: nothing is in "Param".
    {"GroupFileReadAsQF7A",
     "example.ini",
     {"--model", "QF7A"},
     {"[Name] QF 200 differs from model QF7A (100)", "[Main] section is missing from [Param]",
      "[Main.c] section is missing from [Param]", "[Main.d] section is missing from [Param]"}},
    // The flattened example read as a group file loses Main's former members.
    {"FlattenedAndBack",
     "example_flat_back.ini",
     {},
     {"[Main.c] section is not reached from [Main]",
      "[Main.d] section is not reached from [Main]"}},
    // Clean files.
    {"CleanExample", "example.ini", {}, {}},
    {"CleanFlatExample", "example_flat.ini", {}, {}},
    {"CleanKoi8File", "koi8_qfn.ini", {}, {}},
};

// The generated test names come from each case's name, so the names must be unique and made only
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fixtures, CheckFindings, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CheckCase>& info) {
                           return std::string(info.param.name);
                         });

// With no option, QF 300 is checked in the group layout, where a file with only its header lacks
// the root section [Main]. That gives exactly one finding and status 1.
TEST(Check, TheRootSectionMissingInTheGroupLayout) {
  const ScratchDir dir;
  const std::string path = dir.Write("p.ini", "[Name]\nQF=300\n");
  const RunResult result = RunQfparams({"check", path});
  EXPECT_EQ(result.out, path + ": [Main] section is missing\n");
  EXPECT_EQ(result.status, 1);
}

TEST(Check, ASectionReadByTwoNodesIsCheckedOnce) {
  // Sections match without regard to case: x and X name one section.
  const ScratchDir dir;
  // Group=x,X lists one member twice, and [MAIN.x] answers both the root's x and its X even though
  // it is spelled in another case.
  const std::string path =
      dir.Write("p.ini", "[Name]\nQF=200\n[Main]\nGroup=x,X\n[MAIN.x]\nType=12\n");
  const RunResult result = RunQfparams({"check", path});
  // The repeated member is reported once and the section's bad type once, not once for each node
  // that reads the section.
  EXPECT_EQ(Lines(result.out), (std::vector<std::string>{
                                   path + ": [Main] member \"X\" is repeated",
                                   path + ": [Main.x] type 12 is outside 0 to 8",
                               }));
}

}  // namespace
}  // namespace qf::cli::test
