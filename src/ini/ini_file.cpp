/*
 * Keeps a whole INI text as one owned buffer, with arrays of sections and entries that point into
 * it by 32-bit offset and length, and answers reads and writes from those arrays. Parse takes or
 * copies the bytes and drops a byte-order mark; ParseText splits lines and ParseLine carries the
 * current section from one line to the next. Sections are found through section_index_. A
 * section's keys form a list linked by Entry::next, scanned behind a 64-bit filter until the
 * section holds more than kMaxScannedKeys, after which they also live in key_index_ scoped by
 * section id. Writes append their bytes to text_.
 */
#include "ini/ini_file.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "ini/huge_pages.h"
#include "ini/integer_text.h"

namespace qf {
namespace {

// substr stops at the end of the input, so a text shorter than the mark simply fails to match.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// The largest text whose offsets and lengths still fit the 32-bit fields of Text.
constexpr std::size_t kMaxText = std::numeric_limits<std::uint32_t>::max();

[[noreturn]] void ThrowTooLong() {
  throw std::length_error("INI text too long");
}

}  // namespace

IniFile IniFile::Parse(std::string_view bytes) {
  IniFile ini;
  if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) bytes.remove_prefix(kUtf8Bom.size());
  // Checked after the mark is dropped, so a text of kMaxText bytes plus a mark is still accepted.
  if (bytes.size() > kMaxText) ThrowTooLong();
  ini.text_.assign(bytes);
  ini.ParseText();
  return ini;
}

IniFile IniFile::Parse(std::string&& bytes) {
  IniFile ini;
  ini.text_ = std::move(bytes);
  if (std::string_view(ini.text_).substr(0, kUtf8Bom.size()) == kUtf8Bom) {
    // Erased before parsing, so every offset that TextAt records counts from the first byte after
    // the mark.
    ini.text_.erase(0, kUtf8Bom.size());
  }
  if (ini.text_.size() > kMaxText) ThrowTooLong();
  ini.ParseText();
  return ini;
}

void IniFile::ParseText() {
  // No more keys than lines, and no more than one in every two bytes ("=\n"):
  // reserving that many avoids regrowing the largest array of all.
  const auto lines = static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n'));
  // For "\n\n\n\n" the line count gives 5 but 4/2+1 gives 3, so 3 entries are reserved; the
  // reserve comes first so the hint below covers pages not yet touched.
  entries_.reserve(std::min(lines + 1, text_.size() / 2 + 1));
  AdviseHugePages(entries_.data(), entries_.capacity() * sizeof(Entry));

  const char* const begin = text_.data();
  const std::size_t size = text_.size();
  std::size_t pos = 0;
  std::size_t line_number = 0;
  std::uint32_t section = kNone;
  // A last line without LF ends with end == size and pos becomes size + 1; a final LF leaves pos
  // == size, so no empty line follows it.
  while (pos < size) {
    const void* found = std::memchr(begin + pos, '\n', size - pos);
    const std::size_t end = found ? static_cast<const char*>(found) - begin : size;
    std::size_t line_end = end;
    // Only a CR directly before the LF, or at the very end of the text, is dropped.
    if (line_end > pos && begin[line_end - 1] == '\r') --line_end;
    // Pre-incremented, so lines are numbered from 1; skipped and blank lines still count.
    ParseLine(std::string_view(begin + pos, line_end - pos), ++line_number, section);
    pos = end + 1;
  }
}

void IniFile::ParseLine(std::string_view line, std::size_t line_number, std::uint32_t& section) {
  if (line.empty() || line.front() == ';') return;
  if (line.front() == '[') {
    std::string_view name = line.substr(1);
    // With no ']' the rest of the line is the name: "[abc" gives "abc".
    name = name.substr(0, name.find(']'));
    if (FindSection(name) != kNone) {
      NoteRepeat(repeated_sections_, {std::string(name), {}, line_number});
      // Later keys then fail the check below and are dropped until the next section header.
      section = kNone;  // the keys of a repeated section are never read
      return;
    }
    // TextAt needs name to be a view into text_, which it is, since the line came from text_.
    section = AddSection(TextAt(name));
    return;
  }
  const std::size_t equals = line.find('=');
  // A line outside any section or without '=' is dropped; "=x" yields an empty key, which is kept.
  if (equals == std::string_view::npos || section == kNone) return;
  const std::string_view key = line.substr(0, equals);
  const std::string_view value = line.substr(equals + 1);
  // Only the first occurrence is stored; later ones are recorded as repeats and otherwise ignored.
  if (FindEntry(section, key) != kNone) {
    NoteRepeat(repeated_keys_,
               {std::string(View(sections_[section].name)), std::string(key), line_number});
    return;
  }
  AddEntry(section, TextAt(key), TextAt(value));
}

