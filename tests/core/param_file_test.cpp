// Reading and writing both layouts of the parameter file.
#include <gtest/gtest.h>

#include "ini/ini_file.h"
#include "model/system_version.h"
#include "paramfile/file_header.h"
#include "paramfile/param_reader.h"
#include "paramfile/param_writer.h"
#include "test_support.h"
#include "textconv/koi8r.h"

namespace qf {
namespace {

using test::Group;
using test::Make;
using test::Outline;
using test::Param;

// These are the values ReadHeader gives an empty file, as the header test below shows.
const FileHeader kHeader{"pivel.dat", "Automatic parameters", 2};

// Main "A" holding Main.c "C" and the list parameter Main.d "D".
ParamTree ExampleTree() {
  // In tree order the nodes are Main, Main.c and Main.d, which is why the save progress test
  // expects a total of 3.
  ParamTree tree;
  ParamNode* main = tree.Attach(nullptr, Make(Group("Main", "A")));
  auto c = Param("Main.c", "C", 0);
  c.min = "0", c.max = "99", c.default_value = "5", c.value = "5", c.dim = "s";
  tree.Attach(main, Make(c));
  auto d = Param("Main.d", "D", ptList);
  // As a list parameter, Main.d writes Count=2 with the keys 0=Off and 1=On, as the flat
  // expectation below shows.
  d.edit = 0, d.default_value = "0", d.value = "0", d.items = {"Off", "On"};
  tree.Attach(main, Make(d));
  return tree;
}

// Index 0, -1 and kVersionQF7A read the flat layout in these tests, and 1, kVersionQF7B and
// kVersionQFn read the group layout.
ParamTree Load(const std::string& bytes, int version_index) {
  return LoadTree(IniFile::Parse(bytes), version_index);
}

// position counts nodes in tree order, from 0.
const one_param& RecordAt(const ParamTree& tree, std::size_t position) {
  return *tree.NodeAt(position)->Record();
}

TEST(ParamFile, ExampleInTheGroupLayoutByteForByte) {
  const std::string expected = test::Fixture("example_group.ini");
  // The writer's output is compared byte for byte, so any change to key order, encoding or line
  // endings fails here.
  EXPECT_EQ(SaveBytes(kHeader, ExampleTree(), kVersionQF7B), expected);
  EXPECT_TRUE(SameTree(Load(expected, kVersionQF7B), ExampleTree()));
}

TEST(ParamFile, ExampleInTheFlatLayout) {
  // Groups are written as plain parameters with Type=1 and empty fields, and every local name is
  // listed under [Param] in tree order.
  const std::string expected =
      "[Name]\nFileName=pivel.dat\nCaption=Automatic parameters\nVersion=2\nQF=100\n"
      "[Param]\nMain=A\nMain.c=C\nMain.d=D\n"
      "[Main]\nType=1\nMin=\nMax=\nDefault=\nEdit=1\nDim=\nIndex=\nValue=\n"
      "[Main.c]\nType=0\nMin=0\nMax=99\nDefault=5\nEdit=1\nDim=s\nIndex=\nValue=5\n"
      "[Main.d]\nType=5\nMin=\nMax=\nDefault=0\nEdit=0\nDim=\nIndex=\nValue=0\n"
      "Count=2\n0=Off\n1=On\n";
  EXPECT_EQ(SaveBytes(kHeader, ExampleTree(), kVersionQF7A), expected);

  const ParamTree back = Load(expected, kVersionQF7A);
  EXPECT_EQ(Outline(back), "Main\nMain.c\nMain.d\n");
  const one_param& main = RecordAt(back, 0);
  // Read back flat, the former group is a parameter: is_group is 0 and type is 1.
  EXPECT_EQ(main.is_group, 0);
  EXPECT_EQ(main.param_name, "A");
  EXPECT_EQ(main.type, 1);
  EXPECT_EQ(RecordAt(back, 2).ItemCount(), 2u);
}

TEST(ParamFile, HeaderReadsWithDefaultsAndWritesTheSelectedCode) {
  const IniFile empty = IniFile::Parse("");
  // With no [Name] section every header field takes its default.
  const FileHeader header = ReadHeader(empty);
  EXPECT_EQ(header.file_name, "pivel.dat");
  EXPECT_EQ(header.caption, "Automatic parameters");
  EXPECT_EQ(header.version, 2);
  EXPECT_EQ(ReadSystemCode(empty), std::nullopt);
  // A missing QF key and a QF value that is not a number both read as no system code.
  EXPECT_EQ(ReadSystemCode(IniFile::Parse("[Name]\nQF=abc\n")), std::nullopt);

  const std::string caption = "\xCF\xE0\xF0\xE0\xEC\xE5\xF2\xF0\xFB";  // Параметры
  // kNoVersion writes QF=0, and the version -7 is written as it stands.
  const std::string bytes = SaveBytes({"x.dat", caption, -7}, ParamTree(), kNoVersion);
  EXPECT_EQ(bytes, "[Name]\nFileName=x.dat\nCaption=" + WinToKoi(caption) + "\nVersion=-7\nQF=0\n");
  const FileHeader back = ReadHeader(IniFile::Parse(bytes));
  // The caption is stored through WinToKoi and converted back on reading.
  EXPECT_EQ(back.caption, caption);
  EXPECT_EQ(back.version, -7);
}

// Every byte that a text field can hold, and all 64 letters.
std::string AllTextBytes() {
  // The bytes are 1 to 255 without line feed and carriage return, 253 in all; those two would
  // break the INI line they sit on.
  std::string text;
  for (int b = 1; b < 256; ++b) {
    if (b != '\n' && b != '\r') text.push_back(static_cast<char>(b));
  }
  return text;
}

TEST(ParamFile, FaithfulTreesComeBackUnchangedInBothLayouts) {
  const std::string letters = AllTextBytes();
  auto list = Param("Main.g.l", letters, ptList);
  list.dim = letters, list.items = {letters, "", "x"}, list.min = letters;
  // Edit 4 and, below, type 12 and edit -3 check that values outside the usual ones are kept as
  // they are.
  list.default_value = letters, list.value = "", list.index = letters, list.edit = 4;
  auto odd = Param("Main.odd", "odd", 12);
  odd.edit = -3;
  auto empty_list = Param("Main.e", "", ptList);
  // A list parameter with a list that holds no items must come back as an empty list, not as no
  // list.
  empty_list.has_list = true;

  ParamTree group_tree;
  ParamNode* main = group_tree.Attach(nullptr, Make(Group("Main", letters, 0)));
  ParamNode* g = group_tree.Attach(main, Make(Group("Main.g", "g")));
  group_tree.Attach(g, Make(list));
  group_tree.Attach(main, Make(odd));
  group_tree.Attach(main, Make(empty_list));

  ParamTree flat_tree;
  // The flat tree holds the same records, renamed, as roots, since the flat layout has no groups.
  for (auto fields : {list, odd, empty_list}) {
    fields.local_name = "flat_" + fields.local_name;
    flat_tree.Attach(nullptr, Make(fields));
  }

  // kVersionQF7B and kVersionQFn write the group layout; kVersionQF7A and kNoVersion below write
  // the flat one.
  for (int version : {kVersionQF7B, kVersionQFn}) {
    const std::string bytes = SaveBytes(kHeader, group_tree, version);
    EXPECT_TRUE(SameTree(Load(bytes, version), group_tree)) << version;
  }
  for (int version : {kVersionQF7A, kNoVersion}) {
    const std::string bytes = SaveBytes(kHeader, flat_tree, version);
    EXPECT_TRUE(SameTree(Load(bytes, version), flat_tree)) << version;
  }
}

TEST(ParamFile, OnlyTheMarkedKeysAreStoredInKoi8r) {
  const std::string ya = "\xFF";  // я in Windows-1251, Q in KOI8-R
  auto fields = Param("Main." + ya, ya, ptList);
  fields.dim = ya, fields.min = ya, fields.max = ya, fields.default_value = ya, fields.value = ya;
  fields.index = ya, fields.items = {ya};
  ParamTree tree;
  ParamNode* main = tree.Attach(nullptr, Make(Group("Main", ya)));
  tree.Attach(main, Make(fields));

  const IniFile group = IniFile::Parse(SaveBytes({ya, ya, 1}, tree, kVersionQF7B));
  const std::string koi = WinToKoi(ya);
  const std::string section = "Main." + ya;
  // The file name, the Group list and the fields Min, Max, Default, Value and Index stay in
  // Windows-1251 bytes. Caption, Name, Dim and the list items are converted to KOI8-R.
  EXPECT_EQ(group.ReadString("Name", "FileName", ""), ya);
  EXPECT_EQ(group.ReadString("Name", "Caption", ""), koi);
  EXPECT_EQ(group.ReadString("Main", "Name", ""), koi);
  EXPECT_EQ(group.ReadString("Main", "Group", ""), ya);
  for (const char* key : {"Min", "Max", "Default", "Value", "Index"}) {
    EXPECT_EQ(group.ReadString(section, key, ""), ya) << key;
  }
  for (const char* key : {"Name", "Dim", "0"}) {
    EXPECT_EQ(group.ReadString(section, key, ""), koi) << key;
  }
  const IniFile flat = IniFile::Parse(SaveBytes(kHeader, tree, kVersionQF7A));
  // In the flat layout the name is the value of the [Param] key, and it is converted as Name is.
  EXPECT_EQ(flat.ReadString("Param", section, ""), koi);
  EXPECT_EQ(flat.ReadString(section, "Value", ""), ya);
}

struct ReadCase {
  const char* name;
  int version;
  std::string file;
  std::string outline;
};

// Lets gtest print a case by its name instead of dumping the file bytes.
void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.name;
}

class ReadingEdgeCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingEdgeCases, BuildsTheTreeTheRulesGive) {
  EXPECT_EQ(Outline(Load(GetParam().file, GetParam().version)), GetParam().outline);
}

