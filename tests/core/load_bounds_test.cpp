// What a load may build is bounded by the size of the file as well as by the
// fixed limits: small files that ask for millions of nodes, items or bytes of
// names are refused, naming the bound, and whatever loads stays within it.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "ini/ini_file.h"
#include "model/system_version.h"
#include "paramfile/load_limits.h"
#include "paramfile/param_reader.h"

namespace qf {
namespace {

std::optional<std::string> LoadErrorOf(const std::string& bytes, int version) {
  try {
    LoadTree(IniFile::Parse(bytes), version);
  } catch (const LoadError& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

// Groups that list the same member twice, `levels` deep, with long names:
// about 6 KB that made two million nodes and 920 MiB of names.
std::string DoubledLongMembers(int levels) {
  const std::string member(140, 'm');
  std::string text = "[Name]\nQF=200\n", section = "Main";
  for (int i = 0; i < levels; ++i) {
    text += "[" + section + "]\nGroup=" + member + "," + member + "\n";
    section += "." + member;
  }
  return text;
}

TEST(LoadBounds, SmallFilesAskingForTooMuchAreRefusedNamingTheBound) {
  struct Case {
    const char* what;
    std::string file;
    int version;
    std::string error;
  };
  const std::string commas = "[Main]\nGroup=" + std::string(400'000, ',') + "x\n";
  const Case cases[] = {
      {"a member listed twice at each of 20 levels", DoubledLongMembers(20), kVersionQF7B,
       "the file would make more than 100000 groups and parameters, the most for a file of " +
           std::to_string(DoubledLongMembers(20).size()) + " bytes"},
      {"Count=16000000 in 52 bytes", "[Name]\nQF=100\n[Param]\nx=x\n[x]\nType=5\nCount=16000000\n",
       kVersionQF7A,
       "the file would make more than 1000000 list items, the most for a file of 52 bytes"},
      {"a member list of 400,000 commas", commas, kVersionQF7B,
       "the file would make more than 100000 groups and parameters, the most for a file of " +
           std::to_string(commas.size()) + " bytes"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoadErrorOf(c.file, c.version), c.error) << c.what;
  }
}

TEST(LoadBounds, TheBoundGrowsWithTheFile) {
  // 100,001 parameters in the flat layout pass the floor, in a file large
  // enough to hold them as a real file would.
  std::string file = "[Param]\n";
  for (int i = 0; i <= 100'000; ++i) file += "p" + std::to_string(i) + "=\n";
  const std::string keys_only = file;
  for (int i = 0; i <= 100'000; ++i) file += "[p" + std::to_string(i) + "]\nType=1\n";
  EXPECT_EQ(LoadErrorOf(file, kVersionQF7A), std::nullopt);
  // The same parameters without their sections hold too little to pass it.
  EXPECT_NE(LoadErrorOf(keys_only, kVersionQF7A), std::nullopt);
}

// Generated structures well past the fuzzers' input caps: nested member lists
// that repeat members, list counts and long names, combined at random. Each
// load is refused, or builds no more than the bounds for its file allow.
TEST(LoadBounds, LargeGeneratedStructuresStayWithinTheBoundsOfTheirFile) {
  std::mt19937_64 random(11);
  const LoadLimits limits;
  for (int round = 0; round < 40; ++round) {
    const int levels = 1 + static_cast<int>(random() % 24);
    const int repeats = 1 + static_cast<int>(random() % 4);
    const std::string member(1 + random() % 200, 'a');
    const std::int64_t count = static_cast<std::int64_t>(random() % 3'000'000);
    std::string members;
    for (int r = 0; r < repeats; ++r) members += (r ? "," : "") + member;
    std::string file, section = "Main";
    for (int i = 0; i < levels; ++i) {
      file += "[" + section + "]\nGroup=" + members + "\n";
      section += "." + member;
    }
    file += "[" + section + "]\nType=5\nCount=" + std::to_string(count) + "\n";
    const auto error = LoadErrorOf(file, kVersionQF7B);
    if (error) continue;
    const ParamTree tree = LoadTree(IniFile::Parse(file), kVersionQF7B);
    const std::uint64_t size = file.size();
    EXPECT_LE(tree.NodeCount(), std::max(limits.min_nodes, size / limits.file_bytes_per_node))
        << levels << ' ' << repeats;
    std::uint64_t items = 0;
    tree.ForEachInTreeOrder([&items](const ParamNode& node) {
      if (node.Record()) items += node.Record()->ItemCount();
    });
    EXPECT_LE(items, std::max(limits.min_list_items, size / limits.file_bytes_per_item));
  }
}

}  // namespace
}  // namespace qf
