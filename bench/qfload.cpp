// qfload: loads a parameter file as the editor does and nothing else, so that
// the time and peak memory of a load can be measured from outside.
//   qfload [--group] FILE
#include <cstdio>
#include <exception>
#include <string>

#include "ini/ini_file.h"
#include "model/system_version.h"
#include "paramfile/file_header.h"
#include "paramfile/file_reader.h"
#include "paramfile/param_reader.h"

int main(int argc, char** argv) {
  const bool group = argc == 3 && std::string(argv[1]) == "--group";
  if (argc != (group ? 3 : 2)) {
    std::fputs("usage: qfload [--group] FILE\n", stderr);
    return 2;
  }
  try {
    const qf::LoadLimits limits;
    const qf::IniFile ini =
        qf::IniFile::Parse(qf::ReadParamFile(argv[argc - 1], limits.max_file_size));
    const qf::FileHeader header = qf::ReadHeader(ini);
    const qf::ParamTree tree =
        qf::LoadTree(ini, group ? qf::kVersionQF7B : qf::kVersionQF7A, limits);
    std::printf("%zu nodes, version %d\n", tree.NodeCount(), header.version);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qfload: %s\n", e.what());
    return 1;
  }
  return 0;
}
