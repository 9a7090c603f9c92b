/*
 * Writes the model and header as ordered_json, so keys keep this order. The tree is written by
 * hand, opening each node's object, writing its children and then closing it. Every text from the
 * file is converted from CP1251 to UTF-8 first.
 */
#include "cli/tree_json_writer.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "model/system_version.h"
#include "textconv/cp1251.h"

namespace qf::cli {
namespace {

using Json = nlohmann::ordered_json;

// Every byte has a character, so the result is always valid UTF-8.
Json Text(std::string_view cp1251) {
  return Json(Cp1251ToUtf8(cp1251));
}

}  // namespace

void TreeJsonWriter::Write(const InputDocument& document) {
  WriteHeader(document);
  WriteTree(document.tree());
  out_ << "}\n";
}

void TreeJsonWriter::WriteHeader(const InputDocument& document) {
  const FileHeader& header = document.header();
  Json json_header = Json::object();
  json_header["FileName"] = Text(header.file_name);
  json_header["Caption"] = Text(header.caption);
  json_header["Version"] = header.version;
  // A QF that is missing and one that is not an integer are both written as null.
  json_header["QF"] = document.system_code() ? Json(*document.system_code()) : Json(nullptr);
  out_ << "{\"model\":" << Json(std::string(VersionName(document.model()))).dump()
       << ",\"header\":" << json_header.dump() << ",\"tree\":";
}

void TreeJsonWriter::WriteTree(const ParamTree& tree) {
  struct Frame {
    const ParamNode* node;  // null for the list of root nodes
    std::size_t next = 0;
  };
  static const one_param kNoRecord;
  // One frame per open array, with the root list at the bottom. For a root R with children A and
  // B, the output is [{R…,"children":[{A…,"children":[]},{B…,"children":[]}]}].
  std::vector<Frame> stack{{nullptr}};
  out_ << '[';
  while (!stack.empty()) {
    Frame& top = stack.back();
    const std::size_t count = top.node ? top.node->ChildCount() : tree.RootCount();
    if (top.next == count) {
      out_ << (top.node ? "]}" : "]");
      stack.pop_back();
      continue;
    }
    const ParamNode* child = top.node ? top.node->Child(top.next) : tree.Root(top.next);
    // Post-increment: every child but the first gets a comma before it.
    if (top.next++ > 0) out_ << ',';
    // A node without a record is written with the fields of a default one_param.
    OpenNode(child->Record() ? *child->Record() : kNoRecord);
    stack.push_back({child});
  }
}

void TreeJsonWriter::OpenNode(const one_param& record) {
  Json node = Json::object();
  node["local_name"] = Text(record.local_name);
  node["param_name"] = Text(record.param_name);
  node["is_group"] = record.IsGroup();
  node["type"] = record.type;
  node["edit"] = record.edit;
  node["dim"] = Text(record.dim);
  node["default_value"] = Text(record.default_value);
  node["value"] = Text(record.value);
  node["min"] = Text(record.min);
  node["max"] = Text(record.max);
  node["index"] = Text(record.index);
  if (record.list) {
    Json list = Json::array();
    for (const std::string& item : *record.list) list.push_back(Text(item));
    node["list"] = std::move(list);
  } else {
    node["list"] = nullptr;
  }
  std::string text = node.dump();
  // The dumped object ends with '}', which is dropped here. WriteTree writes "]}" once the node's
  // children are done.
  text.pop_back();  // the closing brace: the children follow
  out_ << text << ",\"children\":[";
}

}  // namespace qf::cli
