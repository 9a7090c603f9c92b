#include "ini/ini_file.h"

#include <gtest/gtest.h>

#include <limits>

#include "ini/integer_text.h"

namespace qf {
namespace {

TEST(IniFile, ReadsValuesExactlyAndDefaultsWhenMissing) {
  const IniFile ini = IniFile::Parse(
      "[S]\n"
      "a= spaced \"quoted\" \n"
      "empty=\n"
      "eq=x=y\n");
  EXPECT_EQ(ini.ReadString("S", "a", "d"), " spaced \"quoted\" ");
  EXPECT_EQ(ini.ReadString("S", "empty", "d"), "");
  EXPECT_EQ(ini.ReadString("S", "eq", "d"), "x=y");
  EXPECT_EQ(ini.ReadString("S", "missing", "d"), "d");
  EXPECT_EQ(ini.ReadString("Nope", "a", "d"), "d");
  EXPECT_EQ(ini.ReadInteger("S", "empty", 7), 7);
}

TEST(IniFile, IntegersOnlyInTheirOneForm) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  const Case cases[] = {
      {"0", 0},
      {"42", 42},
      {"-17", -17},
      {"007", 7},
      {"2147483647", std::numeric_limits<std::int32_t>::max()},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", {}},
      {"-2147483649", {}},
      {"1.5", {}},
      {"+1", {}},
      {" 1", {}},
      {"1 ", {}},
      {"0x10", {}},
      {"", {}},
      {"-", {}},
      {"abc", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
    const IniFile ini = IniFile::Parse(std::string("[S]\nk=") + c.text + "\n");
    EXPECT_EQ(ini.ReadInteger("S", "k", -99), c.value.value_or(-99)) << c.text;
  }
}

TEST(IniFile, KeysInFileOrderFirstOccurrenceWinsCaseInsensitive) {
  const IniFile ini = IniFile::Parse(
      "top=ignored\n"
      "[Param]\n"
      "c=1\n"
      "; comment=x\n"
      "\n"
      "no equals sign\n"
      "a=2\n"
      "B=3\n"
      "b=4\n"
      "[param]\n"
      "z=5\n"
      "[Other]\n"
      "c=6\n");
  EXPECT_EQ(ini.ReadSectionKeys("PARAM"), (std::vector<std::string>{"c", "a", "B"}));
  EXPECT_EQ(ini.ReadString("param", "b", ""), "3");
  EXPECT_EQ(ini.ReadString("Param", "z", "none"), "none");
  EXPECT_EQ(ini.ReadString("other", "C", ""), "6");
  EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"Param", "Other"}));
  ASSERT_EQ(ini.RepeatedSections().size(), 1u);
  EXPECT_EQ(ini.RepeatedSections()[0].line, 10u);
  ASSERT_EQ(ini.RepeatedKeys().size(), 1u);
  EXPECT_EQ(ini.RepeatedKeys()[0].key, "b");
}

// A section found once reads exactly as the section named at every read:
// the first occurrence, names in any ASCII case, defaults when missing.
TEST(IniFile, ReadsThroughAFoundSectionAsByName) {
  const IniFile ini = IniFile::Parse(
      "[Group.Sub]\n"
      "Type=5\n"
      "Count=x\n"
      "Name=first\n"
      "name=repeat\n"
      "[GROUP.sub]\n"
      "Extra=1\n"
      "[Empty]\n");
  const IniSectionId none;
  const IniSectionId group = ini.FindSectionId("Group.Sub");
  const IniSectionId empty = ini.FindSectionId("Empty", group);
  for (const char* section : {"Group.Sub", "group.SUB", "Empty", "Missing"}) {
    const IniSectionId id = ini.FindSectionId(section);
    // Whatever section is tried first, the one found is the same.
    for (const IniSectionId previous : {none, group, empty}) {
      EXPECT_EQ(ini.FindSectionId(section, previous).value, id.value) << section;
    }
    for (const char* key : {"Type", "COUNT", "name", "Extra", "none"}) {
      SCOPED_TRACE(std::string(section) + " " + key);
      EXPECT_EQ(ini.ReadString(id, key, "d"), ini.ReadString(section, key, "d"));
      EXPECT_EQ(ini.ReadInteger(id, key, -1), ini.ReadInteger(section, key, -1));
      EXPECT_EQ(ini.FindValue(id, key), ini.FindValue(section, key));
    }
  }
  EXPECT_EQ(ini.ReadString(ini.FindSectionId("group.sub"), "NAME", ""), "first");
  EXPECT_EQ(ini.ReadInteger(ini.FindSectionId("GROUP.SUB"), "type", 0), 5);
  EXPECT_FALSE(ini.FindValue(ini.FindSectionId("Missing"), "Type"));
}