// Outline marks a node that has children with "/" and indents two spaces per level. Reading an
// empty file in the group layout still gives a Main root, but a group file read flat gives nothing
// because there is no [Param]. Sections match without regard to case, and each node is named from
// the spelling in its parent's Group list.
INSTANTIATE_TEST_SUITE_P(
    ParamFile, ReadingEdgeCases,
    ::testing::Values(
        ReadCase{"EmptyFileFlat", 0, "", ""}, ReadCase{"EmptyFileGroup", 1, "", "Main\n"},
        ReadCase{"NoVersionReadsFlat", -1, "[Param]\nx=X\n", "x\n"},
        ReadCase{"ParamKeysInFileOrder", 0, "[Param]\nc=\na=\nb=\n", "c\na\nb\n"},
        ReadCase{"FlatFileReadAsGroups", 1, "[Param]\nc=\n[c]\nType=0\n", "Main\n"},
        ReadCase{"GroupFileReadFlat", 0, "[Main]\nGroup=a\n[Main.a]\nName=x\n", ""},
        ReadCase{"TrailingCommaAddsNothing", 1, "[Main]\nGroup=a,\n", "Main/\n  Main.a\n"},
        ReadCase{"LeadingCommaIsAnEmptyMember", 1, "[Main]\nGroup=,a\n",
                 "Main/\n  Main.\n  Main.a\n"},
        ReadCase{"DoubleCommaIsAnEmptyMember", 1, "[Main]\nGroup=a,,b\n",
                 "Main/\n  Main.a\n  Main.\n  Main.b\n"},
        ReadCase{"BlankStaysInTheName", 1, "[Main]\nGroup=b, d\n", "Main/\n  Main.b\n  Main. d\n"},
        ReadCase{"RepeatedMemberGivesTwoNodes", 1, "[Main]\nGroup=a,a\n[Main.a]\nGroup=x\n",
                 "Main/\n  Main.a/\n    Main.a.x\n  Main.a/\n    Main.a.x\n"},
        ReadCase{"SubtreeBeforeNextMember", 1,
                 "[Main]\nGroup=a,b\n[Main.a]\nGroup=x,y\n[Main.a.x]\nGroup=z\n",
                 "Main/\n  Main.a/\n    Main.a.x/\n      Main.a.x.z\n    Main.a.y\n  Main.b\n"},
        ReadCase{"SectionsMatchWithoutCase", 1, "[MAIN]\nGroup=A\n[main.a]\nGroup=b\n",
                 "Main/\n  Main.A/\n    Main.A.b\n"}),
    [](const auto& info) { return info.param.name; });

