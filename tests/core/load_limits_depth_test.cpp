#include <gtest/gtest.h>

#include "ini/ini_file.h"
#include "paramfile/load_limits.h"
#include "paramfile/param_reader.h"

namespace qf {
namespace {

// A member name may hold full stops, so one section can be reached at two
// depths: Main lists "a.a.a" (Main.a.a.a at depth 2) and "a" (Main.a, Main.a.a,
// then Main.a.a.a again at depth 4). The second visit reuses what the first
// counted, and must still count its own depth.
constexpr const char* kSectionAtTwoDepths =
    "[Main]\nGroup=a.a.a,a\n"
    "[Main.a]\nGroup=a\n"
    "[Main.a.a]\nGroup=a\n"
    "[Main.a.a.a]\nGroup=x\n"
    "[Main.a.a.a.x]\nGroup=y\n"
    "[Main.a.a.a.x.y]\nType=1\n";

std::size_t Depth(const ParamTree& tree) {
  std::size_t deepest = 0;
  for (const ParamNode* node : tree.TreeOrder()) {
    std::size_t depth = 1;
    for (const ParamNode* up = node->Parent(); up; up = up->Parent()) ++depth;
    deepest = std::max(deepest, depth);
  }
  return deepest;
}

TEST(LoadLimitsDepth, SectionReachedAgainDeeperCountsItsDepth) {
  const IniFile ini = IniFile::Parse(kSectionAtTwoDepths);
  EXPECT_EQ(Depth(LoadTree(ini, 1)), 6u);
  struct Case {
    std::uint64_t max_depth;
    bool loads;
  };
  // Groups nest to depth 5 below a parameter at depth 6.
  for (const Case c : {Case{3, false}, Case{4, false}, Case{5, true}, Case{6, true}}) {
    LoadLimits limits;
    limits.max_depth = c.max_depth;
    if (c.loads) {
      EXPECT_NO_THROW(CheckLoadLimits(ini, true, limits)) << c.max_depth;
    } else {
      EXPECT_THROW(CheckLoadLimits(ini, true, limits), LoadError) << c.max_depth;
    }
  }
}

}  // namespace
}  // namespace qf
