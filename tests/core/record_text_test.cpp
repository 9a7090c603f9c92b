// The compact texts of records: what a load makes in shared blocks must read
// back exactly, and outlive the arena, the tree and the other texts of its block.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ini/ini_file.h"
#include "model/record_text.h"
#include "model/text_arena.h"
#include "paramfile/param_reader.h"
#include "textconv/koi8r.h"

namespace qf {
namespace {

TEST(RecordText, ArenaTextsReadBackExactly) {
  const std::string zeros("a\0b\0", 4);
  std::string all_bytes;
  for (int c = 0; c < 256; ++c) all_bytes.push_back(static_cast<char>(c));
  const std::string placed_in_a_block(4000, 'x');
  const std::string of_its_own(5000, 'y');
  const std::vector<std::string> cases = {
      "", "a", "abc", "abcd", zeros, all_bytes, placed_in_a_block, of_its_own};
  TextArena arena;
  std::vector<RecordText> made;
  // Enough texts to fill several blocks, each case among them.
  for (int round = 0; round < 1500; ++round) {
    for (const std::string& text : cases) made.push_back(arena.Make(text));
  }
  for (std::size_t i = 0; i < made.size(); ++i) {
    const std::string& expected = cases[i % cases.size()];
    ASSERT_EQ(made[i].view(), expected) << i;
    EXPECT_EQ(made[i].size(), expected.size());
    EXPECT_EQ(made[i].empty(), expected.empty());
  }
}

TEST(RecordText, MappedBytesAreConvertedOnTheWayIn) {
  std::string koi;
  for (int c = 0; c < 256; ++c) koi.push_back(static_cast<char>(c));
  TextArena arena;
  EXPECT_EQ(arena.Make(koi, KoiToWinChar).view(), KoiToWin(koi));
  const std::string long_koi(koi + std::string(5000, '\xC1'));
  EXPECT_EQ(arena.Make(long_koi, KoiToWinChar).view(), KoiToWin(long_koi));
  EXPECT_TRUE(arena.Make("", KoiToWinChar).empty());
}

std::string Padded(int i) {
  return "text " + std::to_string(i) + std::string(120, '.');
}

TEST(RecordText, TextsOutliveTheirArenaAndEachOther) {
  std::vector<RecordText> copies;
  {
    std::vector<RecordText> originals;
    {
      // Past the small blocks a load starts with, into large ones.
      TextArena arena;
      for (int i = 0; i < 10000; ++i) originals.push_back(arena.Make(Padded(i)));
    }
    for (std::size_t i = 0; i < originals.size(); i += 2) copies.push_back(originals[i]);
    // A move leaves an empty text behind and takes the block's share along.
    RecordText moved = std::move(originals[1]);
    EXPECT_TRUE(originals[1].empty());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(moved, Padded(1));
  }
  for (std::size_t i = 0; i < copies.size(); ++i) {
    ASSERT_EQ(copies[i], Padded(static_cast<int>(2 * i)));
  }
}

TEST(RecordText, AssignmentReplacesOnlyTheAssignedText) {
  TextArena arena;
  RecordText shared = arena.Make("shared");
  RecordText other = shared;
  other = std::string("edited");
  EXPECT_EQ(shared, "shared");
  EXPECT_EQ(other, "edited");
  // Texts of their own are copied, not shared.
  RecordText own_copy = other;
  other = "again";
  EXPECT_EQ(own_copy, "edited");
  const RecordText& same = own_copy;
  own_copy = same;
  EXPECT_EQ(own_copy, "edited");
  other = own_copy;
  EXPECT_EQ(other, "edited");
  // A detached copy of a shared text has bytes of its own.
  const RecordText detached = shared.Detached();
  EXPECT_EQ(detached, "shared");
  EXPECT_NE(detached.data(), shared.data());
  other = "";
  EXPECT_TRUE(other.empty());
  EXPECT_EQ(other.data(), std::string_view(""));
  EXPECT_EQ(shared + "!", "shared!");
  EXPECT_EQ(std::string("!") + shared, "!shared");
  EXPECT_LT(RecordText("a"), RecordText("b"));
}

TEST(RecordText, RecordsKeepTheirTextsAfterTheirTreeIsGone) {
  const IniFile ini = IniFile::Parse(
      "[Param]\nalpha=\xE1\xEC\xF0\nbeta=B\n"
      "[alpha]\nType=6\nMin=1\nMax=9\nDefault=5\nDim=\xEB\xC7\nIndex=i\n"
      "[beta]\nType=5\nCount=1\n0=\xF0\n");
  std::unique_ptr<ParamNode> kept;
  {
    ParamTree tree;
    LoadFlat(ini, tree);
    ASSERT_EQ(tree.RootCount(), 2u);
    kept = tree.Detach(tree.Root(0));
  }
  const one_param& record = *kept->Record();
  EXPECT_EQ(record.local_name, "alpha");
  EXPECT_EQ(record.param_name, KoiToWin("\xE1\xEC\xF0"));
  EXPECT_EQ(record.dim, KoiToWin("\xEB\xC7"));
  EXPECT_EQ(record.default_value, "5");
  // Without its key the value is the default.
  EXPECT_EQ(record.value, "5");
  EXPECT_EQ(record.min, "1");
  EXPECT_EQ(record.max, "9");
  EXPECT_EQ(record.index, "i");
}

}  // namespace
}  // namespace qf
