/*
 * Writes a header line with the model, FileName, Caption, Version and QF, then one line per node
 * that has a record, indented by its depth. The walk is a preorder over an explicit stack.
 */
#include "cli/tree_text_writer.h"

#include <string>
#include <utility>
#include <vector>

#include "check/display_text.h"
#include "model/system_version.h"
#include "paramfile/file_keys.h"

namespace qf::cli {

using check::NameText;
using check::QuotedText;

void TreeTextWriter::Write(const InputDocument& document) {
  WriteHeader(document);
  const ParamTree& tree = document.tree();
  // Explicit stack: the depth of the file costs no call stack.
  std::vector<std::pair<const ParamNode*, std::size_t>> stack;
  // Nodes are pushed last first, so the first is popped first. For roots A and B, with C a child
  // of A, the stack goes [B, A], then [B, C], giving A, C, B.
  for (std::size_t i = tree.RootCount(); i > 0; --i) stack.emplace_back(tree.Root(i - 1), 0);
  while (!stack.empty()) {
    const auto [node, depth] = stack.back();
    stack.pop_back();
    // A node without a record prints no line, but its children still appear one level deeper.
    if (const one_param* record = node->Record()) WriteRecord(*record, depth);
    for (std::size_t i = node->ChildCount(); i > 0; --i) {
      stack.emplace_back(node->Child(i - 1), depth + 1);
    }
  }
}

void TreeTextWriter::WriteHeader(const InputDocument& document) {
  const FileHeader& header = document.header();
  out_ << "model " << VersionName(document.model()) << "; FileName " << QuotedText(header.file_name)
       << "; Caption " << QuotedText(header.caption) << "; Version " << header.version << "; QF ";
  if (document.system_code()) {
    out_ << *document.system_code();
  } else if (document.ini().HasKey(keys::kHeaderSection, keys::kSystemCode)) {
    out_ << QuotedText(document.ini().ReadString(keys::kHeaderSection, keys::kSystemCode, ""))
         << " (not an integer)";
  } else {
    out_ << "missing";
  }
  out_ << '\n';
}

void TreeTextWriter::WriteRecord(const one_param& record, std::size_t depth) {
  out_ << std::string(depth * 2, ' ') << NameText(record.local_name) << ' '
       << QuotedText(record.param_name);
  if (record.IsGroup()) {
    out_ << " group";
  } else {
    out_ << " type=" << record.type;
  }
  out_ << " edit=" << record.edit;
  WriteText("dim", record.dim);
  WriteText("default", record.default_value);
  WriteText("value", record.value);
  WriteText("min", record.min);
  WriteText("max", record.max);
  WriteText("index", record.index);
  // Only a list with items is printed, so an empty list leaves no list=[] behind.
  if (record.ItemCount() > 0) {
    out_ << " list=[";
    for (std::size_t i = 0; i < record.list->size(); ++i) {
      out_ << (i > 0 ? ", " : "") << QuotedText((*record.list)[i]);
    }
    out_ << ']';
  }
  out_ << '\n';
}

void TreeTextWriter::WriteText(const char* label, std::string_view text) {
  // Empty texts are left out, so a record with an empty dim shows no dim= at all.
  if (!text.empty()) out_ << ' ' << label << '=' << QuotedText(text);
}

}  // namespace qf::cli
