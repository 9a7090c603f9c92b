// The dump for people: a header line, then one line per node in tree order,
// indented two blanks a level.
#pragma once

#include <ostream>
#include <string_view>

#include "cli/input_document.h"
#include "model/one_param.h"

namespace qf::cli {

class TreeTextWriter {
 public:
  explicit TreeTextWriter(std::ostream& out) : out_(out) {}

  void Write(const InputDocument& document);

 private:
  void WriteHeader(const InputDocument& document);
  void WriteRecord(const one_param& record, std::size_t depth);
  void WriteText(const char* label, std::string_view text);

  std::ostream& out_;
};

}  // namespace qf::cli