void IniFile::NoteRepeat(std::vector<IniRepeat>& repeats, IniRepeat repeat) {
  // Past the cap further repeats are counted nowhere, keeping memory bounded on files with many
  // repeats.
  if (repeats.size() < kMaxRepeatsKept) repeats.push_back(std::move(repeat));
}

// A part of text_ that the parse found.
IniFile::Text IniFile::TextAt(std::string_view part) const {
  // The casts fit because text_ never grows past kMaxText.
  return {static_cast<std::uint32_t>(part.data() - text_.data()),
          static_cast<std::uint32_t>(part.size())};
}

IniFile::Text IniFile::Store(std::string_view bytes) {
  // Written as a subtraction so that the size check itself cannot overflow.
  if (bytes.size() > kMaxText - text_.size()) ThrowTooLong();
  Text text{static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(bytes.size())};
  text_.append(bytes);
  return text;
}

std::uint32_t IniFile::FindSection(std::string_view name) const {
  // All sections share scope 0; key_index_ uses the section id as scope instead.
  const auto found =
      section_index_.Find(0, name, [this](std::uint32_t i) { return View(sections_[i].name); });
  return found ? *found : kNone;
}

std::uint64_t IniFile::KeyBit(std::string_view key) {
  // An empty key has no front or back byte to read.
  if (key.empty()) return 1;
  const auto fold = [](char c) {
    return static_cast<unsigned>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) & 0xFFu;
  };
  // "Ab" gives 2*7 + 97*3 + 98 = 403 and 403 & 63 = 19, the same bit as "aB"; a shared bit between
  // different names only costs a scan.
  const std::size_t mix = key.size() * 7 + fold(key.front()) * 3 + fold(key.back());
  return std::uint64_t{1} << (mix & 63);
}

std::uint32_t IniFile::FindEntry(std::uint32_t section, std::string_view key) const {
  if (!sections_[section].indexed) {
    // A clear bit proves absence; a set bit still needs the comparison loop.
    if ((sections_[section].key_bits & KeyBit(key)) == 0) return kNone;
    for (std::uint32_t e = sections_[section].first; e != kNone; e = entries_[e].next) {
      if (IniIndex::SameName(View(entries_[e].key), key)) return e;
    }
    return kNone;
  }
  const auto found =
      key_index_.Find(section, key, [this](std::uint32_t i) { return View(entries_[i].key); });
  return found ? *found : kNone;
}

std::uint32_t IniFile::AddSection(Text name) {
  // kNone is the sentinel, so the ids stop one short of it.
  if (sections_.size() >= kNone) throw std::length_error("too many INI sections");
  const auto id = static_cast<std::uint32_t>(sections_.size());
  // The new section starts empty, unindexed and with no bits set.
  sections_.push_back({name, kNone, kNone});
  section_index_.Insert(0, View(name), id);
  return id;
}

void IniFile::AddEntry(std::uint32_t section, Text key, Text value) {
  if (entries_.size() >= kNone) throw std::length_error("too many INI keys");
  const auto id = static_cast<std::uint32_t>(entries_.size());
  entries_.push_back({key, value, kNone});
  Section& owner = sections_[section];
  if (owner.last == kNone) {
    owner.first = id;
  } else {
    entries_[owner.last].next = id;
  }
  owner.last = id;
  ++owner.count;
  owner.key_bits |= KeyBit(View(key));
  if (owner.indexed) {
    key_index_.Insert(section, View(key), id);
  } else if (owner.count > kMaxScannedKeys) {
    // Too many keys to search one by one: from now on they are hashed.
    owner.indexed = true;
    for (std::uint32_t e = owner.first; e != kNone; e = entries_[e].next) {
      key_index_.Insert(section, View(entries_[e].key), e);
    }
  }
}

bool IniFile::HasSection(std::string_view section) const {
  return FindSection(section) != kNone;
}

bool IniFile::HasKey(std::string_view section, std::string_view key) const {
  const std::uint32_t id = FindSection(section);
  return id != kNone && FindEntry(id, key) != kNone;
}

IniSectionId IniFile::FindSectionId(std::string_view section) const {
  return {FindSection(section)};
}

// Sections hold only first occurrences, unique without regard to case, so the
// same bytes are the section that the look-up would find.
IniSectionId IniFile::FindSectionId(std::string_view section, IniSectionId previous) const {
  const std::uint32_t next = previous.value == kNone ? 0 : previous.value + 1;
  // An exact byte match is enough here, because section names are unique without regard to case; a
  // spelling that differs only in case falls back to the hash.
  if (next < sections_.size() && View(sections_[next].name) == section) return {next};
  return FindSectionId(section);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view default_value) const {
  return ReadString(FindSectionId(section), key, default_value);
}

