#include "paramfile/section_fields.h"

#include <algorithm>
#include <charconv>

#include "ini/ini_index.h"
#include "paramfile/file_keys.h"

namespace qf {
namespace {

constexpr std::string_view kKeyNames[] = {
    keys::kName,    keys::kEdit, keys::kGroup, keys::kType,  keys::kMin,   keys::kMax,
    keys::kDefault, keys::kDim,  keys::kIndex, keys::kValue, keys::kCount,
};

// The number of an item key: what std::to_string gives for some number, and
// nothing else ("01", "+1" and "1 " name no item).
std::optional<std::uint32_t> ItemNumber(std::string_view key) {
  if (key.empty() || key.size() > 10 || (key.size() > 1 && key.front() == '0')) {
    return std::nullopt;
  }
  std::uint32_t number = 0;
  const char* end = key.data() + key.size();
  const auto [ptr, ec] = std::from_chars(key.data(), end, number);
  if (ec != std::errc{} || ptr != end || key.front() == '-') return std::nullopt;
  return number;
}

}  // namespace

void SectionFields::Read(const IniFile& ini, IniSectionId section) {
  values_.fill(std::nullopt);
  items_.clear();
  ini.ForEachEntry(section,
                   [this](std::string_view key, std::string_view value) { Note(key, value); });
  // Items are written in order; a file that lists them otherwise is sorted.
  const auto by_number = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (!std::is_sorted(items_.begin(), items_.end(), by_number)) {
    std::sort(items_.begin(), items_.end(), by_number);
  }
}

void SectionFields::Note(std::string_view key, std::string_view value) {
  if (!key.empty() && key.front() >= '0' && key.front() <= '9') {
    if (const auto number = ItemNumber(key)) items_.emplace_back(*number, value);
    return;
  }
  // Keys within a parsed section are unique without regard to case, so each
  // name is met at most once.
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    if (IniIndex::SameName(key, kKeyNames[i])) {
      values_[i] = value;
      return;
    }
  }
}

std::optional<std::string_view> SectionFields::Item(std::size_t i) const {
  // Mostly the items are exactly the keys 0, 1, 2, ... in order.
  if (i < items_.size() && items_[i].first == i) return items_[i].second;
  const auto found =
      std::lower_bound(items_.begin(), items_.end(), i,
                       [](const auto& item, std::size_t number) { return item.first < number; });
  if (found == items_.end() || found->first != i) return std::nullopt;
  return found->second;
}

}  // namespace qf
