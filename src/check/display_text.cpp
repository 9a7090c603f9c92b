/*
 * Turns Windows-1251 text into UTF-8 for a terminal, escaping terminal-acting bytes, the backslash
 * and, inside quotes, the quote. Each plain run between escapes goes through Cp1251ToUtf8 in one
 * call.
 */
#include "check/display_text.h"

#include <array>

#include "textconv/cp1251.h"

namespace qf::check {
namespace {

bool NeedsEscape(unsigned char byte) {
  return byte < 0x20 || byte == 0x7F || byte == 0x98;
}

void AppendEscaped(std::string& out, std::string_view cp1251, bool in_quotes) {
  static constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  // plain_start marks the first byte not yet written; each escape flushes the run before it and
  // then skips its own byte.
  std::size_t plain_start = 0;
  const auto flush_plain = [&](std::size_t end) {
    out += Cp1251ToUtf8(cp1251.substr(plain_start, end - plain_start));
  };
  for (std::size_t i = 0; i < cp1251.size(); ++i) {
    const auto byte = static_cast<unsigned char>(cp1251[i]);
    const bool quote = in_quotes && byte == '"';
    if (!NeedsEscape(byte) && byte != '\\' && !quote) continue;
    flush_plain(i);
    plain_start = i + 1;
    out.push_back('\\');
    if (NeedsEscape(byte)) {
      out.push_back('x');
      // For byte 0x0A the high nibble 0 and the low nibble A give \x0A.
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0xF]);
    } else {
      // A backslash or a quote is written as itself after the added backslash.
      out.push_back(static_cast<char>(byte));
    }
  }
  flush_plain(cp1251.size());
}

}  // namespace

std::string DisplayText(std::string_view cp1251) {
  std::string out;
  AppendEscaped(out, cp1251, false);
  return out;
}

std::string QuotedText(std::string_view cp1251) {
  std::string out = "\"";
  AppendEscaped(out, cp1251, true);
  out.push_back('"');
  return out;
}

std::string NameText(std::string_view cp1251) {
  // An empty name is quoted, so it shows as "" rather than vanishing.
  const bool bare = !cp1251.empty() && cp1251.find_first_of(" \"") == std::string_view::npos;
  return bare ? DisplayText(cp1251) : QuotedText(cp1251);
}

}  // namespace qf::check
