/*
 * Loads each file into a tree under one version and checks that UnreachedSections lists the
 * sections no record came from, in file order. The version both loads the tree and picks the
 * layout passed on. Each file is read in its own layout and in the other, and the header section
 * is never listed.
 */
#include "paramfile/unreached_sections.h"

#include <gtest/gtest.h>

#include "model/system_version.h"
#include "paramfile/param_reader.h"

namespace qf {
namespace {

struct UnreachedCase {
  const char* name;
  const char* file;
  int version;
  std::vector<std::string> unreached;
};

// Makes gtest print a failing case by its name rather than its bytes.
void PrintTo(const UnreachedCase& c, std::ostream* out) {
  *out << c.name;
}

class UnreachedSectionsTest : public testing::TestWithParam<UnreachedCase> {};

TEST_P(UnreachedSectionsTest, ListsTheSectionsNoRecordWasReadFromInFileOrder) {
  const UnreachedCase& c = GetParam();
  const IniFile ini = IniFile::Parse(c.file);
  const ParamTree tree = LoadTree(ini, c.version);
  EXPECT_EQ(UnreachedSections(ini, tree, UsesGroupLayout(c.version)), c.unreached);
}

// Main's Group key lists a and b. main.B is reached although its case differs, while Main.z is not
// listed and Other is outside the group.
const char kGroupFile[] =
    "[Name]\nQF=200\n[Main]\nGroup=a,b\n[Main.a]\nType=0\n[main.B]\nType=6\n[Main.z]\n[Other]\n";
// Read flat, [Param] leads to a and B but not to z.
const char kFlatFile[] = "[Name]\nQF=100\n[Param]\na=A\nb=B\n[a]\nType=0\n[B]\n[z]\n";

const UnreachedCase kCases[] = {
    {"GroupFileInItsLayout", kGroupFile, kVersionQF7B, {"Main.z", "Other"}},
    {"GroupFileInTheFlatLayout",
     kGroupFile,
     kVersionQF7A,
     {"Main", "Main.a", "main.B", "Main.z", "Other"}},
    {"FlatFileInItsLayout", kFlatFile, kVersionQF7A, {"z"}},
    {"FlatFileInTheGroupLayout", kFlatFile, kVersionQFn, {"Param", "a", "B", "z"}},
    {"NoSectionsAtAll", "", kVersionQF7B, {}},
    {"OnlyTheHeader", "[name]\nQF=100\n", kVersionQF7A, {}},
};

INSTANTIATE_TEST_SUITE_P(Layouts, UnreachedSectionsTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qf
