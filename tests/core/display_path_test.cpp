// Paths in messages: one line of valid UTF-8 whatever bytes the name holds.
#include "paramfile/display_path.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(DisplayPath, EscapesWhatWouldBreakTheLineOrTheEncoding) {
  struct Case {
    std::string path;
    std::string shown;
  };
  const Case cases[] = {
      {"/tmp/params.ini", "/tmp/params.ini"},
      {"/tmp/a\nb.ini", "/tmp/a\\nb.ini"},
      {"/tmp/a\rb\tc", "/tmp/a\\rb\\tc"},
      {"/tmp/\x1B[2J\x7F", "/tmp/\\x1B[2J\\x7F"},
      {"/tmp/back\\slash", "/tmp/back\\\\slash"},
      {"/tmp/\xD0\xBF\xD0\xB0\xD1\x80.ini", "/tmp/\xD0\xBF\xD0\xB0\xD1\x80.ini"},  // UTF-8 kept
      {"/tmp/\xF0\x9F\x98\x80", "/tmp/\xF0\x9F\x98\x80"},
      {"/tmp/\xEF\xF0\xE0.ini", "/tmp/\\xEF\\xF0\\xE0.ini"},  // Windows-1251
      {"/tmp/\xC0\xAF", "/tmp/\\xC0\\xAF"},                   // overlong
      {"/tmp/\xED\xA0\x80", "/tmp/\\xED\\xA0\\x80"},          // surrogate
      {"/tmp/\xE2\x82", "/tmp/\\xE2\\x82"},                   // cut short
      {"/tmp/\xC2\x85", "/tmp/\\xC2\\x85"},                   // C1 control, next line
  };
  for (const Case& c : cases) EXPECT_EQ(DisplayPath(c.path), c.shown) << c.shown;
}

}  // namespace
}  // namespace qf