std::string IniFile::ReadString(IniSectionId section, std::string_view key,
                                std::string_view default_value) const {
  return std::string(FindValue(section, key).value_or(default_value));
}

std::optional<std::string_view> IniFile::FindValue(std::string_view section,
                                                   std::string_view key) const {
  return FindValue(FindSectionId(section), key);
}

std::optional<std::string_view> IniFile::FindValue(IniSectionId section,
                                                   std::string_view key) const {
  if (section.value == kNone) return std::nullopt;
  const std::uint32_t entry = FindEntry(section.value, key);
  if (entry == kNone) return std::nullopt;
  return View(entries_[entry].value);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t default_value) const {
  return ReadInteger(FindSectionId(section), key, default_value);
}

std::int32_t IniFile::ReadInteger(IniSectionId section, std::string_view key,
                                  std::int32_t default_value) const {
  const auto value = FindValue(section, key);
  if (!value) return default_value;
  // Text that ParseInteger rejects reads as the default.
  return ParseInteger(*value).value_or(default_value);
}

std::vector<std::string> IniFile::ReadSectionKeys(std::string_view section) const {
  std::vector<std::string> keys;
  const std::uint32_t id = FindSection(section);
  if (id == kNone) return keys;
  for (std::uint32_t e = sections_[id].first; e != kNone; e = entries_[e].next) {
    keys.emplace_back(View(entries_[e].key));
  }
  return keys;
}

std::vector<std::pair<std::string_view, std::string_view>> IniFile::ReadSectionEntries(
    std::string_view section) const {
  std::vector<std::pair<std::string_view, std::string_view>> found;
  const std::uint32_t id = FindSection(section);
  if (id == kNone) return found;
  found.reserve(sections_[id].count);
  for (std::uint32_t e = sections_[id].first; e != kNone; e = entries_[e].next) {
    found.emplace_back(View(entries_[e].key), View(entries_[e].value));
  }
  return found;
}

std::vector<std::string> IniFile::SectionNames() const {
  std::vector<std::string> names;
  names.reserve(sections_.size());
  for (const Section& s : sections_) names.emplace_back(View(s.name));
  return names;
}

void IniFile::Reserve(std::size_t sections, std::size_t keys, std::size_t text_bytes) {
  sections_.reserve(sections_.size() + sections);
  section_index_.Reserve(sections_.size() + sections);
  entries_.reserve(entries_.size() + keys);
  // Clamped so that the reservation never goes beyond what Store would allow.
  text_.reserve(text_.size() + std::min(text_bytes, kMaxText - text_.size()));
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // Names are unique without regard to case, so the same bytes are the same section.
  const bool same_as_last =
      last_written_ != kNone && View(sections_[last_written_].name) == section;
  // The fast path compares exact bytes; another spelling of the same name goes through the hash.
  std::uint32_t id = same_as_last ? last_written_ : FindSection(section);
  if (id == kNone) id = AddSection(Store(section));
  last_written_ = id;
  const std::uint32_t entry = FindEntry(id, key);
  if (entry != kNone) {
    // The new value is appended; the old bytes stay in text_, so TextBytes grows with each
    // rewrite.
    entries_[entry].value = Store(value);
    return;
  }
  // Stored in its own statement so the key's bytes come before the value's, as argument evaluation
  // order is unspecified.
  const Text stored_key = Store(key);
  AddEntry(id, stored_key, Store(value));
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  WriteString(section, key, FormatInteger(value));
}

std::string IniFile::Serialize() const {
  std::size_t size = 0;
  // Exact sizes: "[" and "]\n" add 3 to a name, "=" and "\n" add 2 to a key and value, so "[ab]"
  // takes 5 bytes and out never regrows.
  for (const Section& s : sections_) size += s.name.length + 3;
  for (const Entry& e : entries_) size += e.key.length + e.value.length + 2;
  std::string out;
  out.reserve(size);
  // Output follows creation order and holds no repeats, comments, blank lines or CR, so a parsed
  // file does not come back byte for byte.
  for (const Section& s : sections_) {
    out.push_back('[');
    out.append(View(s.name));
    out.append("]\n");
    for (std::uint32_t e = s.first; e != kNone; e = entries_[e].next) {
      out.append(View(entries_[e].key));
      out.push_back('=');
      out.append(View(entries_[e].value));
      out.push_back('\n');
    }
  }
  return out;
}

}  // namespace qf
