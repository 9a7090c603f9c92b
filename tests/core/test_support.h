// Small helpers shared by the core tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/one_param.h"
#include "model/param_tree.h"

namespace qf::test {

// Reads the whole file in binary, so line ends come back unchanged.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Replaces any earlier content, since trunc empties the file first.
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The name is taken relative to the directory that QF_TEST_DATA holds.
inline std::string Fixture(const std::string& name) {
  return ReadBytes(std::filesystem::path(QF_TEST_DATA) / name);
}

// A fresh directory below the system's temporary directory, removed at the end.
class TempDir {
 public:
  // mkdtemp replaces the XXXXXX in place, which is why the pattern is a writable string. It makes
  // the directory with mode 0700.
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qfcore-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  // owner_all is added first so remove_all can enter a directory a test made unreadable. Errors
  // are ignored so the destructor does not throw.
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Gives a string rather than a path, for helpers that take std::string.
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  // Names only, in directory order, which is unspecified; tests here use only the count.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

 private:
  std::filesystem::path path_;
};

// Inputs for Make. type and edit default to 1. has_list asks for a list even when items is empty.
struct RecordFields {
  bool group = false;
  std::string local_name;
  std::string param_name;
  std::int32_t type = 1;
  std::int32_t edit = 1;
  std::string dim, default_value, value, min, max, index;
  std::vector<std::string> items;
  bool has_list = false;
};

// A list is made only when has_list is set or items is not empty; otherwise record->list stays
// null. This is how a test tells "no list" from an empty one.
inline std::unique_ptr<one_param> Make(const RecordFields& fields) {
  auto record = std::make_unique<one_param>();
  record->is_group = fields.group ? 1 : 0;
  record->local_name = fields.local_name;
  record->param_name = fields.param_name;
  record->type = fields.type;
  record->edit = fields.edit;
  record->dim = fields.dim;
  record->default_value = fields.default_value;
  record->value = fields.value;
  record->min = fields.min;
  record->max = fields.max;
  record->index = fields.index;
  if (fields.has_list || !fields.items.empty()) {
    record->list = std::make_unique<ParamList>(fields.items);
  }
  return record;
}

inline RecordFields Group(std::string local_name, std::string param_name, std::int32_t edit = 1) {
  RecordFields fields;
  fields.group = true;
  fields.local_name = std::move(local_name);
  fields.param_name = std::move(param_name);
  fields.edit = edit;
  return fields;
}

inline RecordFields Param(std::string local_name, std::string param_name, std::int32_t type = 1) {
  RecordFields fields;
  fields.local_name = std::move(local_name);
  fields.param_name = std::move(param_name);
  fields.type = type;
  return fields;
}

// Local names, one a node, in tree order, each indented by its depth.
inline std::string Outline(const ParamTree& tree) {
  std::string text;
  for (const ParamNode* node : tree.TreeOrder()) {
    for (const ParamNode* up = node->Parent(); up; up = up->Parent()) text += "  ";
    text += node->Record()->local_name;
    text += node->Record()->IsGroup() ? "/\n" : "\n";
  }
  return text;
}

}  // namespace qf::test
