// Comparing the header sections of two files.
#include <gtest/gtest.h>

#include "compare/file_comparison.h"

namespace qf {
namespace {

// second_code is the second file's system code, nullopt when there is none; differences lists the
// expected fields in section order.
struct HeaderCase {
  const char* name;
  FileHeader second;
  std::optional<std::int32_t> second_code;
  bool compare_system_code;
  std::vector<HeaderField> differences;
};

// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const HeaderCase& c, std::ostream* out) {
  *out << c.name;
}

// The first file's header in every case; each case varies only the second header, its system code
// and whether system codes are compared.
const FileHeader kFirst{"pivel.dat", "Automatic parameters", 2};

class CompareHeader : public testing::TestWithParam<HeaderCase> {};

TEST_P(CompareHeader, ListsTheKeysThatDifferInTheOrderOfTheSection) {
  const HeaderCase& c = GetParam();
  const ParamTree tree;
  // Both sides share one empty tree, so only header differences can appear and Records() must stay
  // empty.
  const FileComparison comparison = FileComparison::Compare(
      {kFirst, 200, tree}, {c.second, c.second_code, tree}, {c.compare_system_code});
  EXPECT_EQ(comparison.Header(), c.differences);
  EXPECT_EQ(comparison.Equal(), c.differences.empty());
  EXPECT_TRUE(comparison.Records().empty());
}

// SystemCodeMissing shows that an absent code differs from 200; All drops every field and expects
// all four in section order.
const HeaderCase kCases[] = {
    {"Equal", kFirst, 200, true, {}},
    {"FileName", {"other.dat", kFirst.caption, 2}, 200, true, {HeaderField::kFileName}},
    {"Caption", {kFirst.file_name, "automatic parameters", 2}, 200, true, {HeaderField::kCaption}},
    {"Version", {kFirst.file_name, kFirst.caption, 3}, 200, true, {HeaderField::kVersion}},
    {"SystemCode", kFirst, 300, true, {HeaderField::kSystemCode}},
    {"SystemCodeMissing", kFirst, std::nullopt, true, {HeaderField::kSystemCode}},
    {"SystemCodeNotCompared", kFirst, 100, false, {}},
    {"All",
     {"", "", 0},
     std::nullopt,
     true,
     {HeaderField::kFileName, HeaderField::kCaption, HeaderField::kVersion,
      HeaderField::kSystemCode}},
};

INSTANTIATE_TEST_SUITE_P(Headers, CompareHeader, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HeaderCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace qf
