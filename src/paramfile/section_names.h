// The section names a writer has made so far, matched as the INI service
// matches them: without regard to the case of ASCII letters. The names are
// not copied; they must outlive the set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ini/ini_index.h"

namespace qf {

class SectionNames {
 public:
  explicit SectionNames(std::size_t expected_count);

  // False, and nothing added, when the INI service would take the name for
  // one already there.
  bool Add(std::string_view name);

 private:
  std::vector<std::string_view> names_;
  IniIndex index_;
};

}  // namespace qf
