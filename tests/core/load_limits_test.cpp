#include "paramfile/load_limits.h"

#include <gtest/gtest.h>

#include <vector>

#include "paramfile/param_reader.h"

namespace qf {
namespace {

std::string LoadErrorOf(const std::string& bytes, int version) {
  try {
    LoadTree(IniFile::Parse(bytes), version);
  } catch (const LoadError& e) {
    return e.what();
  }
  return "";
}

// Main lists a twice, Main.a lists a twice, ...: 2^levels nodes from a tiny file.
std::string DoublingFile(int levels, const std::string& members = "a,a") {
  std::string text, section = "Main";
  for (int i = 0; i < levels; ++i) {
    text += "[" + section + "]\nGroup=" + members + "\n";
    section += ".a";
  }
  return text;
}

// Main, "Main.", "Main..", ...: each lists one member with an empty name.
std::string EmptyNameChain(int levels) {
  std::string text, section = "Main";
  for (int i = 0; i < levels; ++i) {
    text += "[" + section + "]\nGroup=,\n";
    section += ".";
  }
  return text;
}

TEST(LoadLimits, DoublingMemberListsAlwaysEndInTheError) {
  for (int levels : {23, 40, 64, 200}) {
    EXPECT_NE(LoadErrorOf(DoublingFile(levels), 1).find("more than 100000 groups and parameters"),
              std::string::npos)
        << levels;
  }
  // Members that differ only in case name one section, which is costed once.
  EXPECT_NE(LoadErrorOf(DoublingFile(64, "a,A"), 1).find("groups and parameters"),
            std::string::npos);
  EXPECT_EQ(LoadErrorOf(DoublingFile(10), 1), "");
}

TEST(LoadLimits, DeepChainsEndInTheErrorShallowOnesLoad) {
  EXPECT_NE(LoadErrorOf(EmptyNameChain(5000), 1).find("deeper than 1000 levels"),
            std::string::npos);
  const ParamTree tree = LoadTree(IniFile::Parse(EmptyNameChain(900)), 1);
  EXPECT_EQ(tree.NodeCount(), 901u);
}

TEST(LoadLimits, HugeCountsEndInTheError) {
  const std::string flat = "[Param]\np=\n[p]\nType=5\nCount=2147483647\n";
  const std::string group = "[Main]\nType=5\nCount=2147483647\n";
  EXPECT_NE(LoadErrorOf(flat, 0).find("list items"), std::string::npos);
  EXPECT_NE(LoadErrorOf(group, 2).find("list items"), std::string::npos);
  // The count only matters for list parameters.
  EXPECT_EQ(LoadErrorOf("[Param]\np=\n[p]\nType=4\nCount=2147483647\n", 0), "");
}

TEST(LoadLimits, SmallerLimitsApply) {
  LoadLimits limits;
  limits.max_nodes = 2;
  EXPECT_THROW(CheckLoadLimits(IniFile::Parse("[Param]\na=\nb=\nc=\n"), false, limits), LoadError);
  EXPECT_NO_THROW(CheckLoadLimits(IniFile::Parse("[Param]\na=\nb=\n"), false, limits));
}

// The count the check gives is the number of nodes the load makes, so that a
// load can show its progress against it; a member listed twice counts twice.
TEST(LoadLimits, LoadProgressCountsUpToWhatTheCheckGives) {
  struct Case {
    const char* bytes;
    int version;
    std::size_t nodes;
  };
  const Case cases[] = {
      {"[Param]\na=\nb=\nc=\n", 0, 3},
      {"[Main]\nGroup=a,a,b\n[Main.a]\nGroup=x\n[Main.a.x]\n[Main.b]\n", 1, 6},
      {"", 1, 1},
  };
  for (const Case& c : cases) {
    const IniFile ini = IniFile::Parse(c.bytes);
    EXPECT_EQ(CheckLoadLimits(ini, c.version == 1), c.nodes) << c.bytes;
    std::vector<std::size_t> made;
    const ParamTree tree = LoadTree(ini, c.version, {}, [&](std::size_t count, std::size_t total) {
      EXPECT_EQ(total, c.nodes);
      made.push_back(count);
    });
    ASSERT_EQ(made.size(), c.nodes) << c.bytes;
    for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i], i + 1);
    EXPECT_EQ(tree.NodeCount(), c.nodes);
  }
}

}  // namespace
}  // namespace qf
