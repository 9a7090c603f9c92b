// Files made to hurt the reader: each loads, or is refused with a clear error,
// and nothing crashes. Inputs are made in memory and kept as small as still
// makes each point, so that the sanitizer build stays quick.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ini/ini_file.h"
#include "model/system_version.h"
#include "paramfile/file_error.h"
#include "paramfile/file_header.h"
#include "paramfile/file_reader.h"
#include "paramfile/load_limits.h"
#include "paramfile/param_reader.h"
#include "paramfile/param_writer.h"
#include "test_support.h"

namespace qf {
namespace {

// The error of a load with the default limits, or nullopt when it loaded.
std::optional<std::string> LoadError(const std::string& bytes, int version) {
  try {
    LoadTree(IniFile::Parse(bytes), version);
  } catch (const qf::LoadError& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

// Main lists a twice, Main.a lists a twice, ...: 2^levels nodes from a tiny file.
std::string DoublingMembers(int levels, const std::string& members) {
  std::string text, section = "Main";
  for (int i = 0; i < levels; ++i) {
    text += "[" + section + "]\nGroup=" + members + "\n";
    section += ".a";
  }
  return text;
}

// Main, "Main.", "Main..", ...: each group lists one member with an empty name;
// the last member has no section and reads as a parameter.
std::string EmptyNameChain(int groups) {
  std::string text, section = "Main";
  for (int i = 0; i < groups; ++i) {
    text += "[" + section + "]\nGroup=,\n";
    section += ".";
  }
  return text;
}

// One long member name, and below it a group of many members with empty names:
// every one of them would be a node named by the whole long path.
std::string LongPathManyMembers(std::size_t name_length, std::size_t members) {
  const std::string name(name_length, 'n');
  return "[Main]\nGroup=" + name + "\n[Main." + name + "]\nGroup=" + std::string(members, ',') +
         "\n";
}

// One section with a big text, listed many times: each node reads it again.
std::string BigSectionListedOften(std::size_t text_length, std::size_t times) {
  std::string members;
  for (std::size_t i = 0; i < times; ++i) members += "a,";
  return "[Main]\nGroup=" + members + "\n[Main.a]\nDim=" + std::string(text_length, 'v') + "\n";
}

struct Refusal {
  const char* what;
  std::function<std::string()> file;
  int version;
  const char* error;  // a part of the message
};

TEST(HostileInputs, RefusedWithAClearError) {
  const Refusal cases[] = {
      {"member lists doubling 64 times", [] { return DoublingMembers(64, "a,a"); }, 1,
       "groups and parameters, the most for a file of"},
      {"doubling by names that differ in case", [] { return DoublingMembers(64, "a,A"); }, 2,
       "groups and parameters"},
      {"5000 nested empty member names", [] { return EmptyNameChain(5000); }, 1,
       "deeper than 1000 levels"},
      {"1001 nested groups", [] { return EmptyNameChain(1001); }, 1, "deeper than 1000 levels"},
      {"Count=2147483647, flat", [] { return "[Param]\np=\n[p]\nType=5\nCount=2147483647\n"; }, 0,
       "more than 1000000 list items, the most for a file of 39 bytes"},
      {"Count=2147483647, groups",
       [] { return "[Main]\nGroup=p\n[Main.p]\nType=5\nCount=2147483647\n"; }, 1,
       "more than 1000000 list items, the most for a file of"},
      {"a 64 KiB name above 65536 empty members",
       [] { return LongPathManyMembers(65536, 1 << 16); }, 1, "MiB of names and texts"},
      {"a 1 MiB text listed 2000 times", [] { return BigSectionListedOften(1 << 20, 2000); }, 1,
       "MiB of names and texts"},
      // Costing must not copy the text at every mention either, or this one
      // alone takes hours before it is refused.
      {"a 16 MiB text listed 100000 times", [] { return BigSectionListedOften(16 << 20, 100000); },
       1, "MiB of names and texts"},
  };
  for (const Refusal& c : cases) {
    const auto error = LoadError(c.file(), c.version);
    ASSERT_TRUE(error.has_value()) << c.what;
    EXPECT_NE(error->find(c.error), std::string::npos) << c.what << ": " << *error;
  }
}

TEST(HostileInputs, JustInsideTheLimitsLoads) {
  const ParamTree deep = LoadTree(IniFile::Parse(EmptyNameChain(1000)), kVersionQF7B);
  EXPECT_EQ(deep.NodeCount(), 1001u);
  const ParamTree wide = LoadTree(IniFile::Parse(LongPathManyMembers(1024, 1000)), kVersionQF7B);
  EXPECT_EQ(wide.NodeCount(), 1002u);
  EXPECT_EQ(LoadError(BigSectionListedOften(1024, 1000), kVersionQF7B), std::nullopt);
  // A negative count is an empty list, however large.
  const ParamTree negative =
      LoadTree(IniFile::Parse("[Param]\np=\n[p]\nType=5\nCount=-2147483648\n"), kVersionQF7A);
  ASSERT_EQ(negative.NodeCount(), 1u);
  ASSERT_NE(negative.Root(0)->Record()->list, nullptr);
  EXPECT_TRUE(negative.Root(0)->Record()->list->empty());
}

TEST(HostileInputs, AHundredMegabyteLineIsOneValue) {
  const std::size_t size = 100u << 20;
  std::string file = "[Param]\np=\n[p]\nIndex=";
  file.append(size - 1, 'x');
  file += "y\nValue=v\n";
  const ParamTree tree = LoadTree(IniFile::Parse(file), kVersionQF7A);
  ASSERT_EQ(tree.NodeCount(), 1u);
  const one_param& record = *tree.Root(0)->Record();
  ASSERT_EQ(record.index.size(), size);
  EXPECT_EQ(record.index.front(), 'x');
  EXPECT_EQ(record.index.back(), 'y');
  EXPECT_EQ(record.value, "v");  // the line after it is read as usual
  // A long line with no '=' and no line end is passed over (a smaller one
  // makes the point: every line is found with memchr, whatever its length).
  EXPECT_EQ(IniFile::Parse("[Param]\n" + std::string(size / 16, 'x')).KeyCount(), 0u);
}

TEST(HostileInputs, NulBytesAreOrdinaryBytes) {
  using namespace std::string_literals;
  const std::string file = "[Param]\na\0b=x\0y\n[a\0b]\nType=5\nCount=1\n0=\0\n"s;
  const ParamTree tree = LoadTree(IniFile::Parse(file), kVersionQF7A);
  ASSERT_EQ(tree.NodeCount(), 1u);
  const one_param& record = *tree.Root(0)->Record();
  EXPECT_EQ(record.local_name, "a\0b"s);
  EXPECT_EQ(record.param_name, "x\0y"s);
  ASSERT_EQ(record.ItemCount(), 1u);
  EXPECT_EQ((*record.list)[0], "\0"s);
  // And they survive a save and a load.
  const ParamTree back = LoadTree(IniFile::Parse(SaveBytes({}, tree, kVersionQF7A)), kVersionQF7A);
  EXPECT_TRUE(SameTree(tree, back));
}

TEST(HostileInputs, CarriageReturnsAloneDoNotEndLines) {
  // Lines end with LF or CR LF only: this file is one section line.
  const IniFile ini = IniFile::Parse("[Name]\rQF=300\r[Param]\rp=P\r[p]\rType=0\r");
  EXPECT_EQ(ini.SectionNames(), std::vector<std::string>{"Name"});
  EXPECT_EQ(ReadSystemCode(ini), std::nullopt);
  EXPECT_TRUE(LoadTree(ini, kVersionQF7A).Empty());
  const ParamTree group = LoadTree(ini, kVersionQF7B);
  ASSERT_EQ(group.NodeCount(), 1u);
  EXPECT_EQ(group.Root(0)->Record()->local_name, "Main");
}

TEST(HostileInputs, AByteOrderMarkIsPassedOver) {
  const IniFile ini = IniFile::Parse("\xEF\xBB\xBF[Name]\nQF=200\n[Main]\nName=x\n");
  EXPECT_EQ(ReadSystemCode(ini), 200);
  EXPECT_EQ(LoadTree(ini, kVersionQF7B).Root(0)->Record()->param_name, "x");
  // Only at the very start: elsewhere the mark makes a line that is no section.
  EXPECT_EQ(IniFile::Parse("[A]\n\xEF\xBB\xBF[B]\n").SectionCount(), 1u);
}

TEST(HostileInputs, AGigabyteFileIsRefusedBySizeBeforeReading) {
  test::TempDir dir;
  const std::string path = dir / "huge.ini";
  const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, off_t{1} << 30), 0);  // sparse: no disk space used
  ::close(fd);
  try {
    ReadParamFile(path, LoadLimits{}.max_file_size);
    FAIL() << "a 1 GiB file was read";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Unable to read " + path + ": the file is larger than 256 MiB");
  }
}

}  // namespace
}  // namespace qf
