/*
 * Checks the CP1251 conversions: every byte maps to a distinct code point and back, whole byte
 * strings survive a round trip through UTF-8, and UTF-8 that is malformed or holds characters
 * outside the code page yields no value.
 */
#include "textconv/cp1251.h"

#include <gtest/gtest.h>

#include <set>

namespace qf {
namespace {

TEST(Cp1251, EveryByteMapsToADistinctCharacterAndBack) {
  std::set<char32_t> seen;
  for (int b = 0; b < 256; ++b) {
    const char32_t ch = Cp1251ToUnicode(static_cast<unsigned char>(b));
    EXPECT_TRUE(seen.insert(ch).second) << b;
    EXPECT_EQ(UnicodeToCp1251(ch), static_cast<unsigned char>(b)) << b;
  }
  // This byte maps to the control character of the same number, which lets all 256 bytes
  // round-trip.
  EXPECT_EQ(Cp1251ToUnicode(0x98), U'\u0098');
  EXPECT_EQ(Cp1251ToUnicode(0xA8), U'Ё');
  EXPECT_EQ(Cp1251ToUnicode(0xC0), U'А');
  EXPECT_EQ(Cp1251ToUnicode(0xFF), U'я');
}

TEST(Cp1251, Utf8RoundTripOfAllBytes) {
  std::string all(256, '\0');
  for (int i = 0; i < 256; ++i) all[i] = static_cast<char>(i);
  const auto back = Utf8ToCp1251(Cp1251ToUtf8(all));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, all);
  EXPECT_EQ(Cp1251ToUtf8("\xCF\xE0\xF0\xE0\xEC\xE5\xF2\xF0"), "Параметр");
}

TEST(Cp1251, UnencodableOrMalformedTextIsRefused) {
  const char* refused[] = {"日本", "abc\xE2\x82", "\xFF", "\xC0\x80", "\xF0\x9F\x98\x80"};
  for (const char* text : refused) EXPECT_FALSE(Utf8ToCp1251(text).has_value()) << text;
  EXPECT_EQ(Utf8ToCp1251("Ёж €"), std::string("\xA8\xE6 \x88"));
}

}  // namespace
}  // namespace qf