TEST(ParamFile, DefaultsOfMissingKeys) {
  const ParamTree flat = Load(
      "[Param]\np=\nq\nr=R\n[p]\nDefault=7\n[r]\nDefault=7\nValue=\nType=5\nCount=3\n0=a\n2=c\n",
      kVersionQF7A);
  ASSERT_EQ(flat.NodeCount(), 2u);  // "q" has no '=' and is no key
  const one_param& p = RecordAt(flat, 0);
  // In the flat layout the name comes from the [Param] key's value, here empty. The defaults are
  // type 1 and edit 1.
  EXPECT_EQ(p.param_name, "");
  EXPECT_EQ(p.type, 1);
  EXPECT_EQ(p.edit, 1);
  // With no Value key the value falls back to Default.
  EXPECT_EQ(p.value, "7");
  EXPECT_EQ(p.list, nullptr);
  const one_param& r = RecordAt(flat, 1);
  // An empty Value key is kept as empty and does not fall back to Default.
  EXPECT_EQ(r.value, "");
  ASSERT_NE(r.list, nullptr);
  // Count=3 with keys 0 and 2 only fills the missing item 1 with an empty string.
  EXPECT_EQ(*r.list, (ParamList{"a", "", "c"}));

  const ParamTree group = Load("[Main]\nGroup=a,b\n[Main.a]\nType=5\n", kVersionQF7B);
  const one_param& main = RecordAt(group, 0);
  // In the group layout a missing Name becomes "No name".
  EXPECT_EQ(main.param_name, "No name");
  EXPECT_EQ(main.type, 1);
  const one_param& a = RecordAt(group, 1);
  ASSERT_NE(a.list, nullptr);
  // Type=5 with no Count gives an empty list, not a null one.
  EXPECT_TRUE(a.list->empty());
  const one_param& b = RecordAt(group, 2);
  EXPECT_EQ(b.param_name, "No name");
  EXPECT_EQ(b.edit, 1);
  EXPECT_EQ(b.type, 1);
  EXPECT_EQ(b.list, nullptr);
}

