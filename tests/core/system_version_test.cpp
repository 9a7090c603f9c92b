/*
 * Checks the version tables by index: each index's system code, layout, file-name switch, edit
 * level count and name, and the name's way back to its index, with -1 as the index of "none". It
 * also checks how a system code is turned into an index, and which tree commands each index allows
 * for a given tree state.
 */
#include "model/system_version.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(SystemVersion, Table) {
  struct Row {
    int index;
    std::int32_t code;
    bool group_layout;
    bool file_name;
    int levels;
    const char* name;
  };
  // Each row is one index; the last checks -1, which gives code 0, two edit levels and the name
  // "none" and is found again from that name.
  const Row rows[] = {{0, 100, false, true, 2, "QF7A"},
                      {1, 200, true, true, 2, "QF7B"},
                      {2, 300, true, false, 6, "QFn"},
                      {-1, 0, false, false, 2, "none"}};
  for (const Row& r : rows) {
    EXPECT_EQ(SystemCode(r.index), r.code);
    EXPECT_EQ(UsesGroupLayout(r.index), r.group_layout);
    EXPECT_EQ(FileNameEnabled(r.index), r.file_name);
    EXPECT_EQ(EditLevelCount(r.index), r.levels);
    EXPECT_EQ(VersionName(r.index), r.name);
    EXPECT_EQ(VersionIndexForName(r.name), r.index);
  }
}

TEST(SystemVersion, IndexForCodeTruncatesTowardZero) {
  // Codes 100 to 399 fall to index 0, 1 or 2 by their hundreds: 150 gives 0 and 399 gives 2. Codes
  // below 100, negative codes such as -150, and codes from 400 up give -1.
  const std::pair<std::int32_t, int> cases[] = {{100, 0},   {150, 0}, {199, 0}, {200, 1},
                                                {250, 1},   {300, 2}, {399, 2}, {400, -1},
                                                {1000, -1}, {99, -1}, {0, -1},  {-150, -1}};
  for (const auto& [code, index] : cases) EXPECT_EQ(VersionIndexForCode(code), index) << code;
}

TEST(SystemVersion, TreeCommandRules) {
  // tree_empty, has_selection, selected_is_group; then allowed for indexes 0 and 1.
  struct Row {
    TreeState state;
    bool group0, group1, param0, param1, del;
  };
  const Row rows[] = {
      {{true, false, false}, false, true, true, false, false},
      {{false, false, false}, false, true, true, false, true},
      {{false, true, true}, false, true, true, true, true},
      {{false, true, false}, false, false, false, false, true},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(AddGroupAllowed(0, r.state), r.group0);
    // Indexes 1, 2 and -1 are expected to act alike, so one column covers all three; only index 0
    // differs.
    for (int index : {1, 2, -1}) {
      EXPECT_EQ(AddGroupAllowed(index, r.state), r.group1);
      EXPECT_EQ(AddParamAllowed(index, r.state), r.param1);
    }
    EXPECT_EQ(AddParamAllowed(0, r.state), r.param0);
    EXPECT_EQ(DeleteAllowed(r.state), r.del);
  }
  // Only index 0 is expected not to attach below the selection; -1 is expected to.
  EXPECT_FALSE(AttachesBelowSelection(0));
  EXPECT_TRUE(AttachesBelowSelection(-1));
}

}  // namespace
}  // namespace qf
