#include "paramfile/direct_save.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "ini/huge_pages.h"
#include "model/system_version.h"
#include "paramfile/file_keys.h"
#include "paramfile/member_list.h"
#include "paramfile/param_writer.h"
#include "paramfile/section_names.h"
#include "textconv/koi8r.h"

namespace qf {
namespace {

// The writing below runs twice: once into a SizeSink to learn the size of the
// output, once into the buffer allocated at that size. One code for both keeps
// the size exact.
class SizeSink {
 public:
  void Append(std::string_view bytes) { size_ += bytes.size(); }
  void AppendKoi(std::string_view bytes) { size_ += bytes.size(); }
  void Push(char) { ++size_; }
  std::size_t Size() const { return size_; }

 private:
  std::size_t size_ = 0;
};

class BufferSink {
 public:
  explicit BufferSink(std::size_t size) {
    out_.reserve(size);
    AdviseHugePages(out_.data(), out_.capacity());
  }
  void Append(std::string_view bytes) { out_.append(bytes); }
  // The texts that the file keeps in KOI8-R, converted in place in the output.
  void AppendKoi(std::string_view bytes) {
    const std::size_t start = out_.size();
    out_.append(bytes);
    for (std::size_t i = start; i < out_.size(); ++i) {
      out_[i] = static_cast<char>(WinToKoiChar(static_cast<unsigned char>(out_[i])));
    }
  }
  void Push(char c) { out_.push_back(c); }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

template <class Out>
void SectionLine(Out& out, std::string_view name) {
  out.Push('[');
  out.Append(name);
  out.Append("]\n");
}

template <class Out>
void Line(Out& out, std::string_view key, std::string_view value) {
  out.Append(key);
  out.Push('=');
  out.Append(value);
  out.Push('\n');
}

template <class Out>
void KoiLine(Out& out, std::string_view key, std::string_view value) {
  out.Append(key);
  out.Push('=');
  out.AppendKoi(value);
  out.Push('\n');
}

// Decimal with a minus sign when negative, as the INI service writes integers
// (and as std::to_string writes item numbers).
template <class Out, class Integer>
void IntegerLine(Out& out, std::string_view key, Integer value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  Line(out, key, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

template <class Out>
void Header(Out& out, const FileHeader& header, int version_index) {
  SectionLine(out, keys::kHeaderSection);
  Line(out, keys::kFileName, header.file_name);
  KoiLine(out, keys::kCaption, header.caption);
  IntegerLine(out, keys::kVersion, header.version);
  IntegerLine(out, keys::kSystemCode, SystemCode(version_index));
}

template <class Out>
void ListItems(Out& out, const one_param& record) {
  if (record.type != ptList) return;
  const std::size_t count = record.ItemCount();
  IntegerLine(out, keys::kCount, static_cast<std::int32_t>(count));
  for (std::size_t i = 0; i < count; ++i) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, i).ptr;
    KoiLine(out, std::string_view(digits, static_cast<std::size_t>(end - digits)),
            (*record.list)[i]);
  }
}

template <class Out>
void FlatSection(Out& out, const one_param& record) {
  SectionLine(out, record.local_name);
  IntegerLine(out, keys::kType, record.type);
  Line(out, keys::kMin, record.min);
  Line(out, keys::kMax, record.max);
  Line(out, keys::kDefault, record.default_value);
  IntegerLine(out, keys::kEdit, record.edit);
  KoiLine(out, keys::kDim, record.dim);
  Line(out, keys::kIndex, record.index);
  Line(out, keys::kValue, record.value);
  ListItems(out, record);
}

// The member list as BuildMemberList makes it, written in place: a comma only
// after a non-empty start, so leading empty member names leave no comma.
template <class Out>
void MemberListLine(Out& out, const ParamNode& group) {
  out.Append(keys::kGroup);
  out.Push('=');
  bool empty = true;
  for (std::size_t i = 0; i < group.ChildCount(); ++i) {
    const one_param* record = group.Child(i)->Record();
    if (!record) continue;
    if (!empty) out.Push(keys::kMemberSeparator);
    const std::string_view member = MemberName(record->local_name);
    out.Append(member);
    if (!member.empty()) empty = false;
  }
  out.Push('\n');
}

template <class Out>
void GroupSection(Out& out, const ParamNode& node, const one_param& record) {
  SectionLine(out, record.local_name);
  KoiLine(out, keys::kName, record.param_name);
  IntegerLine(out, keys::kEdit, record.edit);
  if (record.IsGroup()) {
    MemberListLine(out, node);
    return;
  }
  IntegerLine(out, keys::kType, record.type);
  Line(out, keys::kMin, record.min);
  Line(out, keys::kMax, record.max);
  Line(out, keys::kDefault, record.default_value);
  KoiLine(out, keys::kDim, record.dim);
  Line(out, keys::kIndex, record.index);
  Line(out, keys::kValue, record.value);
  ListItems(out, record);
}

template <class Out>
void RecordSection(Out& out, const ParamNode& node, const one_param& record, bool group_layout) {
  if (group_layout) {
    GroupSection(out, node, record);
  } else {
    FlatSection(out, record);
  }
}

}  // namespace

DirectSave::DirectSave(const FileHeader& header, const ParamTree& tree, int version_index)
    : header_(header),
      tree_(tree),
      version_index_(version_index),
      group_layout_(UsesGroupLayout(version_index)) {
  // The index holds 32-bit positions.
  if (tree.NodeCount() > std::numeric_limits<std::uint32_t>::max() - 2) {
    possible_ = false;
    return;
  }
  SectionNames sections(tree.NodeCount() + 2);
  sections.Add(keys::kHeaderSection);
  if (!group_layout_) sections.Add(keys::kIndexSection);
  SizeSink size;
  Header(size, header, version_index);
  bool any_record = false;
  tree.ForEachInTreeOrder([&](const ParamNode& node) {
    const one_param* record = node.Record();
    if (!record || !possible_) return;
    if (!sections.Add(record->local_name)) {
      possible_ = false;
      return;
    }
    if (!group_layout_) {
      if (!any_record) SectionLine(size, keys::kIndexSection);
      KoiLine(size, record->local_name, record->param_name);
    }
    any_record = true;
    RecordSection(size, node, *record, group_layout_);
  });
  // Past 4 GiB the INI service refuses the text; the general path says so.
  if (size.Size() > std::numeric_limits<std::uint32_t>::max()) possible_ = false;
  size_ = size.Size();
}

std::string DirectSave::Bytes(const WriteProgress& progress) const {
  BufferSink out(size_);
  Header(out, header_, version_index_);
  if (!group_layout_) {
    // Param is made by the first record and every later one adds its key
    // there, so the whole index comes before the first parameter section.
    bool any_record = false;
    tree_.ForEachInTreeOrder([&](const ParamNode& node) {
      const one_param* record = node.Record();
      if (!record) return;
      if (!any_record) SectionLine(out, keys::kIndexSection);
      any_record = true;
      KoiLine(out, record->local_name, record->param_name);
    });
  }
  const std::size_t total = tree_.NodeCount();
  std::size_t position = 0;
  tree_.ForEachInTreeOrder([&](const ParamNode& node) {
    if (progress) progress(position, total);
    ++position;
    const one_param* record = node.Record();
    if (record) RecordSection(out, node, *record, group_layout_);
  });
  return StripCarriageReturns(out.Take());
}

}  // namespace qf
