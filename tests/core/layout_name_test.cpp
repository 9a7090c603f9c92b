// Local names that a layout writes but cannot read back.
#include "paramfile/layout_name.h"

#include <gtest/gtest.h>

#include <string>

#include "ini/ini_file.h"
#include "model/system_version.h"
#include "paramfile/file_header.h"
#include "paramfile/param_reader.h"
#include "paramfile/param_writer.h"
#include "test_support.h"

namespace qf {
namespace {

// Whether a parameter of this name comes back, under the same name, from a
// save and a load in the layout.
bool ComesBack(const std::string& name, int version) {
  // Each call builds a fresh one-parameter tree, so names tested earlier in the loop cannot affect
  // this one.
  ParamTree tree;
  test::RecordFields parameter;
  parameter.type = 2;
  // The group layout keeps parameters under a group, so the name is tried as the member
  // "Main.<name>" of a group named Main; the flat layout takes it as a lone root.
  if (UsesGroupLayout(version)) {
    test::RecordFields group;
    group.group = true;
    group.local_name = "Main";
    parameter.local_name = "Main." + name;
    tree.Attach(tree.Attach(nullptr, test::Make(group)), test::Make(parameter));
  } else {
    parameter.local_name = name;
    tree.Attach(nullptr, test::Make(parameter));
  }
  // The tree is saved with a default header and the bytes are parsed again, so a name that breaks
  // the INI text shows up as a lost, moved or renamed node.
  const ParamTree back = LoadTree(IniFile::Parse(SaveBytes(FileHeader{}, tree, version)), version);
  const ParamNode* node = nullptr;
  if (UsesGroupLayout(version)) {
    // Anything but one group holding exactly one child counts as not coming back.
    if (back.RootCount() == 1 && back.Root(0)->ChildCount() == 1) node = back.Root(0)->Child(0);
  } else if (back.RootCount() == 1) {
    node = back.Root(0);
  }
  return node && node->Record()->type == 2 &&
         node->Record()->local_name == (UsesGroupLayout(version) ? "Main." + name : name);
}

TEST(LayoutName, AFlawIsReportedExactlyWhenTheNameDoesNotComeBack) {
  const std::string names[] = {"p",     ";p",  "p;",  "[p",   "p[",   "p=q", "=p",
                               "p]",    "]",   "a]b", "a\nb", "a\rb", "a,b", "Param",
                               "PARAM", "a.b", " p ", "",     "Name"};
  for (const std::string& name : names) {
    // The two checks must agree both ways: a flaw for each name that is lost, and none for each
    // name that survives.
    EXPECT_EQ(FlatNameFlaw(name) == nullptr, ComesBack(name, kVersionQF7A))
        << "flat: \"" << name << '"';
  }
  for (const std::string& name :
       {std::string("p"), std::string("p]"), std::string("a,b"), std::string("a\nb"),
        std::string("a\rb"), std::string(";p"), std::string("p=q"), std::string("[p")}) {
    // Group names are checked with the "Main." prefix that ComesBack gives them.
    EXPECT_EQ(GroupNameFlaw("Main." + name) == nullptr, ComesBack(name, kVersionQF7B))
        << "group: \"" << name << '"';
  }
}

}  // namespace
}  // namespace qf
