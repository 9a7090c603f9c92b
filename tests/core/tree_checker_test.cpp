// The check of a tree without its file: what each record shows, names that the
// group layout would not give back, and internal names that records share.
#include "check/tree_checker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/system_version.h"
#include "test_support.h"

namespace qf::check {
namespace {

using qf::test::Make;
using qf::test::RecordFields;

// Unlike test::Param, this one sets only local_name and leaves param_name empty. The type defaults
// to ptInteger.
RecordFields Param(std::string name, std::int32_t type = ptInteger) {
  RecordFields fields;
  fields.local_name = std::move(name);
  fields.type = type;
  return fields;
}

RecordFields Group(std::string name) {
  RecordFields fields;
  fields.group = true;
  fields.local_name = std::move(name);
  return fields;
}

// NameCount is built over the whole tree first, since the checker counts shared names through it.
// Each finding becomes "[section] message", in the order the checker gives them.
std::vector<std::string> Messages(const ParamTree& tree, int model) {
  const NameCount names(tree);
  const FindingList findings = TreeChecker(model, names).CheckTree(tree);
  std::vector<std::string> lines;
  for (const Finding& finding : findings.Items()) {
    lines.push_back("[" + finding.section + "] " + finding.message);
  }
  return lines;
}

// One record to check: the texts go into min, max, default and value, and expected holds the
// messages in order.
struct ValueCase {
  const char* name;
  std::int32_t type;
  const char* min;
  const char* max;
  const char* default_value;
  const char* value;
  std::vector<std::string> expected;
};

class TreeCheckerValues : public testing::TestWithParam<ValueCase> {};

TEST_P(TreeCheckerValues, ChecksValueAndDefaultAgainstTypeAndLimits) {
  const ValueCase& c = GetParam();
  RecordFields fields = Param("p", c.type);
  fields.min = c.min;
  fields.max = c.max;
  fields.default_value = c.default_value;
  fields.value = c.value;
  ParamTree tree;
  tree.Attach(nullptr, Make(fields));
  // All cases run under QF7A.
  EXPECT_EQ(Messages(tree, kVersionQF7A), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TreeCheckerValues,
    testing::Values(ValueCase{"Clean", ptInteger, "0", "10", "5", "7", {}},
                    ValueCase{"EmptyTextsAreNotChecked", ptInteger, "", "", "", "", {}},
                    // Unlike a file without the key Value, a record's value is its own.
                    ValueCase{"ValueThatDoesNotParse",
                              ptUnsigned,
                              "",
                              "",
                              "1",
                              "-1",
                              {"[p] Value \"-1\" does not parse as unsigned"}},
                    ValueCase{"ValueAboveMax",
                              ptFloat,
                              "0",
                              "1.5",
                              "1",
                              "2e0",
                              {"[p] Value \"2e0\" is above Max \"1.5\""}},
                    ValueCase{"DefaultBelowMin",
                              ptInteger,
                              "3",
                              "",
                              "2",
                              "3",
                              {"[p] Default \"2\" is below Min \"3\""}},
                    ValueCase{"StringHasNoForm", ptString, "z", "a", "x", "y", {}}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// Edit level 3 and type 12 in one record. QF7A offers two edit levels, so 3 is out. QFn offers
// six, so only the type code is reported.
TEST(TreeChecker, ReportsEditLevelAndTypeCodeOfTheRecord) {
  RecordFields fields = Param("Main", 12);
  fields.edit = 3;
  ParamTree tree;
  tree.Attach(nullptr, Make(fields));
  EXPECT_EQ(Messages(tree, kVersionQF7A),
            (std::vector<std::string>{"[Main] edit level 3 is not offered by model QF7A",
                                      "[Main] type 12 is outside 0 to 8"}));
  EXPECT_EQ(Messages(tree, kVersionQFn),
            (std::vector<std::string>{"[Main] type 12 is outside 0 to 8"}));
}

// With two items only 0 and 1 are indexes, so Value 2 is reported and Default 1 is not. With no
// items, every number is out, even 0.
TEST(TreeChecker, ReportsListValuesThatAreNoIndexOfTheItems) {
  RecordFields fields = Param("l", ptList);
  fields.items = {"off", "on"};
  fields.has_list = true;
  fields.default_value = "1";
  fields.value = "2";
  ParamTree tree;
  tree.Attach(nullptr, Make(fields));
  EXPECT_EQ(Messages(tree, kVersionQF7A),
            (std::vector<std::string>{"[l] Value \"2\" is no index of the 2 list items"}));
  fields.has_list = false;
  fields.items.clear();
  fields.value = "0";
  ParamTree without_items;
  without_items.Attach(nullptr, Make(fields));
  EXPECT_EQ(Messages(without_items, kVersionQF7A),
            (std::vector<std::string>{"[l] Default \"1\" is no index of the 0 list items",
                                      "[l] Value \"0\" is no index of the 0 list items"}));
}

// Speed and SPEED count as one section name, so each of the two is reported with the count 2.
// other stands alone and gives nothing.
TEST(TreeChecker, ReportsSharedInternalNamesAsTheIniServiceMatchesThem) {
  ParamTree tree;
  tree.Attach(nullptr, Make(Param("Speed")));
  tree.Attach(nullptr, Make(Param("SPEED")));
  tree.Attach(nullptr, Make(Param("other")));
  EXPECT_EQ(Messages(tree, kVersionQF7A),
            (std::vector<std::string>{"[Speed] section is shared by 2 records",
                                      "[SPEED] section is shared by 2 records"}));
}

// Each member of Main is checked against the group layout. "Other.z" has the wrong prefix and
// "Main." an empty member. Second is a top-level group that Main does not lead to.
TEST(TreeChecker, ReportsNamesTheGroupLayoutDoesNotGiveBack) {
  ParamTree tree;
  ParamNode* main = tree.Attach(nullptr, Make(Group("Main")));
  tree.Attach(main, Make(Param("Main.fine")));
  tree.Attach(main, Make(Param("Main.a b")));
  tree.Attach(main, Make(Param("Main.x,y")));
  tree.Attach(main, Make(Param("Other.z")));
  tree.Attach(main, Make(Param("Main.")));
  tree.Attach(nullptr, Make(Group("Second")));
  const std::vector<std::string> expected = {
      "[Main.a b] member \"a b\" holds a blank",
      "[Main.x,y] member \"x,y\" holds a comma",
      "[Other.z] section does not continue its group \"Main\"",
      "[Main.] member \"\" is empty",
      "[Second] section is not reached from [Main]",
  };
  EXPECT_EQ(Messages(tree, kVersionQF7B), expected);
  // The flat layout lists every record by its whole name.
  EXPECT_TRUE(Messages(tree, kVersionQF7A).empty());
}

// b's Value "x" does not parse as an integer, so b gives the one finding. That finding carries its
// node and the field name. CheckNode appends to a list the caller owns.
TEST(TreeChecker, FindingsNameTheirNodeAndOneNodeIsCheckedAlone) {
  ParamTree tree;
  tree.Attach(nullptr, Make(Param("a")));
  RecordFields bad = Param("b");
  bad.value = "x";
  ParamNode* node = tree.Attach(nullptr, Make(bad));
  const NameCount names(tree);
  const TreeChecker checker(kVersionQF7A, names);
  const FindingList all = checker.CheckTree(tree);
  ASSERT_EQ(all.Items().size(), 1u);
  EXPECT_EQ(all.Items()[0].node, node);
  EXPECT_STREQ(all.Items()[0].field, "Value");
  FindingList one;
  checker.CheckNode(*node, one);
  EXPECT_EQ(one.Items().size(), 1u);
}

// Names are matched without regard to case, so "a" and "A" count as one name. The nodes come back
// in the order they were counted.
TEST(NameCount, CountsNodesByTheNameTheyWereCountedWith) {
  ParamTree tree;
  ParamNode* a = tree.Attach(nullptr, Make(Param("a")));
  ParamNode* upper = tree.Attach(nullptr, Make(Param("A")));
  NameCount names(tree);
  EXPECT_EQ(names.Count("a"), 2u);
  EXPECT_EQ(names.Nodes("A"), (std::vector<const ParamNode*>{a, upper}));
  // A rename is counted when the node is counted again; until then the old name holds.
  a->Record()->local_name = "b";
  // local_name was changed, but b is not counted until the node is added again.
  EXPECT_EQ(names.Count("b"), 0u);
  EXPECT_EQ(*names.CountedAs(a), "a");
  // The first node of a name leaving keeps the others counted.
  names.Remove(a);
  EXPECT_EQ(names.Nodes("a"), std::vector<const ParamNode*>{upper});
  names.Add(a);
  EXPECT_EQ(names.Count("A"), 1u);
  EXPECT_EQ(names.Count("B"), 1u);
  EXPECT_EQ(*names.CountedAs(a), "b");
  // Removing a node that is no longer counted a second time changes nothing.
  names.Remove(upper);
  names.Remove(upper);
  EXPECT_EQ(names.Count("a"), 0u);
  EXPECT_EQ(names.CountedAs(upper), nullptr);
  EXPECT_TRUE(names.Nodes("missing").empty());
}

}  // namespace
}  // namespace qf::check
