// The other file of a comparison, read as the window reads a file it opens,
// within the same limits, in the model the document is shown in.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "model/param_tree.h"
#include "paramfile/file_header.h"

class TComparedDocument {
 public:
  // Throws FileError naming the path: no such file (comparing with nothing is
  // a mistyped name, not an empty file), unreadable, over the load limits, or
  // more than the memory left.
  static TComparedDocument Read(const QString& path, int version_index);

  const QString& Path() const { return path_; }
  const qf::FileHeader& Header() const { return header_; }
  std::optional<std::int32_t> SystemCode() const { return system_code_; }
  const qf::ParamTree& Tree() const { return tree_; }

 private:
  TComparedDocument() = default;

  QString path_;
  qf::FileHeader header_;
  std::optional<std::int32_t> system_code_;
  qf::ParamTree tree_;
};
