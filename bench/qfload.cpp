// qfload: loads parameter files as the editor does and nothing else, so that
// the time and peak memory of a load can be measured from outside.
//   qfload [--group] FILE [[--group] FILE ...]
// --group reads the file after it in the group layout (QF7B), else the flat
// layout (QF7A). Several files are loaded one after the other and their trees
// kept to the end, each parsed file let go once its tree is built: the load
// that a comparison of two files needs.
#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "ini/ini_file.h"
#include "model/system_version.h"
#include "paramfile/file_header.h"
#include "paramfile/file_reader.h"
#include "paramfile/param_reader.h"

int main(int argc, char** argv) {
  std::vector<std::pair<std::string, bool>> files;
  bool group = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--group") {
      group = true;
    } else {
      files.emplace_back(arg, group);
      group = false;
    }
  }
  if (files.empty() || group) {
    std::fputs("usage: qfload [--group] FILE [[--group] FILE ...]\n", stderr);
    return 2;
  }
  try {
    const qf::LoadLimits limits;
    std::vector<qf::ParamTree> trees;
    for (const auto& [path, in_groups] : files) {
      const qf::IniFile ini = qf::IniFile::Parse(qf::ReadParamFile(path, limits.max_file_size));
      const qf::FileHeader header = qf::ReadHeader(ini);
      trees.push_back(qf::LoadTree(ini, in_groups ? qf::kVersionQF7B : qf::kVersionQF7A, limits));
      std::printf("%zu nodes, version %d\n", trees.back().NodeCount(), header.version);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qfload: %s\n", e.what());
    return 1;
  }
  return 0;
}
