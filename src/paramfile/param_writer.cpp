#include "paramfile/param_writer.h"

#include <algorithm>
#include <utility>

#include "model/system_version.h"
#include "paramfile/direct_save.h"
#include "paramfile/file_keys.h"
#include "paramfile/member_list.h"
#include "textconv/koi8r.h"

namespace qf {
namespace {

void WriteListItems(IniFile& ini, const one_param& record) {
  if (record.type != ptList) return;
  const std::size_t count = record.ItemCount();
  ini.WriteInteger(record.local_name, keys::kCount, static_cast<std::int32_t>(count));
  for (std::size_t i = 0; i < count; ++i) {
    ini.WriteString(record.local_name, std::to_string(i), WinToKoi((*record.list)[i]));
  }
}

void WriteFlatRecord(IniFile& ini, const one_param& record) {
  const std::string_view section = record.local_name;
  ini.WriteString(keys::kIndexSection, section, WinToKoi(record.param_name.str()));
  ini.WriteInteger(section, keys::kType, record.type);
  ini.WriteString(section, keys::kMin, record.min);
  ini.WriteString(section, keys::kMax, record.max);
  ini.WriteString(section, keys::kDefault, record.default_value);
  ini.WriteInteger(section, keys::kEdit, record.edit);
  ini.WriteString(section, keys::kDim, WinToKoi(record.dim.str()));
  ini.WriteString(section, keys::kIndex, record.index);
  ini.WriteString(section, keys::kValue, record.value);
  WriteListItems(ini, record);
}

void WriteGroupRecord(IniFile& ini, const ParamNode& node, const one_param& record) {
  const std::string_view section = record.local_name;
  ini.WriteString(section, keys::kName, WinToKoi(record.param_name.str()));
  ini.WriteInteger(section, keys::kEdit, record.edit);
  if (record.IsGroup()) {
    ini.WriteString(section, keys::kGroup, BuildMemberList(node));
    return;
  }
  ini.WriteInteger(section, keys::kType, record.type);
  ini.WriteString(section, keys::kMin, record.min);
  ini.WriteString(section, keys::kMax, record.max);
  ini.WriteString(section, keys::kDefault, record.default_value);
  ini.WriteString(section, keys::kDim, WinToKoi(record.dim.str()));
  ini.WriteString(section, keys::kIndex, record.index);
  ini.WriteString(section, keys::kValue, record.value);
  WriteListItems(ini, record);
}

// From above, the keys and the bytes of names and values the writer stores,
// so that the INI file is allocated once instead of regrown (and copied) as
// it fills: on a large tree that growth was most of the cost of a save.
struct WriteSize {
  std::size_t keys = 0;
  std::size_t bytes = 0;
};

WriteSize EstimateWrite(const ParamTree& tree) {
  constexpr std::size_t kKeysPerRecord = 12;   // the most a section holds, and its Param key
  constexpr std::size_t kBytesPerRecord = 64;  // their key names and integer values
  WriteSize size;
  tree.ForEachInTreeOrder([&size](const ParamNode& node) {
    const one_param* r = node.Record();
    if (!r) return;
    size.keys += kKeysPerRecord;
    // The local name names the section, a key of Param, and the member in
    // the parent's list.
    size.bytes += kBytesPerRecord + 3 * r->local_name.size() + r->param_name.size() +
                  r->dim.size() + r->default_value.size() + r->value.size() + r->min.size() +
                  r->max.size() + r->index.size();
    if (r->type != ptList || !r->list) return;
    size.keys += r->list->size();
    for (const std::string& item : *r->list) size.bytes += item.size() + 12;
  });
  return size;
}

}  // namespace

IniFile WriteDocument(const FileHeader& header, const ParamTree& tree, int version_index,
                      const WriteProgress& progress) {
  IniFile ini;
  const WriteSize size = EstimateWrite(tree);
  ini.Reserve(tree.NodeCount() + 2, size.keys, size.bytes);
  WriteHeader(ini, header, version_index);
  const bool group_layout = UsesGroupLayout(version_index);
  const std::size_t total = tree.NodeCount();
  std::size_t position = 0;
  tree.ForEachInTreeOrder([&](const ParamNode& node) {
    if (progress) progress(position, total);
    ++position;
    const one_param* record = node.Record();
    if (!record) return;
    if (group_layout) {
      WriteGroupRecord(ini, node, *record);
    } else {
      WriteFlatRecord(ini, *record);
    }
  });
  return ini;
}

std::string StripCarriageReturns(std::string bytes) {
  bytes.erase(std::remove(bytes.begin(), bytes.end(), '\r'), bytes.end());
  return bytes;
}

std::string SaveBytesThroughIni(const FileHeader& header, const ParamTree& tree, int version_index,
                                const WriteProgress& progress) {
  std::string bytes;
  {
    // Released before the pass, which then works on the bytes alone.
    const IniFile ini = WriteDocument(header, tree, version_index, progress);
    bytes = ini.Serialize();
  }
  return StripCarriageReturns(std::move(bytes));
}

std::string SaveBytes(const FileHeader& header, const ParamTree& tree, int version_index,
                      const WriteProgress& progress) {
  const DirectSave direct(header, tree, version_index);
  if (direct.Possible()) return direct.Bytes(progress);
  return SaveBytesThroughIni(header, tree, version_index, progress);
}

}  // namespace qf
