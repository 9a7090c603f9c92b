// The values of one group or parameter section, found in one walk over its
// keys. A record reads nine or so keys; searching the section's key list for
// each of them was the largest part of a load.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "ini/ini_file.h"

namespace qf {

class SectionFields {
 public:
  enum Key { kName, kEdit, kGroup, kType, kMin, kMax, kDefault, kDim, kIndex, kValue, kCount };

  // Forgets the previous section. The views stay valid while the file does.
  void Read(const IniFile& ini, IniSectionId section);

  // As IniFile::FindValue would find the key: names match without regard to
  // ASCII case; nullopt when the key or the section is missing.
  std::optional<std::string_view> Find(Key key) const { return values_[key]; }
  // The value of the item key "i" (decimal, no leading zero).
  std::optional<std::string_view> Item(std::size_t i) const;

 private:
  static constexpr std::size_t kKeyCount = kCount + 1;

  void Note(std::string_view key, std::string_view value);

  std::array<std::optional<std::string_view>, kKeyCount> values_;
  // Item keys by number; kept sorted. Reused from section to section.
  std::vector<std::pair<std::uint32_t, std::string_view>> items_;
};

}  // namespace qf
