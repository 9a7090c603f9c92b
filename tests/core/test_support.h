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

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string Fixture(const std::string& name) {
  return ReadBytes(std::filesystem::path(QF_TEST_DATA) / name);
}

// A fresh directory below the system's temporary directory, removed at the end.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qfcore-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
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

struct RecordSpec {
  bool group = false;
  std::string local_name;
  std::string param_name;
  std::int32_t type = 1;
  std::int32_t edit = 1;
  std::string dim, default_value, value, min, max, index;
  std::vector<std::string> items;
  bool has_list = false;
};

inline std::unique_ptr<one_param> Make(const RecordSpec& spec) {
  auto record = std::make_unique<one_param>();
  record->is_group = spec.group ? 1 : 0;
  record->local_name = spec.local_name;
  record->param_name = spec.param_name;
  record->type = spec.type;
  record->edit = spec.edit;
  record->dim = spec.dim;
  record->default_value = spec.default_value;
  record->value = spec.value;
  record->min = spec.min;
  record->max = spec.max;
  record->index = spec.index;
  if (spec.has_list || !spec.items.empty()) {
    record->list = std::make_unique<ParamList>(spec.items);
  }
  return record;
}

inline RecordSpec Group(std::string local_name, std::string param_name, std::int32_t edit = 1) {
  RecordSpec spec;
  spec.group = true;
  spec.local_name = std::move(local_name);
  spec.param_name = std::move(param_name);
  spec.edit = edit;
  return spec;
}

inline RecordSpec Param(std::string local_name, std::string param_name, std::int32_t type = 1) {
  RecordSpec spec;
  spec.local_name = std::move(local_name);
  spec.param_name = std::move(param_name);
  spec.type = type;
  return spec;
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
