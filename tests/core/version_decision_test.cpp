#include "paramfile/version_decision.h"

#include <gtest/gtest.h>

#include "ini/ini_file.h"
#include "paramfile/file_header.h"

namespace qf {
namespace {

TEST(VersionDecision, WhenToAskAndWhatYesSelects) {
  struct Case {
    int selected;
    const char* header;  // the header section as the file has it
    bool ask;
    int yes_index;
  };
  // A code that matches the selection does not ask, as with index 0 and QF=100. A code of another
  // version asks, and yes picks that version, as 250 picks 1. Codes with no version (0, 1000,
  // -100) ask with yes -1 while a version is selected. A missing or unreadable QF asks nothing,
  // and with nothing selected QF=0 does not ask either.
  const Case cases[] = {
      {0, "QF=100", false, 0},  {0, "QF=300", true, 2}, {0, "QF=250", true, 1},
      {0, "QF=150", true, 0},   {1, "QF=0", true, -1},  {2, "QF=1000", true, -1},
      {0, "", false, 0},        {2, "", false, 2},      {1, "QF=abc", false, 1},
      {-1, "QF=0", false, -1},  {-1, "", false, -1},    {-1, "QF=200", true, 1},
      {1, "QF=-100", true, -1}, {0, "QF=399", true, 2},
  };
  for (const Case& c : cases) {
    // The header text goes into a [Name] section, the one ReadSystemCode reads.
    const IniFile ini = IniFile::Parse(std::string("[Name]\n") + c.header + "\n");
    const VersionDecision decision = DecideVersion(c.selected, ReadSystemCode(ini));
    EXPECT_EQ(decision.ask, c.ask) << c.selected << " " << c.header;
    if (c.ask) {
      EXPECT_EQ(decision.yes_index, c.yes_index) << c.selected << " " << c.header;
    }
  }
}

}  // namespace
}  // namespace qf
