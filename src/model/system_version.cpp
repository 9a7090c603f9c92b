/*
 * Maps a version index to its system code and name and back, and answers the tree commands' rules
 * for each model. Every function checks the index range or compares it with a named index, so -1
 * and any out-of-range index get the no-version answer.
 */
#include "model/system_version.h"

#include <array>

namespace qf {
namespace {

constexpr std::array<std::string_view, kVersionCount> kNames = {"QF7A", "QF7B", "QFn"};

bool IsVersion(int version_index) {
  return version_index >= 0 && version_index < kVersionCount;
}

}  // namespace

std::int32_t SystemCode(int version_index) {
  return IsVersion(version_index) ? 100 * (version_index + 1) : 0;
}

int VersionIndexForCode(std::int32_t code) {
  // Code 250 gives 2 - 1 = 1, QF7B. Code 99 gives 0 - 1 = -1, and code -50 also gives 0 - 1 = -1.
  // Both map to kNoVersion.
  const int index = code / 100 - 1;  // C++ division truncates toward zero
  return IsVersion(index) ? index : kNoVersion;
}

std::string_view VersionName(int version_index) {
  return IsVersion(version_index) ? kNames[version_index] : "none";
}

int VersionIndexForName(std::string_view name) {
  for (int i = 0; i < kVersionCount; ++i) {
    if (kNames[i] == name) return i;
  }
  // -2 keeps an unknown name apart from "none", which maps to kNoVersion.
  return name == "none" ? kNoVersion : -2;
}

bool UsesGroupLayout(int version_index) {
  return version_index == kVersionQF7B || version_index == kVersionQFn;
}

bool FileNameEnabled(int version_index) {
  return version_index == kVersionQF7A || version_index == kVersionQF7B;
}

int EditLevelCount(int version_index) {
  return version_index == kVersionQFn ? 6 : 2;
}

bool AddGroupAllowed(int version_index, const TreeState& state) {
  return version_index != kVersionQF7A && (!state.has_selection || state.selected_is_group);
}

bool AddParamAllowed(int version_index, const TreeState& state) {
  // With a selection, only a group takes a parameter. With none, only QF7A adds one.
  if (state.has_selection) return state.selected_is_group;
  return version_index == kVersionQF7A;
}

bool DeleteAllowed(const TreeState& state) {
  return !state.tree_empty;
}

bool AttachesBelowSelection(int version_index) {
  return version_index != kVersionQF7A;
}

}  // namespace qf
