// The save written straight from the tree against the save through the INI
// service: the same bytes on every tree, and the direct writer taken exactly
// when no two records can share a section.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "model/system_version.h"
#include "paramfile/direct_save.h"
#include "paramfile/file_header.h"
#include "paramfile/param_writer.h"
#include "test_support.h"

namespace qf {
namespace {

using test::Group;
using test::Make;
using test::Param;
using test::RecordFields;

// The header used by every fixed case unless a case gives its own.
const FileHeader kHeader{"pivel.dat", "Automatic parameters", 2};
// Each case is saved once per version; UsesGroupLayout decides whether the flat or the group
// expectation applies.
constexpr int kAllVersions[] = {kNoVersion, kVersionQF7A, kVersionQF7B, kVersionQFn};

// One node: its parent's position in the list (-1 for a root) and its record,
// none for a node without one.
struct NodeShape {
  int parent;
  std::optional<RecordFields> record;
};

// parent indexes an earlier entry, so parents must be listed before their children; at() throws on
// an index not yet made.
ParamTree Build(const std::vector<NodeShape>& nodes) {
  ParamTree tree;
  std::vector<ParamNode*> made;
  for (const NodeShape& node : nodes) {
    ParamNode* parent = node.parent < 0 ? nullptr : made.at(static_cast<std::size_t>(node.parent));
    made.push_back(tree.Attach(parent, node.record ? Make(*node.record) : nullptr));
  }
  return tree;
}

RecordFields With(RecordFields fields, void (*edit)(RecordFields&)) {
  edit(fields);
  return fields;
}

// Sets has_list so that the item list counts as present even when it is empty.
RecordFields ListParam(std::string local_name, std::vector<std::string> items) {
  RecordFields fields = Param(std::move(local_name), "L", ptList);
  fields.items = std::move(items);
  fields.has_list = true;
  return fields;
}

// Both paths, and SaveBytes, give the same bytes; the direct writer is taken
// exactly when expected.
void ExpectSameBytes(const FileHeader& header, const ParamTree& tree, int version,
                     std::optional<bool> direct_expected, const std::string& label) {
  SCOPED_TRACE(label + ", version " + std::to_string(version));
  // The INI path is the reference; SaveBytes must match it whichever writer it picks.
  const std::string reference = SaveBytesThroughIni(header, tree, version);
  EXPECT_EQ(SaveBytes(header, tree, version), reference);
  const DirectSave direct(header, tree, version);
  // nullopt skips this expectation, as in the random test, where the outcome is not known
  // beforehand.
  if (direct_expected) {
    EXPECT_EQ(direct.Possible(), *direct_expected);
  }
  // Bytes() is compared only when Possible() holds.
  if (direct.Possible()) {
    EXPECT_EQ(direct.Bytes(), reference);
  }
}

struct Case {
  const char* label;
  std::vector<NodeShape> nodes;
  bool direct_flat;   // whether the flat layout can be written directly
  bool direct_group;  // the same for the group layout
  FileHeader header = kHeader;
};

std::vector<Case> Cases() {
  const std::string cr = "\r";
  // Reading the expectations: a repeated name blocks the direct writer in both layouts. This holds
  // whether the repeat is exact, differs in ASCII case, is empty or lies deep in the tree. Names
  // that differ only in bytes above ASCII, or by a carriage return, stay separate sections. A name
  // like the header section blocks both layouts, one like the index section blocks only the flat
  // layout, and header key names such as FileName are harmless.
  return {
      {"empty tree", {}, true, true},
      {"example",
       {{-1, Group("Main", "A")},
        {0, Param("Main.c", "C", 0)},
        {0, ListParam("Main.d", {"Off", "On"})}},
       true,
       true},
      {"same name twice", {{-1, Param("a", "1")}, {-1, Param("a", "2")}}, false, false},
      {"same name in another case",
       {{-1, Param("Main.a", "1")}, {-1, Param("MAIN.A", "2")}},
       false,
       false},
      {"Cyrillic letters differing in case are two sections",
       {{-1, Param("\xC0", "1")}, {-1, Param("\xE0", "2")}},
       true,
       true},
      {"the header section", {{-1, Param("Name", "x")}}, false, false},
      {"the header section in another case", {{-1, Param("nAME", "x")}}, false, false},
      {"a header key is only a section",
       {{-1, Param("FileName", "x")}, {-1, Param("QF", "y")}},
       true,
       true},
      {"the index section", {{-1, Param("Param", "x")}}, false, true},
      {"the index section in another case", {{-1, Param("pARAM", "x")}}, false, true},
      {"names that differ by a carriage return",
       {{-1, Param("a\r", "1")}, {-1, Param("a", "2")}},
       true,
       true},
      {"line breaks in every text",
       {{-1, With(ListParam("x\ny", {"i\r\n", "\r"}),
                  [](RecordFields& f) {
                    // Line breaks go into every text field, so both writers must handle them
                    // alike.
                    f.param_name = "n\r\nm";
                    f.dim = "\r";
                    f.min = "\n";
                    f.max = "1\r";
                    f.default_value = "\r\r";
                    f.value = "v\n";
                    f.index = "\r\n";
                  })}},
       true,
       true},
      {"equals sign and brackets in names",
       {{-1, Param("a=b", "1")},
        {-1, Param("c]d", "2")},
        {-1, Param("[e", "3")},
        {-1, Param(";f", "4")},
        {-1, Param("]", "5")}},
       true,
       true},
      {"an empty name", {{-1, Param("", "e")}}, true, true},
      {"two empty names", {{-1, Param("", "e")}, {-1, Param("", "f")}}, false, false},
      {"list parameters",
       {{-1, ListParam("l", {"a", "", "\xC0\xFF\xE0"})},
        {-1, With(Param("nolist", "n", ptList), [](RecordFields&) {})},
        {-1, With(Param("notalist", "n", ptString),
                  [](RecordFields& f) {
                    // Items on a type other than a list are not written, so both paths must drop
                    // them.
                    f.items = {"never", "written"};
                  })},
        {-1, ListParam("emptylist", {})}},
       true,
       true},
      {"integers at their limits",
       {{-1, With(Param("i", "n", std::numeric_limits<std::int32_t>::min()),
                  [](RecordFields& f) { f.edit = std::numeric_limits<std::int32_t>::max(); })},
        {-1, With(Param("j", "n", -1), [](RecordFields& f) { f.edit = -5; })}},
       true,
       true},
      {"empty member names leave no leading comma",
       {{-1, Group("Main", "M")},
        {0, Param("Main.", "1")},
        {0, Param("Main.b", "2")},
        {0, Param("Main.c", "3")},
        {0, Param("Main..", "4")}},
       true,
       true},
      {"member names without a parent prefix",
       {{-1, Group("Main", "M")}, {0, Param("other", "1")}, {0, Param("x.y.z", "2")}},
       true,
       true},
      {"a group without children", {{-1, Group("Main", "M")}}, true, true},
      {"groups in the flat layout",
       {{-1, Group("Main", "M")},
        {0, Group("Main.g", "G")},
        {1, Param("Main.g.p", "P")},
        {-1, Param("second", "root")}},
       true,
       true},
      {"nodes without a record",
       {{-1, Group("Main", "M")},
        {0, std::nullopt},
        {0, Param("Main.b", "B")},
        {1, Param("Main.c", "C")}},
       true,
       true},
      {"only nodes without a record", {{-1, std::nullopt}, {0, std::nullopt}}, true, true},
      {"a name repeated deep down",
       {{-1, Group("Main", "M")},
        {0, Group("Main.a", "A")},
        {1, Param("Main.a.x", "X")},
        {0, Group("Main.b", "B")},
        {3, Param("MAIN.A.X", "X2")}},
       false,
       false},
      {"a repeated name on a node whose record only the later one has",
       {{-1, Param("p", "1")}, {-1, std::nullopt}, {-1, Param("P", "2")}},
       false,
       false},
      {"Cyrillic texts",
       {{-1, With(Param("t", "\xD2\xE5\xEC\xEF\xE5\xF0\xE0\xF2\xF3\xF0\xE0", 4),
                  [](RecordFields& f) { f.dim = "\xB0\xD1"; })}},
       true,
       true},
      {"header texts with line breaks and Cyrillic letters",
       {{-1, Param("a", "1")}},
       true,
       true,
       FileHeader{"f\r\n.dat", "\xCF\xF3\xEB\xFC\xF2\r", -7}},
  };
}

// For each version, the expected direct choice is the flat or the group flag, chosen by
// UsesGroupLayout.
TEST(DirectSave, TrickyTreesGiveTheSameBytesBothWays) {
  for (const Case& c : Cases()) {
    const ParamTree tree = Build(c.nodes);
    for (int version : kAllVersions) {
      const bool direct = UsesGroupLayout(version) ? c.direct_group : c.direct_flat;
      ExpectSameBytes(c.header, tree, version, direct, c.label);
    }
  }
}

// The progress callback must get the same pairs of numbers, in the same order, from both writers;
// the node without a record checks that it is handled alike.
TEST(DirectSave, ProgressIsTheSameBothWays) {
  const ParamTree tree = Build({{-1, Group("Main", "M")},
                                {0, Param("Main.a", "A")},
                                {0, std::nullopt},
                                {0, Param("Main.b", "B")}});
  for (int version : kAllVersions) {
    std::vector<std::pair<std::size_t, std::size_t>> direct_calls;
    std::vector<std::pair<std::size_t, std::size_t>> ini_calls;
    const DirectSave direct(kHeader, tree, version);
    ASSERT_TRUE(direct.Possible());
    direct.Bytes([&](std::size_t p, std::size_t t) { direct_calls.emplace_back(p, t); });
    SaveBytesThroughIni(kHeader, tree, version,
                        [&](std::size_t p, std::size_t t) { ini_calls.emplace_back(p, t); });
    EXPECT_EQ(direct_calls, ini_calls) << version;
  }
}

// Pieces that make names and texts collide, or that the file treats specially.
const std::vector<std::string> kPieces = {
    "a", "A",  "b",  "Main", "main", ".",     ".",    ",",    "=", "]",    "[",
    ";", "\r", "\n", "",     "Name", "param", "\xC0", "\xE0", "0", "Type", " "};

// Between 0 and max_pieces pieces, inclusive, each one picked by random() modulo the piece count.
std::string RandomText(std::mt19937& random, std::size_t max_pieces) {
  std::string text;
  const std::size_t pieces = random() % (max_pieces + 1);
  for (std::size_t i = 0; i < pieces; ++i) text += kPieces[random() % kPieces.size()];
  return text;
}

RecordFields RandomRecord(std::mt19937& random, const std::string& local_name) {
  RecordFields f;
  // About one record in four is a group.
  f.group = random() % 4 == 0;
  f.local_name = local_name;
  f.param_name = RandomText(random, 3);
  // type falls in -1..8 and edit in -1..5, so negative values come up too.
  f.type = static_cast<std::int32_t>(random() % 10) - 1;
  f.edit = static_cast<std::int32_t>(random() % 7) - 1;
  f.dim = RandomText(random, 2);
  f.default_value = RandomText(random, 2);
  f.value = RandomText(random, 2);
  f.min = RandomText(random, 1);
  f.max = RandomText(random, 1);
  f.index = RandomText(random, 1);
  // One record in three gets a list of 0 to 3 items; the rest keep has_list false and no items.
  if (random() % 3 == 0) {
    f.has_list = true;
    for (std::size_t i = random() % 4; i > 0; --i) f.items.push_back(RandomText(random, 2));
  }
  return f;
}

// Names mostly built as the layouts build them, sometimes from random pieces,
// so that both unique trees and trees with repeats come up often.
ParamTree RandomTree(std::mt19937& random) {
  std::vector<NodeShape> nodes;
  std::vector<std::string> names;
  // From 0 to 11 nodes. A node is a root when the list is still empty, or one time in four;
  // otherwise it hangs below a random earlier node, which keeps parents ahead of children for
  // Build.
  const std::size_t count = random() % 12;
  for (std::size_t i = 0; i < count; ++i) {
    const int parent =
        nodes.empty() || random() % 4 == 0 ? -1 : static_cast<int>(random() % nodes.size());
    std::string name;
    if (random() % 3 == 0) {
      name = RandomText(random, 3);
    } else {
      // Mostly the parent's name plus a dot and a digit 0..5, with Main for roots, so siblings
      // that draw the same digit repeat a name.
      name = (parent < 0 ? std::string("Main") : names[static_cast<std::size_t>(parent)]) + "." +
             std::to_string(random() % 6);
    }
    names.push_back(name);
    // One node in ten has no record.
    if (random() % 10 == 0) {
      nodes.push_back({parent, std::nullopt});
    } else {
      nodes.push_back({parent, RandomRecord(random, name)});
    }
  }
  return Build(nodes);
}

TEST(DirectSave, RandomTreesGiveTheSameBytesBothWays) {
  // A fixed seed makes any failing round reproducible.
  std::mt19937 random(20261216);
  std::size_t direct = 0;
  std::size_t through_ini = 0;
  for (int round = 0; round < 3000; ++round) {
    const ParamTree tree = RandomTree(random);
    // Header texts are random too, and the version field ranges over -2..2.
    FileHeader header{RandomText(random, 2), RandomText(random, 2),
                      static_cast<std::int32_t>(random() % 5) - 2};
    for (int version : kAllVersions) {
      ExpectSameBytes(header, tree, version, std::nullopt, "round " + std::to_string(round));
      (DirectSave(header, tree, version).Possible() ? direct : through_ini) += 1;
    }
    // Stops at the first failing round so that one fault does not flood the output.
    if (HasFailure()) break;
  }
  // Both writers must have been exercised, or the comparison proves little.
  EXPECT_GT(direct, 1000u);
  EXPECT_GT(through_ini, 1000u);
}

}  // namespace
}  // namespace qf