TEST(ParamFile, CountBelowOneGivesAnEmptyList) {
  // Zero, negative counts and a value that is not a number are all treated alike.
  for (const char* count : {"0", "-1", "-2147483648", "x"}) {
    const ParamTree tree =
        Load(std::string("[Param]\np=\n[p]\nType=5\n0=a\nCount=") + count + "\n", kVersionQF7A);
    ASSERT_NE(RecordAt(tree, 0).list, nullptr) << count;
    EXPECT_TRUE(RecordAt(tree, 0).list->empty()) << count;
  }
}

TEST(ParamFile, AGroupSectionReadsNothingButNameEditAndGroup) {
  const ParamTree tree =
      Load("[Main]\nName=M\nEdit=0\nGroup=a\nType=5\nDim=x\nValue=v\nCount=1\n0=i\n", 1);
  const one_param& main = RecordAt(tree, 0);
  // A section with a Group key is a group: Type, Dim, Value and the list keys are ignored, and
  // type stays 1.
  EXPECT_EQ(main.is_group, 1);
  EXPECT_EQ(main.type, 1);
  EXPECT_EQ(main.edit, 0);
  EXPECT_EQ(main.dim, "");
  EXPECT_EQ(main.value, "");
  EXPECT_EQ(main.list, nullptr);
}

TEST(ParamFile, WritingEdgeCases) {
  ParamTree tree;
  ParamNode* main = tree.Attach(nullptr, Make(Group("Main", "M")));
  ParamNode* empty_group = tree.Attach(main, Make(Group("Main.a.b", "deep")));
  tree.Attach(main, Make(Param("plain", "P")));
  tree.Attach(main, Make(Param("Other.x", "moved")));
  tree.Attach(nullptr, Make(Param("Root2", "R")));
  auto no_list = Param("Main.nl", "NL", ptList);
  tree.Attach(empty_group, Make(no_list));

  const std::string group_bytes = SaveBytes(kHeader, tree, kVersionQF7B);
  const IniFile ini = IniFile::Parse(group_bytes);
  // Each Group entry is the last dot segment of the child's local name: "Main.a.b" gives "b" and
  // "Other.x" gives "x". Each child's own section is still named by its full local name.
  EXPECT_EQ(ini.ReadString("Main", "Group", "?"), "b,plain,x");
  EXPECT_EQ(ini.ReadString("Main.a.b", "Group", "?"), "nl");
  // A list parameter with no list writes Count=0.
  EXPECT_EQ(ini.ReadString("Main.nl", "Count", "?"), "0");
  EXPECT_TRUE(ini.HasSection("Root2"));
  EXPECT_TRUE(ini.HasSection("Other.x"));
  EXPECT_EQ(group_bytes.find('\r'), std::string::npos);

  // Names that do not continue their parent's are looked up where the parent says.
  EXPECT_EQ(Outline(Load(group_bytes, kVersionQF7B)), "Main/\n  Main.b\n  Main.plain\n  Main.x\n");

  // Flat: every node a parameter, groups included, no Group key.
  const std::string flat_bytes = SaveBytes(kHeader, tree, kVersionQF7A);
  EXPECT_EQ(flat_bytes.find("Group="), std::string::npos);
  // The flat layout lists all six nodes in tree order with no nesting.
  EXPECT_EQ(Outline(Load(flat_bytes, kVersionQF7A)),
            "Main\nMain.a.b\nMain.nl\nplain\nOther.x\nRoot2\n");
}

