// A parameter file read for one command: its INI content, header, the model it
// is read in and the tree, built as the editor's load builds it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ini/ini_file.h"
#include "model/param_tree.h"
#include "paramfile/file_header.h"
#include "paramfile/load_limits.h"

namespace qf::cli {

class InputDocument {
 public:
  // Throws FileError naming the path: no such file (a mistyped path is not
  // taken for an empty file here, unlike in the editor), unreadable, or over
  // the load limits.
  static InputDocument Open(const std::string& path, std::optional<int> requested_model,
                            const LoadLimits& limits = {});

  const std::string& path() const { return path_; }
  const IniFile& ini() const { return ini_; }
  const FileHeader& header() const { return header_; }
  // QF as an integer; nullopt when missing or not an integer.
  std::optional<std::int32_t> system_code() const { return system_code_; }
  int model() const { return model_; }
  const ParamTree& tree() const { return tree_; }

  // Lets the parsed file go once only the header and the tree are needed, so
  // that a save does not hold the file's content twice (ini() is empty after).
  void ReleaseIni() { ini_ = IniFile{}; }

 private:
  InputDocument() = default;
  static InputDocument Load(const std::string& path, std::optional<int> requested_model,
                            const LoadLimits& limits);

  std::string path_;
  IniFile ini_;
  FileHeader header_;
  std::optional<std::int32_t> system_code_;
  int model_ = 0;
  ParamTree tree_;
};

}  // namespace qf::cli
