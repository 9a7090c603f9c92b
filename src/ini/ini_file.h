// The INI service: the whole file in memory, sections and their keys in file
// order, with hash look-up of both.
//
// Reading rules: a value is exactly the bytes between the first '=' and the line
// end; names match without regard to the case of ASCII letters, and where a name
// appears twice the first occurrence is the one read and written (a repeated
// section is passed over whole). Lines starting with ';', lines without '=',
// blank lines and lines before the first section are passed over; a section name
// ends at the first ']'. Lines end with LF or CR LF. A UTF-8 byte-order mark at
// the very start is passed over.
//
// Writing: a key of a missing section appends the section, a missing key is
// appended to its section, an existing key is replaced where it stands.
// Serializing writes "[section]" and "key=value" lines ended by LF alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ini/ini_index.h"

namespace qf {

// A name that the file holds more than once, with the 1-based line of the repeat.
struct IniRepeat {
  std::string section;
  std::string key;  // empty for a repeated section
  std::size_t line = 0;
};

// A section found once, so that several of its keys are read without finding
// the section again: in the group layout a section name is a whole path, long
// to hash and compare. The default is no section.
struct IniSectionId {
  std::uint32_t value = 0xFFFFFFFFu;
};

class IniFile {
 public:
  // Only so many repeats are remembered; a hostile file may hold millions.
  static constexpr std::size_t kMaxRepeatsKept = 1000;

  static IniFile Parse(std::string_view bytes);
  // Keeps the buffer as its text instead of copying it: a file read whole is
  // then held once, not twice, while it is parsed.
  static IniFile Parse(std::string&& bytes);
  static IniFile Parse(const char* bytes) { return Parse(std::string_view(bytes)); }

  bool HasSection(std::string_view section) const;
  bool HasKey(std::string_view section, std::string_view key) const;

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view default_value) const;
  IniSectionId FindSectionId(std::string_view section) const;
  // The same, trying first the section that follows `previous` in the file:
  // files are mostly read in the order they were written, and in a large file
  // the hash look-up misses the cache every time.
  IniSectionId FindSectionId(std::string_view section, IniSectionId previous) const;
  std::string ReadString(IniSectionId section, std::string_view key,
                         std::string_view default_value) const;
  // The value as stored, without a copy; nullopt when the key or its section
  // is missing. Valid until the next write.
  std::optional<std::string_view> FindValue(std::string_view section, std::string_view key) const;
  std::optional<std::string_view> FindValue(IniSectionId section, std::string_view key) const;
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t default_value) const;
  std::int32_t ReadInteger(IniSectionId section, std::string_view key,
                           std::int32_t default_value) const;
  // The keys of a section in file order (first occurrences); empty when the
  // section is missing.
  std::vector<std::string> ReadSectionKeys(std::string_view section) const;
  std::vector<std::string> SectionNames() const;
  // The keys of a section with their values, in file order, without copies;
  // valid until the next write. For reading a whole section without a look-up
  // per key.
  std::vector<std::pair<std::string_view, std::string_view>> ReadSectionEntries(
      std::string_view section) const;

  // Each key of a found section with its value, in file order (first
  // occurrences), without copies: a reader that wants most keys of a section
  // walks it once instead of searching it key by key.
  template <class Visit>
  void ForEachEntry(IniSectionId section, Visit&& visit) const {
    if (section.value == kNone) return;
    for (std::uint32_t e = sections_[section.value].first; e != kNone; e = entries_[e].next) {
      visit(View(entries_[e].key), View(entries_[e].value));
    }
  }

  // Room for this many more sections, keys and bytes of names and values, so
  // that a writer that knows how much it will write does not regrow the arrays.
  void Reserve(std::size_t sections, std::size_t keys, std::size_t text_bytes);

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

  std::string Serialize() const;

  // The bytes of the parsed file (without a byte-order mark) and of what was
  // written since.
  std::size_t TextBytes() const { return text_.size(); }
  std::size_t SectionCount() const { return sections_.size(); }
  std::size_t KeyCount() const { return entries_.size(); }
  const std::vector<IniRepeat>& RepeatedSections() const { return repeated_sections_; }
  const std::vector<IniRepeat>& RepeatedKeys() const { return repeated_keys_; }

 private:
  static constexpr std::uint32_t kNone = IniSectionId{}.value;
  // A section with no more keys than this is searched key by key: for the few
  // keys of a parameter that is faster than hashing, and it keeps the index,
  // which is touched at random, small (loading is bound by memory traffic).
  static constexpr std::uint32_t kMaxScannedKeys = 24;

  // Offsets are 32-bit, which halves the entries; the text stays below 4 GiB
  // (files are limited far below that) or the service throws length_error.
  struct Text {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };
  struct Entry {
    Text key;
    Text value;
    std::uint32_t next = kNone;
  };
  struct Section {
    Text name;
    std::uint32_t first = kNone;
    std::uint32_t last = kNone;
    std::uint32_t count = 0;
    bool indexed = false;  // its keys are in key_index_
    // One bit for each key searched one by one (KeyBit): a key whose bit is
    // clear is not there, without comparing it with every key before it.
    // Most keys of a file are new to their section.
    std::uint64_t key_bits = 0;
  };

  std::string_view View(Text text) const { return {text_.data() + text.offset, text.length}; }
  // The same for names that match: their length and their end letters, folded.
  static std::uint64_t KeyBit(std::string_view key);
  Text Store(std::string_view bytes);
  std::uint32_t FindSection(std::string_view name) const;
  std::uint32_t FindEntry(std::uint32_t section, std::string_view key) const;
  std::uint32_t AddSection(Text name);
  Text TextAt(std::string_view part) const;
  void AddEntry(std::uint32_t section, Text key, Text value);
  // Parses text_, the whole file.
  void ParseText();
  void ParseLine(std::string_view line, std::size_t line_number, std::uint32_t& section);
  void NoteRepeat(std::vector<IniRepeat>& repeats, IniRepeat repeat);

  // Every name and value lives in this one buffer: the parsed file first, then
  // whatever was written since.
  std::string text_;
  std::vector<Section> sections_;
  std::vector<Entry> entries_;
  // The section of the last write: writers write a section's keys in a row,
  // and a section name (a whole path in the group layout) is long to hash.
  std::uint32_t last_written_ = kNone;
  IniIndex section_index_;
  IniIndex key_index_;
  std::vector<IniRepeat> repeated_sections_;
  std::vector<IniRepeat> repeated_keys_;
};

}  // namespace qf