TEST(ParamFile, FirstMemberWithAnEmptyNameGetsNoCommaBeforeTheNext) {
  ParamTree tree;
  ParamNode* main = tree.Attach(nullptr, Make(Group("Main", "M")));
  tree.Attach(main, Make(Param("Main.", "empty")));
  tree.Attach(main, Make(Param("Main.b", "b")));
  // The empty last segment of "Main." is left out entirely, with no separating comma, so the list
  // reads "b" and not ",b".
  EXPECT_EQ(IniFile::Parse(SaveBytes(kHeader, tree, 1)).ReadString("Main", "Group", "?"), "b");
}

TEST(ParamFile, EqualLocalNamesMergeIntoOneSection) {
  auto first = Param("p", "First", ptList);
  first.items = {"a", "b"}, first.dim = "m";
  auto second = Param("p", "Second", 0);
  second.value = "2";
  ParamTree tree;
  tree.Attach(nullptr, Make(first));
  tree.Attach(nullptr, Make(second));

  // Both roots write to the same section "p", so the second overwrites any key they share.
  const std::string bytes = SaveBytes(kHeader, tree, kVersionQF7A);
  const IniFile ini = IniFile::Parse(bytes);
  EXPECT_EQ(ini.ReadSectionKeys("Param"), (std::vector<std::string>{"p"}));
  // Only list types write Count, so the value from the first record stays.
  EXPECT_EQ(ini.ReadString("p", "Count", ""), "2");  // only the first wrote it
  EXPECT_EQ(ini.ReadString("p", "Dim", "?"), "");    // the second replaced it

  const ParamTree back = Load(bytes, kVersionQF7A);
  ASSERT_EQ(back.NodeCount(), 1u);
  // The merged section loads as a single node with the second record's name, value and type.
  EXPECT_EQ(RecordAt(back, 0).param_name, "Second");
  EXPECT_EQ(RecordAt(back, 0).value, "2");
  EXPECT_EQ(RecordAt(back, 0).type, 0);
}

TEST(ParamFile, ListItemsAreWrittenOnlyForListTypes) {
  auto was_list = Param("Main.w", "W", ptString);
  was_list.items = {"kept"};
  ParamTree tree;
  ParamNode* main = tree.Attach(nullptr, Make(Group("Main", "M")));
  tree.Attach(main, Make(was_list));
  const IniFile ini = IniFile::Parse(SaveBytes(kHeader, tree, kVersionQF7B));
  // Items of a non-list parameter are not written, even when the record holds them.
  EXPECT_FALSE(ini.HasKey("Main.w", "Count"));
  EXPECT_FALSE(ini.HasKey("Main.w", "0"));
}

TEST(ParamFile, StripCarriageReturnsKeepsEveryOtherByte) {
  // Every carriage return is removed, including those not followed by a line feed.
  EXPECT_EQ(StripCarriageReturns("a\r\nb\rc\n\r"), "a\nbc\n");
  const std::string value = "x\ry";
  ParamTree tree;
  auto fields = Param("p", "P");
  fields.value = value;
  tree.Attach(nullptr, Make(fields));
  // Written values are stripped of carriage returns too, so "x\ry" is saved as "xy".
  EXPECT_NE(SaveBytes(kHeader, tree, 0).find("Value=xy\n"), std::string::npos);
}

TEST(ParamFile, EmptyTreeWritesTheHeaderAlone) {
  for (int version : {0, 1, 2, -1}) {
    const IniFile ini = IniFile::Parse(SaveBytes(kHeader, ParamTree(), version));
    // The version index does not matter here: an empty tree adds no section after [Name].
    EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"Name"})) << version;
  }
}

TEST(ParamFile, ProgressIsReportedPerNodeInTreeOrder) {
  std::vector<std::size_t> positions;
  // Save progress counts positions from 0 with the node count as total, while the load progress in
  // the load limits tests counts from 1.
  SaveBytes(kHeader, ExampleTree(), kVersionQF7B, [&](std::size_t position, std::size_t total) {
    EXPECT_EQ(total, 3u);
    positions.push_back(position);
  });
  EXPECT_EQ(positions, (std::vector<std::size_t>{0, 1, 2}));
}

TEST(ParamFile, LoadGroupHangsASubtreeBelowAGivenNode) {
  const IniFile ini = IniFile::Parse("[X]\nGroup=y\n[X.y]\nName=Y\n");
  ParamTree tree;
  ParamNode* top = tree.Attach(nullptr, Make(Group("Top", "T")));
  // LoadGroup reads section X and its members, attaches the result under top and returns the new
  // node, which is named after the section.
  ParamNode* made = LoadGroup("X", top, ini, tree);
  EXPECT_EQ(made->Parent(), top);
  EXPECT_EQ(Outline(tree), "Top/\n  X/\n    X.y\n");
}

}  // namespace
}  // namespace qf
