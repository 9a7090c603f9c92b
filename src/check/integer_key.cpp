/*
 * Reads the key's text, parses it and formats the number again: text that fails to parse, or that
 * formats to something else, gives a message naming the key and quoting the text, and an absent
 * key gives nullopt.
 */
#include "check/integer_key.h"

#include "check/display_text.h"
#include "ini/integer_text.h"

namespace qf::check {

std::optional<std::string> IntegerKeyFlaw(const IniFile& ini, std::string_view section,
                                          std::string_view key) {
  if (!ini.HasKey(section, key)) return std::nullopt;
  const std::string text = ini.ReadString(section, key, "");
  const std::optional<std::int32_t> value = ParseInteger(text);
  const std::string name(key);
  if (!value) return name + ' ' + QuotedText(text) + " is not an integer";
  const std::string written = FormatInteger(*value);
  if (written != text)
    return name + ' ' + QuotedText(text) + " is written back as \"" + written + '"';
  return std::nullopt;
}

}  // namespace qf::check
