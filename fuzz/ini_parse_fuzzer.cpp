// The INI reader on any bytes: every listed section and key can be read, and a
// serialized file parses back to the same sections, keys and values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "ini/ini_file.h"

namespace {

// The reader drops one CR before each LF, so a value that ends in CR loses it
// when its serialized line is read back.
std::string AfterReparse(std::string value) {
  if (!value.empty() && value.back() == '\r') value.pop_back();
  return value;
}

std::string LowerAscii(std::string name) {
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using qf::fuzz::Check;
  const qf::IniFile ini = qf::IniFile::Parse(qf::fuzz::AsBytes(data, size));
  const qf::IniFile again = qf::IniFile::Parse(ini.Serialize());
  const auto sections = ini.SectionNames();
  Check(again.SectionNames() == sections, "sections survive serializing");
  std::size_t keys = 0;
  qf::IniSectionId previous;
  for (const std::string& section : sections) {
    Check(ini.HasSection(section), "listed section is found");
    // Trying the next section first finds the same section as the look-up,
    // whether the guess is right, wrong or spelt in another case.
    const qf::IniSectionId found = ini.FindSectionId(section);
    Check(ini.FindSectionId(section, previous).value == found.value, "guessed in order");
    Check(ini.FindSectionId(section, found).value == found.value, "guessed wrong");
    Check(ini.FindSectionId(LowerAscii(section), previous).value == found.value,
          "guessed in another case");
    previous = found;
    const auto names = ini.ReadSectionKeys(section);
    Check(again.ReadSectionKeys(section) == names, "keys survive serializing");
    const auto entries = ini.ReadSectionEntries(section);
    Check(entries.size() == names.size(), "entries and keys agree");
    for (std::size_t i = 0; i < entries.size(); ++i) {
      Check(entries[i].first == names[i], "entries in key order");
      Check(ini.FindValue(section, names[i]) == entries[i].second, "entries hold the values");
    }
    keys += names.size();
    for (const std::string& key : names) {
      Check(ini.HasKey(section, key), "listed key is found");
      const std::string value = ini.ReadString(section, key, "\x01missing");
      Check(again.ReadString(section, key, "\x01missing") == AfterReparse(value),
            "values survive serializing");
      (void)ini.ReadInteger(section, key, 0);
    }
  }
  Check(keys == ini.KeyCount(), "every key belongs to a listed section");
  return 0;
}
