// Matching and comparing the records of two small trees.
#include <gtest/gtest.h>

#include <functional>

#include "compare_support.h"

namespace qf::test {
namespace {

// Every parameter is displayed as "P" and every group as "G", so that a name
// alone can differ.
RecordFields P(const std::string& name, const std::function<void(RecordFields&)>& change = {}) {
  // Starts from Param with display name P, then lets the case edit the fields before returning
  // them.
  RecordFields fields = Param(name, "P");
  if (change) change(fields);
  return fields;
}

RecordFields G(const std::string& name) {
  return Group(name, "G");
}

RecordFields WithValue(const std::string& name, const std::string& value) {
  return P(name, [&](RecordFields& f) { f.value = value; });
}

// first and second are rows for Build; differences are the expected Render lines, in order.
struct CompareCase {
  const char* name;
  std::vector<Row> first;
  std::vector<Row> second;
  std::vector<std::string> differences;
};

void PrintTo(const CompareCase& c, std::ostream* out) {
  *out << c.name;
}

class CompareRecords : public testing::TestWithParam<CompareCase> {};

TEST_P(CompareRecords, ListsTheDifferencesInTheFirstTreesOrder) {
  const CompareCase& c = GetParam();
  const FileHeader header;
  const ParamTree first = Build(c.first);
  const ParamTree second = Build(c.second);
  // Both sides get the same header and system code, so every expected line comes from the records
  // alone.
  const FileComparison comparison =
      FileComparison::Compare({header, 200, first}, {header, 200, second});
  EXPECT_EQ(Render(comparison), c.differences);
  EXPECT_EQ(comparison.Equal(), c.differences.empty());
}

// Worked example, RepeatsByPosition: the first tree has x=1, x=2, x=3 and the second has x=1, X=9.
// Names match by position among names equal without regard to ASCII case. The first x pairs with x
// and is equal. The second x pairs with X and differs in local_name and value. The third x is left
// over as "- x". In InterleavedInTheFirstTreesOrder, a is equal and so unlisted, n goes after b,
// its predecessor in the second tree, and c keeps its place last.
const CompareCase kCases[] = {
    {"Equal", {{0, G("Main")}, {1, P("Main.x")}}, {{0, G("Main")}, {1, P("Main.x")}}, {}},
    {"BothEmpty", {}, {}, {}},
    // Each field on its own.
    {"DisplayName",
     {{0, P("x")}},
     {{0, P("x", [](RecordFields& f) { f.param_name = "other"; })}},
     {"~ x param_name"}},
    {"Type", {{0, P("x")}}, {{0, P("x", [](RecordFields& f) { f.type = 0; })}}, {"~ x type"}},
    {"Edit", {{0, P("x")}}, {{0, P("x", [](RecordFields& f) { f.edit = 0; })}}, {"~ x edit"}},
    {"Unit", {{0, P("x")}}, {{0, P("x", [](RecordFields& f) { f.dim = "s"; })}}, {"~ x dim"}},
    {"Default",
     {{0, P("x")}},
     {{0, P("x", [](RecordFields& f) { f.default_value = "5"; })}},
     {"~ x default_value"}},
    {"Value", {{0, WithValue("x", "70")}}, {{0, WithValue("x", "72.5")}}, {"~ x value"}},
    {"Minimum", {{0, P("x")}}, {{0, P("x", [](RecordFields& f) { f.min = "0"; })}}, {"~ x min"}},
    {"Maximum", {{0, P("x")}}, {{0, P("x", [](RecordFields& f) { f.max = "9"; })}}, {"~ x max"}},
    {"AdditionalValue",
     {{0, P("x")}},
     {{0, P("x", [](RecordFields& f) { f.index = "3"; })}},
     {"~ x index"}},
    {"SeveralFieldsInOneDifference",
     {{0, P("x", [](RecordFields& f) { f.min = "1", f.max = "2", f.value = "1"; })}},
     {{0, P("x")}},
     {"~ x value min max"}},
    {"TextsCompareByteByByte",
     {{0, WithValue("x", "On")}},
     {{0, WithValue("x", "on")}},
     {"~ x value"}},
    // List items.
    {"ListItems",
     {{0, P("l",
            [](RecordFields& f) {
              // The comma operator sets both type and items in one statement; the second tree adds
              // one item, which is reported as a list difference.
              f.type = ptList, f.items = {"Off", "On"};
            })}},
     {{0, P("l",
            [](RecordFields& f) {
              f.type = ptList, f.items = {"Off", "On", "Auto"};
            })}},
     {"~ l list"}},
    {"ListItemChangedInPlace",
     {{0, P("l",
            [](RecordFields& f) {
              // Same item count as the second tree, with the second item replaced.
              f.type = ptList, f.items = {"Off", "On"};
            })}},
     {{0, P("l",
            [](RecordFields& f) {
              // Still reported as list, so items compare by content and not only by count.
              f.type = ptList, f.items = {"Off", "Auto"};
            })}},
     {"~ l list"}},
    {"NoListEqualsAnEmptyList",
     {{0, P("l", [](RecordFields& f) { f.type = ptList; })}},
     {{0, P("l", [](RecordFields& f) { f.type = ptList, f.has_list = true; })}},
     {}},
    {"ItemsOfAnotherTypeAreNotInTheFile",
     {{0, P("l", [](RecordFields& f) { f.type = 0, f.items = {"Off"}; })}},
     {{0, P("l", [](RecordFields& f) { f.type = 0; })}},
     {}},
    {"ListTurnedIntoAnotherType",
     {{0, P("l", [](RecordFields& f) { f.type = ptList, f.items = {"Off"}; })}},
     {{0, P("l", [](RecordFields& f) { f.type = 0; })}},
     {"~ l type list"}},
    // Records in one tree only, listed where they stand in the first tree's order.
    {"OnlyInFirst",
     {{0, G("Main")}, {1, P("Main.a")}, {1, P("Main.b")}},
     {{0, G("Main")}, {1, P("Main.b")}},
     {"- Main.a"}},
    {"OnlyInSecondAfterItsPredecessor",
     {{0, G("Main")}, {1, P("Main.a")}, {1, P("Main.c")}},
     {{0, G("Main")}, {1, P("Main.a")}, {1, P("Main.b")}, {1, P("Main.c")}},
     {"+ Main.b"}},
    {"OnlyInSecondBeforeEverything",
     {{0, P("b")}, {0, WithValue("c", "1")}},
     {{0, P("a")}, {0, P("b")}, {0, WithValue("c", "2")}},
     {"+ a", "~ c value"}},
    {"NewGroupWithItsMembers",
     {{0, G("Main")}, {1, P("Main.a")}, {1, WithValue("Main.z", "1")}},
     {{0, G("Main")},
      {1, P("Main.a")},
      {1, G("Main.n")},
      {2, P("Main.n.x")},
      {1, WithValue("Main.z", "2")}},
     {"+ Main.n", "+ Main.n.x", "~ Main.z value"}},
    {"AfterTheMembersOfItsPreviousSibling",
     {{0, G("Main")},
      {1, G("Main.g")},
      {2, P("Main.g.x")},
      {2, P("Main.g.y")},
      {1, WithValue("Main.z", "1")}},
     {{0, G("Main")},
      {1, G("Main.g")},
      {2, P("Main.g.x")},
      {1, P("Main.n")},
      {1, WithValue("Main.z", "2")}},
     {"- Main.g.y", "+ Main.n", "~ Main.z value"}},
    {"InterleavedInTheFirstTreesOrder",
     {{0, P("a")}, {0, WithValue("b", "1")}, {0, P("c")}},
     {{0, WithValue("b", "2")}, {0, P("n")}, {0, P("a")}},
     {"~ b value", "+ n", "- c"}},
    // Order is not compared: the same records in another order are equal.
    {"OrderAlone", {{0, P("a")}, {0, P("b")}}, {{0, P("b")}, {0, P("a")}}, {}},
    // Names match as section names do, without regard to ASCII case.
    {"NamesIgnoreAsciiCase",
     {{0, G("Main")}, {1, P("Main.T_out")}},
     {{0, G("MAIN")}, {1, P("main.t_out")}},
     {"~ Main local_name", "~ Main.T_out local_name"}},
    {"NonAsciiLettersAreNotFolded", {{0, P("\xC0")}}, {{0, P("\xE0")}}, {"+ \xE0", "- \xC0"}},
    // Repeated names match by position among equals.
    {"RepeatsByPosition",
     {{0, WithValue("x", "1")}, {0, WithValue("x", "2")}, {0, WithValue("x", "3")}},
     {{0, WithValue("x", "1")}, {0, WithValue("X", "9")}},
     {"~ x local_name value", "- x"}},
    {"RepeatsSurplusInTheSecond",
     {{0, WithValue("x", "1")}},
     {{0, WithValue("x", "1")}, {0, WithValue("x", "2")}},
     {"+ x"}},
    // Whether a record is a group is not in the file's records: a group file
    // and its flat conversion hold the same ones.
    {"GroupAndFlatParameterAreEqual",
     {{0, G("Main")}, {1, P("Main.x")}},
     {{0, P("Main", [](RecordFields& f) { f.param_name = "G"; })}, {0, P("Main.x")}},
     {}},
    // Moves.
    {"MovedToAnotherGroup",
     {{0, G("Main")}, {1, G("Main.a")}, {2, WithValue("Main.a.t", "1")}, {1, G("Main.b")}},
     {{0, G("Main")}, {1, G("Main.a")}, {1, G("Main.b")}, {2, WithValue("Main.b.t", "2")}},
     {"~ Main.a.t moved to Main.b.t local_name value"}},
    {"MovedGroupTakesItsMembers",
     {{0, G("Main")},
      {1, G("Main.a")},
      {2, G("Main.a.g")},
      {3, P("Main.a.g.t")},
      {3, P("Main.a.g.u")},
      {1, G("Main.b")},
      {1, G("Main.c")},
      {2, P("Main.c.t")},
      {2, P("Main.c.u")},
      {1, G("Main.d")},
      {2, P("Main.d.t")}},
     {{0, G("Main")},
      {1, G("Main.a")},
      {1, G("Main.b")},
      {2, G("Main.b.g")},
      {3, P("Main.b.g.t")},
      {3, P("Main.b.g.u")},
      {1, G("Main.c")},
      {2, P("Main.c.t")},
      {2, P("Main.c.u")},
      {1, G("Main.e")},
      {2, P("Main.e.t")}},
     // "t" is held by two leftovers on each side; the members go with their group.
     {"~ Main.a.g moved to Main.b.g local_name", "~ Main.a.g.t moved to Main.b.g.t local_name",
      "~ Main.a.g.u moved to Main.b.g.u local_name", "+ Main.e", "+ Main.e.t", "- Main.d",
      "- Main.d.t"}},
    {"AmbiguousMemberNameIsNotAMove",
     {{0, P("Main.a.t")}, {0, P("Main.b.t")}},
     {{0, P("Main.c.t")}},
     {"+ Main.c.t", "- Main.a.t", "- Main.b.t"}},
    {"FlatNamesMoveToo",
     {{0, P("Main.a.x")}},
     {{0, P("Main.b.x")}},
     {"~ Main.a.x moved to Main.b.x local_name"}},
    {"RenamedIsNotMoved", {{0, P("Main.x")}}, {{0, P("Main.y")}}, {"+ Main.y", "- Main.x"}},
};

// Each instance is named after its case, so a failure names the case.
INSTANTIATE_TEST_SUITE_P(Trees, CompareRecords, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CompareCase>& info) {
                           return std::string(info.param.name);
                         });

// Goes beyond Render and checks the node pointers. A record found only in the second tree carries
// where it would go in the first tree, as a parent and a previous sibling there.
TEST(CompareRecords, EachDifferencePointsAtTheNodesOfBothTrees) {
  const FileHeader header;
  const ParamTree first = Build({{0, G("Main")}, {1, P("Main.a")}, {1, WithValue("Main.z", "1")}});
  const ParamTree second = Build({{0, G("Main")},
                                  {1, P("Main.a")},
                                  {1, G("Main.n")},
                                  {2, P("Main.n.x")},
                                  {1, WithValue("Main.z", "2")}});
  const FileComparison comparison =
      FileComparison::Compare({header, 200, first}, {header, 200, second});
  const auto& records = comparison.Records();
  ASSERT_EQ(records.size(), 3u);
  // Main.n goes below Main, after Main.a.
  EXPECT_EQ(records[0].first, nullptr);
  // Indices follow the rows' order here; in second, 0 is Main, 1 Main.a, 2 Main.n, 3 Main.n.x and
  // 4 Main.z.
  EXPECT_EQ(records[0].second, second.NodeAt(2));
  EXPECT_EQ(records[0].first_parent, first.NodeAt(0));
  EXPECT_EQ(records[0].first_previous, first.NodeAt(1));
  // Main.n.x goes below Main.n, which is new too.
  EXPECT_EQ(records[1].second, second.NodeAt(3));
  // Main.n.x's parent has no counterpart in the first tree, so both of its first-tree anchors are
  // null.
  EXPECT_EQ(records[1].first_parent, nullptr);
  EXPECT_EQ(records[1].first_previous, nullptr);
  // Main.z is in both.
  EXPECT_EQ(records[2].first, first.NodeAt(2));
  EXPECT_EQ(records[2].second, second.NodeAt(4));
  EXPECT_FALSE(records[2].moved);
}

// Builds a chain of 100000 nested groups on each side; the walk must not take a call frame per
// level, or a chain this deep would exhaust the stack.
TEST(CompareRecords, DeepTreesCostNoCallStack) {
  ParamTree first;
  ParamTree second;
  ParamNode* a = nullptr;
  ParamNode* b = nullptr;
  std::string name = "Main";
  for (int i = 0; i < 100000; ++i) {
    a = first.Attach(a, Make(G(name)));
    b = second.Attach(b, Make(G(name)));
    // The first group is Main, then m.0, n.1, m.2 and so on; both trees get the same names, so the
    // chains match level by level.
    name = (i % 2 ? "n." : "m.") + std::to_string(i);
  }
  // The only difference is a leaf under the deepest second-tree group, whose first-tree parent
  // must be the deepest group a.
  second.Attach(b, Make(P("leaf")));
  const FileHeader header;
  const FileComparison comparison =
      FileComparison::Compare({header, 200, first}, {header, 200, second});
  EXPECT_EQ(Render(comparison), (std::vector<std::string>{"+ leaf"}));
  EXPECT_EQ(comparison.Records()[0].first_parent, a);
}

// Repeated names and member names are chained, not searched: a file of one
// name repeated does not make matching quadratic.
TEST(CompareRecords, ManyEqualNames) {
  ParamTree first;
  ParamTree second;
  ParamNode* a = first.Attach(nullptr, Make(G("Main")));
  ParamNode* b = second.Attach(nullptr, Make(G("Main")));
  // Each round adds one Main.x under Main on each side, equal by position. It also adds a root
  // Main.a.t to the first tree and a root Main.b.t to the second. With 20000 of each, the member
  // name t is held by many leftovers, so no move is found and none of them pairs up.
  for (int i = 0; i < 20000; ++i) {
    first.Attach(a, Make(WithValue("Main.x", std::to_string(i))));
    second.Attach(b, Make(WithValue("Main.x", std::to_string(i))));
    // Roots: no parent to match below, and the member name is held by many.
    first.Attach(nullptr, Make(P("Main.a.t")));
    second.Attach(nullptr, Make(P("Main.b.t")));
  }
  const FileHeader header;
  const ComparisonCounts counts =
      FileComparison::Compare({header, 200, first}, {header, 200, second}).Counts();
  EXPECT_EQ(counts.changed, 0u);
  EXPECT_EQ(counts.only_in_first, 20000u);
  EXPECT_EQ(counts.only_in_second, 20000u);
}

// Worked numbers: the system codes 200 and 300 give one header difference. a is only in the first
// tree; d and e are only in the second. Main.x.m moving to Main.y.m counts as changed and as
// moved, and c's new value makes changed 2.
TEST(CompareRecords, Counts) {
  const FileHeader header;
  const ParamTree first = Build({{0, P("a")}, {0, P("Main.x.m")}, {0, WithValue("c", "1")}});
  const ParamTree second =
      Build({{0, P("Main.y.m")}, {0, WithValue("c", "2")}, {0, P("d")}, {0, P("e")}});
  const ComparisonCounts counts =
      FileComparison::Compare({header, 200, first}, {header, 300, second}).Counts();
  EXPECT_EQ(counts.header, 1u);
  EXPECT_EQ(counts.only_in_first, 1u);
  EXPECT_EQ(counts.only_in_second, 2u);
  EXPECT_EQ(counts.changed, 2u);
  EXPECT_EQ(counts.moved, 1u);
}

}  // namespace
}  // namespace qf::test
