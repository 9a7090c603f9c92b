/*
 * Parses any bytes as INI, reads the header and the version decision, then loads a tree under the
 * small fuzz limits; a LoadError ends the run quietly, otherwise the tree must keep those limits
 * and its save must hold no CR.
 */
#include "load_driver.h"

#include "fuzz_support.h"
#include "ini/ini_file.h"
#include "paramfile/file_header.h"
#include "paramfile/param_reader.h"
#include "paramfile/param_writer.h"
#include "paramfile/version_decision.h"

namespace qf::fuzz {

void LoadAndSave(const std::uint8_t* data, std::size_t size, int version_index) {
  const IniFile ini = IniFile::Parse(AsBytes(data, size));
  const FileHeader header = ReadHeader(ini);
  (void)DecideVersion(version_index, ReadSystemCode(ini));
  const LoadLimits limits = SmallLimits();
  ParamTree tree;
  try {
    tree = LoadTree(ini, version_index, limits);
  } catch (const LoadError&) {
    return;
  }
  CheckWithinLimits(tree, limits);
  const std::string saved = SaveBytes(header, tree, version_index);
  Check(saved.find('\r') == std::string::npos, "a save writes no CR");
}

}  // namespace qf::fuzz
