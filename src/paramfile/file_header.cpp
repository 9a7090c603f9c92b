/*
 * Reads and writes the header section through the INI file, keeping the caption in KOI8-R on disk
 * and in Windows-1251 in memory. The system code is read apart from the rest of the header, so
 * that a missing or non-integer value can be told from a real code.
 */
#include "paramfile/file_header.h"

#include "ini/integer_text.h"
#include "model/system_version.h"
#include "paramfile/file_keys.h"
#include "textconv/koi8r.h"

namespace qf {

FileHeader ReadHeader(const IniFile& ini) {
  FileHeader header;
  header.file_name = ini.ReadString(keys::kHeaderSection, keys::kFileName, keys::kDefaultFileName);
  header.caption =
      KoiToWin(ini.ReadString(keys::kHeaderSection, keys::kCaption, keys::kDefaultCaption));
  header.version = ini.ReadInteger(keys::kHeaderSection, keys::kVersion, keys::kDefaultVersion);
  return header;
}

std::optional<std::int32_t> ReadSystemCode(const IniFile& ini) {
  if (!ini.HasKey(keys::kHeaderSection, keys::kSystemCode)) return std::nullopt;
  return ParseInteger(ini.ReadString(keys::kHeaderSection, keys::kSystemCode, ""));
}

void WriteHeader(IniFile& ini, const FileHeader& header, int version_index) {
  ini.WriteString(keys::kHeaderSection, keys::kFileName, header.file_name);
  ini.WriteString(keys::kHeaderSection, keys::kCaption, WinToKoi(header.caption));
  ini.WriteInteger(keys::kHeaderSection, keys::kVersion, header.version);
  // The code comes from the selected version, not from any code that was read in, so index -1
  // writes 0.
  ini.WriteInteger(keys::kHeaderSection, keys::kSystemCode, SystemCode(version_index));
}

}  // namespace qf
