// Realistic parameter files for measurements: a tree built with the model and
// written by the same writer as the editor's, so every file is valid by
// construction. The same options always give the same bytes.
#pragma once

#include <cstdint>
#include <string>

#include "model/param_tree.h"
#include "paramfile/file_header.h"
#include "seeded_random.h"

namespace qf::bench {

struct GeneratorOptions {
  bool group_layout = false;
  std::uint32_t params = 1000;  // parameters; the group layout adds groups
  std::uint64_t seed = 1;
  std::uint32_t max_group_depth = 4;  // Main and three levels below it
};

class ParamFileGenerator {
 public:
  explicit ParamFileGenerator(const GeneratorOptions& options);

  ParamTree Tree();
  FileHeader Header() const;
  // Version index of the layout: QF7B for groups, QF7A for the flat layout.
  int VersionIndex() const;
  // The exact bytes a save of Tree() gives.
  std::string Bytes();

 private:
  ParamTree FlatTree();
  ParamTree GroupTree();
  std::unique_ptr<one_param> MakeParam(std::string local_name);
  std::unique_ptr<one_param> MakeGroup(std::string local_name);
  void FillValues(one_param& record);
  std::string DisplayName();
  std::string Pick(const std::vector<std::string>& words);

  GeneratorOptions options_;
  SeededRandom random_;
  std::uint32_t serial_ = 0;  // keeps local names unique
};

}  // namespace qf::bench
