/*
 * Checks which type codes have a text form and how Parse reads a text under each. A text either
 * gives its value as a double or gives nothing. The cases pin range limits, signs, blanks, leading
 * zeros, exponents and the words inf and nan.
 */
#include "check/typed_value.h"

#include <gtest/gtest.h>

namespace qf::check {
namespace {

TEST(TypedValue, FormsOfEachType) {
  struct Case {
    std::int32_t type;
    const char* text;
    std::optional<double> value;
  };
  // For instance, type 0 takes -2147483648 but not 2147483648, "+1" or blanks. Type 2 stops at
  // 4294967295, and type 3 rejects even "-0". Type 4 takes "-.5", "+2." and "1E-2" but not a
  // comma, hex or "1e999". Type 7 takes only 0 and 1. Type 8 takes one byte as its unsigned value,
  // so "\xFF" gives 255.
  const Case cases[] = {
      {0, "0", 0},           {0, "-2147483648", -2147483648.0},
      {0, "2147483648", {}}, {0, "+1", {}},
      {0, " 1", {}},         {0, "1 ", {}},
      {0, "-", {}},          {0, "0x10", {}},
      {1, "007", 7},         {2, "4294967295", 4294967295.0},
      {2, "4294967296", {}}, {3, "-0", {}},
      {3, "-1", {}},         {4, "1.5", 1.5},
      {4, "-.5", -0.5},      {4, "+2.", 2},
      {4, "1e3", 1000},      {4, "1E-2", 0.01},
      {4, ".", {}},          {4, "1e", {}},
      {4, "1,5", {}},        {4, "inf", {}},
      {4, "nan", {}},        {4, "0x1p3", {}},
      {4, "1e999", {}},      {5, "1", 1},
      {5, "a", {}},          {7, "0", 0},
      {7, "1", 1},           {7, "2", {}},
      {7, "true", {}},       {8, "a", 97},
      {8, "\xFF", 255},      {8, "", {}},
      {8, "ab", {}},
  };
  for (const Case& c : cases) {
    const std::optional<TypedValue> type = TypedValue::ForType(c.type);
    ASSERT_TRUE(type) << c.type;
    EXPECT_EQ(type->Parse(c.text), c.value) << c.type << " \"" << c.text << '"';
  }
}

TEST(TypedValue, StringsAndUnknownCodesHaveNoForm) {
  // Code 6 has no form, and neither do codes outside 0 to 8.
  for (std::int32_t type : {6, -1, 9, 12}) EXPECT_FALSE(TypedValue::ForType(type)) << type;
}

}  // namespace
}  // namespace qf::check