TEST(IniFile, LineEndsAndSectionNames) {
  const IniFile ini = IniFile::Parse("\xEF\xBB\xBF[A]x\r\nk=v\r\n[B\r\nk=w\n[C]]\nk=u");
  EXPECT_EQ(ini.ReadString("A", "k", ""), "v");
  EXPECT_EQ(ini.ReadString("B", "k", ""), "w");
  EXPECT_EQ(ini.ReadString("C", "k", ""), "u");
}

// A buffer handed over and bytes copied parse alike; one byte-order mark at the
// very start is passed over; after a second one the line is no section line.
TEST(IniFile, AnOwnedBufferParsesAsCopiedBytes) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string inputs[] = {"",         bom,       bom + "[a]\nk=v\n", bom + bom + "[a]\nk=v",
                                "[a]\nk=v", "x[a]\nk", "\r\n[b]\r\nq=\r\n"};
  for (const std::string& input : inputs) {
    const IniFile copied = IniFile::Parse(std::string_view(input));
    const IniFile owned = IniFile::Parse(std::string(input));
    EXPECT_EQ(owned.SectionNames(), copied.SectionNames()) << input;
    EXPECT_EQ(owned.Serialize(), copied.Serialize()) << input;
    EXPECT_EQ(owned.TextBytes(), copied.TextBytes()) << input;
  }
  EXPECT_EQ(IniFile::Parse(bom + "[a]\nk=v").ReadString("a", "k", "?"), "v");
  EXPECT_TRUE(IniFile::Parse(bom + bom + "[a]\nk=v").SectionNames().empty());
}

TEST(IniFile, WritesAppendSectionsAndKeysAndReplaceInPlace) {
  IniFile ini = IniFile::Parse("[A]\nx=1\ny=2\n[B]\nz=3\n");
  ini.WriteString("a", "Y", "20");
  ini.WriteString("A", "w", "4");
  ini.WriteInteger("C", "n", -5);
  ini.WriteString("B", "z", "");
  EXPECT_EQ(ini.Serialize(), "[A]\nx=1\ny=20\nw=4\n[B]\nz=\n[C]\nn=-5\n");
  EXPECT_EQ(IniFile().Serialize(), "");
}

// The name is appended to, not prepended: GCC 12 at -O3 warns falsely about
// overlapping copies in "S" + std::to_string(n) (-Wrestrict, GCC bug 105329).
std::string Numbered(const char* prefix, int n) {
  std::string name = prefix;
  name += std::to_string(n);
  return name;
}

// A small section skips the search for a key it cannot hold by a mark of the
// key's length and end letters; keys that share the mark ("ab" and "!b": 'a'
// and '!' lie 64 apart), or differ only in case, must still be told apart.
TEST(IniFile, KeysThatShareTheirMarkAreToldApart) {
  IniFile ini = IniFile::Parse(
      "[S]\n"
      "ab=1\n"
      "!b=2\n"
      "AB=3\n"
      "a=4\n"
      "=5\n"
      "=6\n");
  EXPECT_EQ(ini.ReadSectionKeys("s"), (std::vector<std::string>{"ab", "!b", "a", ""}));
  EXPECT_EQ(ini.ReadString("S", "aB", ""), "1");
  EXPECT_EQ(ini.ReadString("S", "!B", ""), "2");
  EXPECT_EQ(ini.ReadString("S", "", ""), "5");
  EXPECT_EQ(ini.ReadString("S", "!a", "missing"), "missing");
  ASSERT_EQ(ini.RepeatedKeys().size(), 2u);
  EXPECT_EQ(ini.RepeatedKeys()[0].key, "AB");
  EXPECT_EQ(ini.RepeatedKeys()[1].key, "");
  ini.WriteString("S", "!B", "7");
  ini.WriteString("S", "Ab", "8");
  ini.WriteString("S", "cb", "9");
  EXPECT_EQ(ini.Serialize(), "[S]\nab=8\n!b=7\na=4\n=5\ncb=9\n");
}

TEST(IniFile, ManyKeysStayReachable) {
  IniFile ini;
  for (int i = 0; i < 20000; ++i) ini.WriteInteger(Numbered("S", i % 7), std::to_string(i), i);
  const IniFile back = IniFile::Parse(ini.Serialize());
  for (int i = 0; i < 20000; i += 997) {
    EXPECT_EQ(back.ReadInteger(Numbered("s", i % 7), std::to_string(i), -1), i);
  }
  EXPECT_EQ(back.KeyCount(), 20000u);
}

}  // namespace
}  // namespace qf
