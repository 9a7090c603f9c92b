// One walk over a section finds what a search per key finds.
#include <gtest/gtest.h>

#include <string>

#include "ini/ini_file.h"
#include "paramfile/section_fields.h"

namespace qf {
namespace {

// Indexed by the value of SectionFields::Key in the loop below. The order must therefore follow
// that enum from kName to kCount.
constexpr const char* kNames[] = {"Name",    "Edit", "Group", "Type",  "Min",  "Max",
                                  "Default", "Dim",  "Index", "Value", "Count"};

TEST(SectionFields, FindsWhatTheIniServiceFinds) {
  // The texts cover an empty section, all keys, other letter cases, a repeated key and items out
  // of order. They also cover item numbers written in forms other than plain decimal, an empty key
  // and names close to the keys. The last text has no section "s".
  const char* sections[] = {
      "[s]\n",
      "[s]\nName=n\nEdit=1\nType=5\nMin=\nMax=9\nDefault=d\nDim=x\nIndex=i\nValue=v\n"
      "Count=3\n0=a\n1=b\n2=c\n",
      "[s]\nNAME=n\nedit=2\ntYPE=5\ncount=2\nVALUE=\ngroup=a,b\n",
      "[s]\nName=first\nname=second\nValue=v\n",
      "[s]\n2=c\n0=a\n1=b\nCount=3\n",
      "[s]\n01=x\n+1=x\n 1=x\n1 =x\n-0=x\n0x1=x\n4294967296=x\n4294967295=y\n1=z\n",
      "[s]\n=empty key\nNam=x\nNamee=x\nCounter=x\n",
      "[t]\nName=not this section\n",
  };
  for (const char* text : sections) {
    const IniFile ini = IniFile::Parse(text);
    const IniSectionId id = ini.FindSectionId("s");
    SectionFields fields;
    fields.Read(ini, id);
    for (int key = SectionFields::kName; key <= SectionFields::kCount; ++key) {
      EXPECT_EQ(fields.Find(static_cast<SectionFields::Key>(key)), ini.FindValue(id, kNames[key]))
          << text << kNames[key];
    }
    // Items 0 to 4 are compared with the service's own lookup by the decimal key text.
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(fields.Item(i), ini.FindValue(id, std::to_string(i))) << text << i;
    }
    // The largest 32-bit number is checked apart from the others. The sixth text holds both it and
    // 4294967296, one past it.
    EXPECT_EQ(fields.Item(4294967295u), ini.FindValue(id, "4294967295")) << text;
  }
}

TEST(SectionFields, ReadingAnotherSectionForgetsThePrevious) {
  const IniFile ini = IniFile::Parse("[a]\nName=x\n0=i\n[b]\nDim=y\n");
  SectionFields fields;
  fields.Read(ini, ini.FindSectionId("a"));
  fields.Read(ini, ini.FindSectionId("b"));
  EXPECT_EQ(fields.Find(SectionFields::kName), std::nullopt);
  EXPECT_EQ(fields.Find(SectionFields::kDim), "y");
  EXPECT_EQ(fields.Item(0), std::nullopt);
  // A default IniSectionId names no section, and reading it is expected to clear what the last
  // Read found.
  fields.Read(ini, IniSectionId{});
  EXPECT_EQ(fields.Find(SectionFields::kDim), std::nullopt);
}

}  // namespace
}  // namespace qf
