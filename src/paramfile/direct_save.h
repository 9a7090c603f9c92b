// The bytes of a save written straight from the tree into one buffer, without
// building an INI file first.
//
// Through the INI service every write is an upsert: a record whose section (or,
// in the flat layout, whose key of Param) already exists writes into it. When
// no record's section can meet another one's, nothing is ever upserted, and the
// file is the header, then (flat layout) every key of Param, then each record's
// section in tree order, the keys in the order they are written. That is what
// this writer emits; SaveBytes takes it only when CanSaveDirectly holds, and
// the two give the same bytes.
#pragma once

#include <string>

#include "model/param_tree.h"
#include "paramfile/file_header.h"
#include "paramfile/write_progress.h"

namespace qf {

class DirectSave {
 public:
  // Keeps references to the header and the tree, which must outlive it.
  // Walks the tree once: whether no two local names are the same section for
  // the INI service (equal without regard to ASCII case), and none is the
  // header section or, in the flat layout, Param; and the size of the output.
  DirectSave(const FileHeader& header, const ParamTree& tree, int version_index);

  bool Possible() const { return possible_; }

  // The bytes of the save, with no carriage return. Only when Possible().
  std::string Bytes(const WriteProgress& progress = {}) const;

 private:
  const FileHeader& header_;
  const ParamTree& tree_;
  int version_index_;
  bool group_layout_;
  bool possible_ = true;
  std::size_t size_ = 0;
};

}  // namespace qf
