// Load, save and load again in both layouts: wherever the loaded tree keeps to
// the round-trip rules, the second load gives the same tree and header, and a
// second save the same bytes. Every loaded tree is also saved in every layout
// both ways, straight from the tree and through the INI service: the bytes
// must be the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "ini/ini_file.h"
#include "model/system_version.h"
#include "paramfile/file_header.h"
#include "paramfile/param_reader.h"
#include "paramfile/param_writer.h"
#include "round_trip_rules.h"

namespace {

void SameBytesBothWays(const qf::FileHeader& header, const qf::ParamTree& tree) {
  for (int version : {qf::kNoVersion, qf::kVersionQF7A, qf::kVersionQF7B, qf::kVersionQFn}) {
    qf::fuzz::Check(
        qf::SaveBytes(header, tree, version) == qf::SaveBytesThroughIni(header, tree, version),
        "direct save and save through the INI service agree");
  }
}

void RoundTrip(const qf::IniFile& ini, int version_index) {
  using qf::fuzz::Check;
  const qf::LoadLimits limits = qf::fuzz::SmallLimits();
  qf::ParamTree tree;
  try {
    tree = qf::LoadTree(ini, version_index, limits);
  } catch (const qf::LoadError&) {
    return;
  }
  const qf::FileHeader header = qf::ReadHeader(ini);
  SameBytesBothWays(header, tree);
  const std::string saved = qf::SaveBytes(header, tree, version_index);
  const qf::IniFile reread = qf::IniFile::Parse(saved);
  Check(qf::ReadSystemCode(reread) == qf::SystemCode(version_index), "system code written");
  if (qf::fuzz::HeaderKeepsRoundTripRules(header)) {
    const qf::FileHeader back = qf::ReadHeader(reread);
    Check(back.file_name == header.file_name && back.caption == header.caption &&
              back.version == header.version,
          "header round trip");
  }
  if (!qf::fuzz::KeepsRoundTripRules(tree, version_index)) return;
  const qf::ParamTree back = qf::LoadTree(reread, version_index, limits);
  Check(qf::SameTree(tree, back), "tree round trip");
  Check(qf::SaveBytes(header, back, version_index) == saved, "second save, same bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const qf::IniFile ini = qf::IniFile::Parse(qf::fuzz::AsBytes(data, size));
  RoundTrip(ini, qf::kVersionQF7A);
  RoundTrip(ini, qf::kVersionQF7B);
  return 0;
}
