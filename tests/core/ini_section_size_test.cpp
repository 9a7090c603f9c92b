// A section is searched key by key while it is small and through the hash
// index once it grows; both must read, repeat and replace keys alike, also
// across the switch and in sections that grow by writing.
#include <gtest/gtest.h>

#include <string>

#include "ini/ini_file.h"

namespace qf {
namespace {

std::string SectionOf(int keys, const std::string& name = "S") {
  std::string text = "[" + name + "]\n";
  for (int i = 0; i < keys; ++i) text += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
  return text;
}

TEST(IniSectionSize, ReadsRepeatsAndWritesAlikeAtEverySize) {
  for (int keys : {1, 2, 23, 24, 25, 26, 100, 1000}) {
    // The repeat of a key (in other case) comes after the last one.
    IniFile ini = IniFile::Parse(SectionOf(keys) + "KEY0=repeat\n[T]\nKey0=t\n");
    EXPECT_EQ(ini.ReadSectionKeys("s").size(), static_cast<std::size_t>(keys)) << keys;
    for (int i = 0; i < keys; ++i) {
      ASSERT_EQ(ini.ReadInteger("S", "kEY" + std::to_string(i), -1), i) << keys;
    }
    EXPECT_FALSE(ini.HasKey("S", "Key" + std::to_string(keys))) << keys;
    EXPECT_EQ(ini.RepeatedKeys().size(), 1u) << keys;
    EXPECT_EQ(ini.ReadString("T", "key0", ""), "t") << keys;

    // Writing replaces where the key stands and appends a new key at the end.
    ini.WriteString("s", "KEY0", "first");
    ini.WriteString("S", "New", "last");
    const auto names = ini.ReadSectionKeys("S");
    EXPECT_EQ(names.front(), "Key0") << keys;
    EXPECT_EQ(names.back(), "New") << keys;
    EXPECT_EQ(ini.ReadString("S", "key0", ""), "first") << keys;
    EXPECT_EQ(ini.ReadString("S", "new", ""), "last") << keys;
  }
}

TEST(IniSectionSize, ASectionGrownByWritingFindsEveryKey) {
  IniFile ini;
  for (int i = 0; i < 60; ++i) {
    ini.WriteInteger("S", std::to_string(i), i);
    ini.WriteInteger("S", std::to_string(i / 2), -i);  // replaces an existing key
  }
  EXPECT_EQ(ini.ReadSectionKeys("S").size(), 60u);
  for (int i = 0; i < 60; ++i) {
    const int last_write = i < 30 ? -(2 * i + 1) : i;
    EXPECT_EQ(ini.ReadInteger("S", std::to_string(i), 0), last_write) << i;
  }
  EXPECT_EQ(IniFile::Parse(ini.Serialize()).Serialize(), ini.Serialize());
}

TEST(IniSectionSize, EntriesComeInFileOrderWithTheirFirstValues) {
  for (int keys : {1, 24, 25, 1000}) {
    const IniFile ini = IniFile::Parse(SectionOf(keys) + "key0=again\n");
    const auto entries = ini.ReadSectionEntries("s");
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(keys)) << keys;
    for (int i = 0; i < keys; ++i) {
      EXPECT_EQ(entries[i].first, "Key" + std::to_string(i)) << keys;
      EXPECT_EQ(entries[i].second, std::to_string(i)) << keys;
    }
  }
  EXPECT_TRUE(IniFile::Parse("[S]\n").ReadSectionEntries("S").empty());
  EXPECT_TRUE(IniFile::Parse("[S]\na=1\n").ReadSectionEntries("T").empty());
}

TEST(IniSectionSize, WritesGoToTheirSectionWhateverCameBefore) {
  IniFile ini = IniFile::Parse("[S]\na=1\n");
  ini.WriteString("S", "b", "2");
  ini.WriteString("s", "c", "3");  // the same section, spelled otherwise
  ini.WriteString("T", "a", "4");
  ini.WriteString("S", "a", "5");
  ini.WriteString("t", "b", "6");
  EXPECT_EQ(ini.Serialize(), "[S]\na=5\nb=2\nc=3\n[T]\na=4\nb=6\n");
}

}  // namespace
}  // namespace qf
