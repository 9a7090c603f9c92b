// The dump as one JSON document:
// {"model", "header": {"FileName", "Caption", "Version", "QF"}, "tree": [node, ...]}.
// Nodes are streamed as the tree is walked, so a tree at the load limits needs
// no second copy in memory and no call stack as deep as the file.
#pragma once

#include <ostream>

#include "cli/input_document.h"
#include "model/one_param.h"

namespace qf::cli {

class TreeJsonWriter {
 public:
  explicit TreeJsonWriter(std::ostream& out) : out_(out) {}

  void Write(const InputDocument& document);

 private:
  void WriteHeader(const InputDocument& document);
  void WriteTree(const ParamTree& tree);
  // Opens the node's object and its "children" array.
  void OpenNode(const one_param& record);

  std::ostream& out_;
};

}  // namespace qf::cli
