// The models of the target system and every rule that depends on the selected
// one. The version index is the position of the selected model: 0 QF7A,
// 1 QF7B, 2 QFn, -1 when none is selected.
#pragma once

#include <cstdint>
#include <string_view>

namespace qf {

constexpr int kVersionQF7A = 0;
constexpr int kVersionQF7B = 1;
constexpr int kVersionQFn = 2;
constexpr int kNoVersion = -1;
constexpr int kVersionCount = 3;

// 100 x (index + 1): 100, 200, 300, and 0 for no version.
std::int32_t SystemCode(int version_index);
// The index a system code names: the quotient truncated toward zero, minus one;
// -1 when that falls outside 0..2.
int VersionIndexForCode(std::int32_t code);
// "QF7A", "QF7B", "QFn", or "none".
std::string_view VersionName(int version_index);
// The index for one of the names above; -2 for an unknown name.
int VersionIndexForName(std::string_view name);

bool UsesGroupLayout(int version_index);
bool FileNameEnabled(int version_index);
// "Нет" and "Да" everywhere; QFn adds the levels 2 to 5.
int EditLevelCount(int version_index);

// What the tree commands see of the tree.
struct TreeState {
  bool tree_empty = true;
  bool has_selection = false;
  bool selected_is_group = false;
};

bool AddGroupAllowed(int version_index, const TreeState& state);
bool AddParamAllowed(int version_index, const TreeState& state);
bool DeleteAllowed(const TreeState& state);
// New nodes hang below the selected node, except under QF7A.
bool AttachesBelowSelection(int version_index);

}  // namespace qf
