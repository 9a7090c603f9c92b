// Names match without regard to the case of ASCII letters only: the hash must
// agree with that at every length and every position in the word.
#include "ini/ini_index.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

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

const char* const kKeyedNames[] = {"Main", "Param", "Main.group.parameter", "x"};

// Run by TheHashIsKeyedPerProcess in a new process of this program: prints
// the hashes of the names there.
TEST(IniIndex, PrintHashesForAnotherProcess) {
  if (!std::getenv("QF_PRINT_HASHES")) GTEST_SKIP() << "run by TheHashIsKeyedPerProcess";
  for (const char* name : kKeyedNames) std::cout << "hash " << IniIndex::Hash(0, name) << '\n';
}

std::vector<std::uint32_t> HashesInANewProcess() {
  const std::string command = "QF_PRINT_HASHES=1 /proc/" + std::to_string(::getpid()) +
                              "/exe --gtest_filter=IniIndex.PrintHashesForAnotherProcess";
  std::vector<std::uint32_t> hashes;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return hashes;
  char line[256];
  while (std::fgets(line, sizeof line, pipe)) {
    unsigned long hash = 0;
    if (std::sscanf(line, "hash %lu", &hash) == 1)
      hashes.push_back(static_cast<std::uint32_t>(hash));
  }
  ::pclose(pipe);
  return hashes;
}

// A file cannot choose names that share their slots: what names hash to
// differs from one process to the next.
TEST(IniIndex, TheHashIsKeyedPerProcess) {
  const std::vector<std::uint32_t> first = HashesInANewProcess();
  const std::vector<std::uint32_t> second = HashesInANewProcess();
  ASSERT_EQ(first.size(), std::size(kKeyedNames));
  ASSERT_EQ(second.size(), std::size(kKeyedNames));
  int same = 0;
  for (std::size_t i = 0; i < first.size(); ++i) same += first[i] == second[i] ? 1 : 0;
  EXPECT_EQ(same, 0) << "the same hash in two processes";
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
