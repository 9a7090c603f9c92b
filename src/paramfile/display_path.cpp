/*
 * Escapes a path byte by byte for a one-line message. Printable ASCII passes as it is, and line
 * breaks, tabs and backslashes get letter escapes. Other control bytes, and any byte that does not
 * start a well-formed UTF-8 sequence, get \xNN, while a well-formed sequence is copied whole.
 */
#include "paramfile/display_path.h"

#include <array>

namespace qf {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `bytes`, or 0.
std::size_t Utf8SequenceLength(std::string_view bytes) {
  // Only reached with a non-empty view whose first byte is 0x80 or above, as DisplayPath's loop
  // ensures.
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    if (lead == 0xC2) low = 0xA0;  // the C1 controls act on a terminal: escaped
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  // A sequence cut off by the end of the path counts as not well-formed.
  if (bytes.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    // Only the second byte has the narrowed range. For example, E0 9F 80 fails because 9F is below
    // A0, which would be an overlong form.
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

void AppendHex(std::string& out, unsigned char byte) {
  static constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  out += "\\x";
  out.push_back(kHex[byte >> 4]);
  out.push_back(kHex[byte & 0xF]);
}

}  // namespace

std::string DisplayPath(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  while (!path.empty()) {
    const auto byte = static_cast<unsigned char>(path[0]);
    std::size_t used = 1;
    if (byte == '\n') {
      out += "\\n";
    } else if (byte == '\r') {
      out += "\\r";
    } else if (byte == '\t') {
      out += "\\t";
    } else if (byte == '\\') {
      out += "\\\\";
    } else if (byte < 0x20 || byte == 0x7F) {
      AppendHex(out, byte);
    } else if (byte < 0x80) {
      out.push_back(static_cast<char>(byte));
    } else if (const std::size_t length = Utf8SequenceLength(path); length > 0) {
      out.append(path.substr(0, length));
      used = length;
    } else {
      // Only the lead byte is escaped. The loop then retries from the next byte, so each following
      // continuation byte also gets its own \xNN.
      AppendHex(out, byte);
    }
    path.remove_prefix(used);
  }
  return out;
}

}  // namespace qf
