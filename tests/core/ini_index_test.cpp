// Names match without regard to the case of ASCII letters only: the hash must
// agree with that at every length and every position in the word.
#include "ini/ini_index.h"

#include <gtest/gtest.h>

#include <string>

namespace qf {
namespace {

TEST(IniIndex, EveryByteFoldsOnlyIfItIsAnAsciiLetter) {
  for (std::size_t length : {1u, 7u, 8u, 9u, 16u, 17u}) {
    for (std::size_t at = 0; at < length; ++at) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string name(length, 'q');
        name[at] = static_cast<char>(byte);
        std::string other = name;
        const bool letter = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
        if (letter) other[at] = static_cast<char>(byte ^ 0x20);
        ASSERT_EQ(IniIndex::Hash(3, name), IniIndex::Hash(3, other)) << length << ' ' << byte;
        ASSERT_TRUE(IniIndex::SameName(name, other)) << length << ' ' << byte;
        // Flipping the same bit anywhere else is another name: '@' and '`',
        // '[' and '{', Windows-1251 'А' and 'а'.
        if (!letter) {
          other[at] = static_cast<char>(byte ^ 0x20);
          ASSERT_FALSE(IniIndex::SameName(name, other)) << length << ' ' << byte;
        }
      }
    }
  }
}

TEST(IniIndex, LengthAndScopeTakePart) {
  EXPECT_FALSE(IniIndex::SameName("abc", "abcd"));
  EXPECT_FALSE(IniIndex::SameName(std::string("a\0", 2), "a"));
  EXPECT_NE(IniIndex::Hash(0, std::string("a\0", 2)), IniIndex::Hash(0, "a"));
  EXPECT_NE(IniIndex::Hash(1, "Type"), IniIndex::Hash(2, "Type"));
  EXPECT_EQ(IniIndex::Hash(0, ""), IniIndex::Hash(0, std::string_view()));
}

}  // namespace
}  // namespace qf
