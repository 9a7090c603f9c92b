/*
 * Converts between Windows-1251 bytes and Unicode. Bytes below 0x80 stand for themselves,
 * 0xC0..0xFF are one run starting at U+0410, and 0x80..0xBF go through a 64-entry table. The
 * string conversions pass one byte or one UTF-8 sequence at a time through these single-character
 * maps. Utf8ToCp1251 fails as a whole at the first sequence that is malformed or has no byte.
 */
#include "textconv/cp1251.h"

#include <array>
#include <cstdint>

namespace qf {
namespace {

// Unicode of the bytes 0x80..0xBF; 0x00..0x7F are ASCII and 0xC0..0xFF are
// U+0410..U+044F.
constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  //
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  //
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  //
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

constexpr char32_t kCyrillicA = 0x0410;

// Writes one, two or three bytes, and no four-byte form is needed because every character
// Cp1251ToUnicode gives is below 0x10000. Example: for U+0410, 0x410 >> 6 is 0x10, so the bytes
// are 0xC0|0x10 and 0x80|0x10, which is D0 90.
void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at text[pos]; advances pos. nullopt when malformed.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  int extra = 0;
  char32_t ch = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, ch = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, ch = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, ch = lead & 0x07, min = 0x10000;
  } else {
    return std::nullopt;
  }
  // Fewer than extra+1 bytes left means a cut sequence. A lone D0 at the end gives size 1 - pos 0
  // = 1, which is <= 1, so it is rejected.
  if (text.size() - pos <= static_cast<std::size_t>(extra)) return std::nullopt;
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    ch = (ch << 6) | (next & 0x3F);
  }
  // Rejects overlong forms, values past U+10FFFF and surrogates. For example, C0 80 builds 0,
  // which is below min 0x80.
  if (ch < min || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return std::nullopt;
  pos += extra + 1;
  return ch;
}

}  // namespace

char32_t Cp1251ToUnicode(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte < 0xC0) return kUpperHalf[byte - 0x80];
  return kCyrillicA + (byte - 0xC0);
}

std::optional<unsigned char> UnicodeToCp1251(char32_t ch) {
  if (ch < 0x80) return static_cast<unsigned char>(ch);
  // The 64 letters U+0410..U+044F are one run and are checked before the linear scan of the table.
  if (ch >= kCyrillicA && ch < kCyrillicA + 64) {
    return static_cast<unsigned char>(0xC0 + (ch - kCyrillicA));
  }
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] == ch) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

std::string Cp1251ToUtf8(std::string_view bytes) {
  std::string out;
  // Each byte gives at most three UTF-8 bytes, so twice the length is only a starting capacity.
  out.reserve(bytes.size() * 2);
  for (char c : bytes) AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::optional<std::string> Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const auto ch = DecodeUtf8(utf8, pos);
    if (!ch) return std::nullopt;
    const auto byte = UnicodeToCp1251(*ch);
    if (!byte) return std::nullopt;
    out.push_back(static_cast<char>(*byte));
  }
  return out;
}

}  // namespace qf
