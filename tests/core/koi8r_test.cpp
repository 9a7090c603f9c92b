/*
 * Tests the conversion between Windows-1251 and KOI8-R, both byte by byte (WinToKoiChar,
 * KoiToWinChar) and over whole strings (WinToKoi, KoiToWin). The checks cover fixed byte pairs in
 * both directions, a one-to-one mapping of the block 0xC0–0xFF onto itself, bytes below 0xC0
 * passing unchanged, and round trips that give back every byte.
 */
#include "textconv/koi8r.h"

#include <gtest/gtest.h>

#include <string>

namespace qf {
namespace {

// Holds each byte value once at its own index, so byte i of a converted string can be compared
// with byte i of the input.
std::string AllBytes() {
  std::string s(256, '\0');
  for (int i = 0; i < 256; ++i) s[i] = static_cast<char>(i);
  return s;
}

TEST(Koi8r, CheckPairs) {
  struct Pair {
    unsigned char win, koi;
  };
  // Each pair is checked in both directions, so the two functions must undo each other on these
  // bytes.
  const Pair pairs[] = {{0xC0, 0xE1}, {0xE0, 0xC1}, {0xDE, 0xE0}, {0xFE, 0xC0},
                        {0xDF, 0xF1}, {0xFF, 0xD1}, {0xDA, 0xFF}, {0xFA, 0xDF}};
  for (const Pair& p : pairs) {
    EXPECT_EQ(WinToKoiChar(p.win), p.koi) << std::hex << int(p.win);
    EXPECT_EQ(KoiToWinChar(p.koi), p.win) << std::hex << int(p.koi);
  }
}

TEST(Koi8r, EveryLetterBothWaysIsAPermutationOfTheBlock) {
  // Marks codes already produced: a second hit means two letters share a code, which could not be
  // converted back. 64 distinct codes, all at 0xC0 or above, fill the block exactly.
  bool seen[256] = {};
  for (int b = 0xC0; b <= 0xFF; ++b) {
    const unsigned char koi = WinToKoiChar(static_cast<unsigned char>(b));
    EXPECT_GE(koi, 0xC0);
    EXPECT_FALSE(seen[koi]) << "two letters map to " << int(koi);
    seen[koi] = true;
    EXPECT_EQ(KoiToWinChar(koi), b);
  }
}

TEST(Koi8r, AllByteValuesOnlyTheLetterBlockChanges) {
  const std::string all = AllBytes();
  // Both directions must leave bytes 0x00–0xBF as they are and keep the rest inside the block.
  for (const std::string& converted : {WinToKoi(all), KoiToWin(all)}) {
    ASSERT_EQ(converted.size(), 256u);
    for (int i = 0; i < 0xC0; ++i) EXPECT_EQ(converted[i], all[i]) << i;
    for (int i = 0xC0; i < 256; ++i) EXPECT_GE(static_cast<unsigned char>(converted[i]), 0xC0);
  }
  // Converting there and back must restore all 256 bytes in either order.
  EXPECT_EQ(KoiToWin(WinToKoi(all)), all);
  EXPECT_EQ(WinToKoi(KoiToWin(all)), all);
}

TEST(Koi8r, WordAndLettersOutsideTheBlock) {
  EXPECT_EQ(WinToKoi("\xCF\xE0\xF0\xE0\xEC\xE5\xF2\xF0"), "\xF0\xC1\xD2\xC1\xCD\xC5\xD4\xD2");
  // Ё and ё stay where Windows-1251 has them; KOI8-R's own codes pass as they are.
  EXPECT_EQ(WinToKoi("\xA8\xB8"), "\xA8\xB8");
  EXPECT_EQ(KoiToWin("\xB3\xA3"), "\xB3\xA3");
  EXPECT_EQ(WinToKoi("Abc 123,.;"), "Abc 123,.;");
  EXPECT_EQ(WinToKoi(""), "");
}

}  // namespace
}  // namespace qf
